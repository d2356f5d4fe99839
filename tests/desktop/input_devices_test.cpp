/*
 * Feeds SDL events to the input devices and checks what a scene is told of them. The fixture's
 * listener folds the reports into keys, buttons and stick, which the tests read once the director
 * has ticked. Virtual pads speak through SDL's own queue, which pump() drains, while send() hands
 * over a single made-up event directly.
 */
#include "platform/desktop/input_devices.h"

#include <gmock/gmock.h>

#include "desktop/offscreen_host.h"
#include "platform/widget.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Devices : testing::Test, test::OffscreenHost {
  Devices() {
    // The offscreen window never has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    scene->listen({
        .onKeyPressed = [this](KeyCode key) { keys.insert(key); },
        .onKeyReleased = [this](KeyCode key) { keys.erase(key); },
        .onPadButtonDown = [this](PadButton button) { buttons.insert(button); },
        .onPadAxis = [this](PadAxis axis, float value) { (axis == PadAxis::kX ? stick.x : stick.y) = value; },
        .onPadDisconnected = [this] { buttons.clear(); },
    });
  }

  void pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) devices.handle(event);
    director.tick(test::kTick);
  }

  void send(const SDL_Event& event) {
    devices.handle(event);
    director.tick(test::kTick);
  }

  // SDL finds a joystick by its instance id only once it has been opened, so the result is null
  // unless the devices opened the pad while pump() handled its arrival.
  SDL_Joystick* plugInPad() {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    pump();
    return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  }

  platform::InputDevices devices{director, window};
  std::set<KeyCode> keys;
  std::set<PadButton> buttons;
  Vec2 stick;
};

TEST_F(Devices, APadCanBePluggedInAndOutDuringPlay) {
  // The second round shows that a pad still works after an earlier one has gone.
  for (int round = 0; round < 2; ++round) {
    SDL_Joystick* pad = plugInPad();
    ASSERT_TRUE(pad);
    for (const int button : {SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_START})
      SDL_JoystickSetVirtualButton(pad, button, SDL_PRESSED);
    pump();
    // Y is held down as well but is not reported.
    EXPECT_THAT(buttons, ElementsAre(PadButton::kX, PadButton::kStart));

    // SDL wants a device index here, not an instance id, and the pad added last has the highest.
    SDL_JoystickDetachVirtual(SDL_NumJoysticks() - 1);
    pump();
    EXPECT_THAT(buttons, IsEmpty());
  }
}

TEST_F(Devices, TheStickHasADeadZoneAndStraightIsStraight) {
  SDL_Joystick* pad = plugInPad();
  // A push of 0.3 counts as nothing beside 0.9, but 0.5 beside 0.6 is kept. The last case follows
  // a real push, so it shows that returning to the middle is reported as zero.
  const std::pair<Vec2, Vec2> cases[] = {
      {{0.15f, -0.2f}, {}}, {{0.9f, 0.3f}, {0.9f, 0}}, {{-0.6f, 0.5f}, {-0.6f, 0.5f}}, {{0.1f, 0}, {}}};
  for (const auto& [pushed, reported] : cases) {
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, pushed.x * SDL_JOYSTICK_AXIS_MAX);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, pushed.y * SDL_JOYSTICK_AXIS_MAX);
    pump();
    EXPECT_LT(stick.distance(reported), 0.001f) << pushed.x;
  }
}

TEST_F(Devices, KeysAreReleasedWhenTheFocusGoes) {
  for (const SDL_Scancode key : {SDL_SCANCODE_LEFT, SDL_SCANCODE_Q, SDL_SCANCODE_S})
    send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = key}}});
  // Q was sent too, but has no key code in the result.
  EXPECT_THAT(keys, ElementsAre(KeyCode::kLeft, KeyCode::kS));
  // No key-up events are sent, so the releases must come from the loss of focus.
  send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  EXPECT_THAT(keys, IsEmpty());
}

TEST_F(Devices, TheMouseAndFingersTouchInPointsFromTheBottomLeft) {
  std::vector<Vec2> touches;
  auto* widget = makeNode<Widget>(kPoints * 2);
  widget->setTouchHandler([&](const Touch& touch) { touches.push_back(touch.location); });
  scene->addChild(widget);

  send({.button = {
            .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 32, .y = 24}});
  send({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 64, .y = 24}});
  send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 64, .y = 96}});
  send({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.75f, .y = 0.75f}});
  // Mouse pixels are halved and turned over in a height of 48: (32, 24) becomes (16, 48 - 12).
  // Fingers come as fractions: 0.75 of 64 is 48, and 48 - 0.75 * 48 is 12.
  EXPECT_THAT(touches, ElementsAre(Vec2{16, 36}, Vec2{32, 36}, Vec2{32, 0}, Vec2{48, 12}));
}

}  // namespace
