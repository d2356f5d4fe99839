/*
 * Drives a running game with random input, one tick per step(). A step may act several times,
 * interrupt the game or resume a paused one, and then ticks and now and then draws. Every choice
 * comes from the one seeded generator, so adding, dropping or reordering a draw from it changes
 * the whole play of a seed.
 */
#include "soak/monkey.h"

#include "platform/widget.h"
#include "player/input/menus.h"
#include "support/headless_game.h"
#include "support/recorded_renderer.h"
#include "support/screen.h"
#include "support/test_input.h"

namespace test {
namespace {

// Space stands here twice, so it is picked in two of nine cases.
constexpr KeyCode kKeys[] = {KeyCode::kLeft,  KeyCode::kRight, KeyCode::kUp, KeyCode::kDown, KeyCode::kSpace,
                             KeyCode::kSpace, KeyCode::k1,     KeyCode::kA,  KeyCode::kS};
constexpr PadButton kButtons[] = {PadButton::kA,    PadButton::kB,    PadButton::kX,    PadButton::kUp,
                                  PadButton::kDown, PadButton::kLeft, PadButton::kRight};
constexpr int kFingers = 3;

// On average, in ticks.
constexpr int kBetweenActs = 4;
constexpr int kBetweenInterruptions = 150;
constexpr int kBetweenDraws = 20;
constexpr int kLengthOfPause = 10;

// An invisible node hides its whole branch, so its children are not looked at. The pointers found
// hold only as long as the scene keeps its nodes.
void collectWidgets(const Node& node, std::vector<const Widget*>& found) {
  if (!node.isVisible()) return;
  if (const auto* widget = dynamic_cast<const Widget*>(&node)) found.push_back(widget);
  for (const Node* child : node.getChildren()) collectWidgets(*child, found);
}

std::vector<const Widget*> shownWidgets() {
  std::vector<const Widget*> widgets;
  collectWidgets(*director().getRunningScene(), widgets);
  return widgets;
}

}  // namespace

// Several acts can fall before one tick: one tick in four has at least one, and one in sixteen at
// least two.
void Monkey::step() {
  while (oneIn(kBetweenActs)) act();
  if (oneIn(kBetweenInterruptions)) interrupt();
  if (director().isPaused() && oneIn(kLengthOfPause)) resumePlay();

  game_.tick();
  if (!director().isPaused()) ++ticksPlayed_;
  // The quads are thrown away; building them is what puts the drawing code to work.
  if (oneIn(kBetweenDraws)) quadsOf(*director().getRunningScene());
}

void Monkey::act() {
  enum Act { kPressKey, kReleaseKey, kPressButton, kReleaseButton, kPushStick, kTouch, kActCount };
  // Gives -1, -0.5, 0, 0.5 or 1, as below(5) - 2 runs from -2 to 2. Half the pushes let the stick
  // go back to the centre instead.
  const auto lean = [this] { return static_cast<float>(below(5) - 2) / 2; };
  switch (below(kActCount)) {
    case kPressKey: return press(pick(kKeys));
    case kReleaseKey: return release(pick(kKeys));
    case kPressButton: return press(pick(kButtons));
    case kReleaseButton: return release(pick(kButtons));
    case kPushStick: return pushStick(oneIn(2) ? Vec2{} : Vec2{lean(), lean()});
    case kTouch: return useFinger();
  }
}

// A finger is down exactly while the map holds its last position. This keeps the touches in a
// possible order: no move or release without a touch before it, and the release where the finger
// last was.
void Monkey::useFinger() {
  const int finger = below(kFingers);
  if (!fingersDown_.contains(finger))
    return touchDown(fingersDown_[finger] = oneIn(2) ? onAnyWidget() : anywhere(), finger);
  if (oneIn(2)) return touchMove(fingersDown_[finger] = anywhere(), finger);
  touchUp(fingersDown_.extract(finger).mapped(), finger);
}

void Monkey::interrupt() {
  enum Interruption { kPause, kUnplug, kLoseFocus, kMinimise, kInterruptionCount };
  switch (below(kInterruptionCount)) {
    case kPause: return tap(PadButton::kStart);
    case kUnplug: return unplugPad();
    case kLoseFocus: return loseFocus();
    case kMinimise:
      loseFocus();
      game_.application.onEnterBackground();
      return game_.application.onEnterForeground();
  }
}

// There are two ways out of a pause: the play button of the pause menu, known by its tag, and the
// button of the staff roll, known by its picture. If neither is shown nothing happens, and a later
// step tries again.
void Monkey::resumePlay() {
  for (const Widget* widget : shownWidgets()) {
    if (widget->getTag() == zald::Input_Touch_PauseMenu::kPlayButtonTag) tap(widget);
  }
  for (const Sprite* staffRollButton : pictures("pauseAndResumeButton_02.png")) tap(staffRollButton);
}

// A mouse with its button down goes on reporting from outside the window.
Vec2 Monkey::anywhere() {
  constexpr int kMargin = 20;
  // A length of 640 gives -20 to 659.
  const auto along = [this](float length) {
    return static_cast<float>(below(static_cast<int>(length) + 2 * kMargin) - kMargin);
  };
  const Size window = director().getWinSize();
  // Braces fix the order, x before y, so that a seed plays the same with any compiler.
  return {along(window.width), along(window.height)};
}

Vec2 Monkey::onAnyWidget() {
  const std::vector<const Widget*> widgets = shownWidgets();
  // pick() needs at least one choice, since below(0) would divide by zero.
  return widgets.empty() ? anywhere() : centerOf(pick(widgets));
}

}  // namespace test
