/*
 * Provides the pause menus and two settings screens, one for the place of the on-screen pad and
 * one for the choice of layout. The pause menus stop and resume the director; the settings screens
 * store their values through UserSetting. All of them leave through exitRegion, which sends
 * EXIT_REGION to the running region. The pad screen has to be a direct child of an inputLayer,
 * because it moves the pad through its parent.
 */
#include "player/input/menus.h"

#include "framework/effect.h"
#include "framework/game_object_manager.h"
#include "framework/sound.h"
#include "level/region.h"
#include "level/region_flow.h"
#include "platform/color_layer.h"
#include "platform/director.h"
#include "platform/sprite.h"
#include "platform/widget.h"
#include "player/hud/ui_layer.h"
#include "player/input/input_layer.h"

namespace zald {
namespace {

using ControllerType = UserSetting::eUserSetting_ControllerType;

enum Depth { kPlayDepth = 1, kHandleDepth = 1, kGlowDepth = 1, kButtonDepth = 2, kCursorDepth = 3 };

constexpr Color kVeilColor{166, 166, 166};
constexpr std::uint8_t kVeilOpacity = 150;
constexpr std::uint8_t kPanelOpacity = 190;
constexpr float kPauseButtonInset = 5;
constexpr float kHandleShareOfWindowWidth = 0.3f;
constexpr float kHandleBarGap = 45;
constexpr float kHandleBarThickness = 4;
// Where the pad rests until a player moves it; the handle follows the pad from the first frame on.
constexpr Vec2 kHandleStart{75, 62.2f};

struct LayoutButton {
  const char* frame;
  int tag;
  ControllerType type;
};
// From the top. The pictures are numbered in this order, the layouts in another.
constexpr LayoutButton kLayoutButtons[] = {
    {"controllerType00.png", Input_Touch_MainMenu_ControllerSelect::kDraggedButtonTag,
     ControllerType::kType01},
    {"controllerType01.png", Input_Touch_MainMenu_ControllerSelect::kJumpingButtonTag,
     ControllerType::kType02},
    {"controllerType02.png", Input_Touch_MainMenu_ControllerSelect::kFixedButtonTag, ControllerType::kType00},
};

// Halfway up the window.
Vec2 acrossWindow(float shareOfWidth) {
  const Size window = director().getWinSize();
  return {window.width * shareOfWidth, window.height / 2};
}

Widget* place(Widget* button, int tag, Vec2 position, std::function<void()> onPress) {
  button->setTag(tag);
  button->setPosition(position);
  button->setPressHandler(std::move(onPress));
  return button;
}

// Stretches one picture to the size asked for. `anchor` is the point of the bar that sits at
// `position`. Null without the picture.
Sprite* createDarkBar(Size size, Vec2 anchor, Vec2 position) {
  Sprite* bar = Sprite::createFromFrame("pieceOfBlack.png");
  if (!bar) return nullptr;
  bar->setScale(size.width / bar->getContentSize().width, size.height / bar->getContentSize().height);
  bar->setAnchorPoint(anchor);
  bar->setPosition(position);
  bar->setOpacity(kPanelOpacity);
  return bar;
}

// Does nothing without a running region. Physics is stopped before the message goes out, and
// without an exit type the message carries an empty value.
void exitRegion(std::optional<ExitType> exitType) {
  Region* region = Region::running();
  if (!region) return;
  region->physicsRunning = false;
  region->send(Message::EXIT_REGION, exitType ? makeValue(*exitType) : ValuePtr());
}

}  // namespace

Input_Touch_PauseMenu::Input_Touch_PauseMenu(std::string_view exitFrame, std::optional<ExitType> exitType) {
  // The picture is small, so the button takes touches well beyond it.
  constexpr char kPauseFrame[] = "pauseAndResumeButton_01.png";
  // This widget serves only to measure the picture, since the real button is made twice that size.
  const Size picture = Widget::createWithPicture(kPauseFrame)->getContentSize();
  const Vec2 corner = director().getWinSize().toVec2() - Vec2{kPauseButtonInset, kPauseButtonInset};
  // The place follows from the picture's size, not the doubled one: in a 480 by 320 window, a 30
  // by 30 picture is centred at (460, 300), which leaves 5 to both edges.
  pauseButton_ = place(Widget::createWithPicture(kPauseFrame, picture * 2), kPauseButtonTag,
                       corner - picture.center(), [this] { onGamePause(); });
  addChild(pauseButton_);

  const auto leave = [exitType] {
    playFX(Sound::fx_Click_03);
    // The director is paused while this button is on show, so it has to run again before the
    // region is left.
    director().resume();
    exitRegion(exitType);
  };
  pauseLayer_ = makeNode<Node>();
  pauseLayer_->setTag(kPauseLayerTag);
  pauseLayer_->setVisible(false);
  pauseLayer_->addChild(makeNode<ColorLayer>(kVeilColor, kVeilOpacity));
  pauseLayer_->addChild(place(Widget::createWithPicture("playButton.png"), kPlayButtonTag, acrossWindow(0.7f),
                              [this] { onGameResume(); }),
                        kPlayDepth);
  pauseLayer_->addChild(
      place(Widget::createWithPicture(exitFrame), kExitButtonTag, acrossWindow(0.3f), leave), kButtonDepth);
  addChild(pauseLayer_);

  listen({.onPadButtonDown = [this](PadButton button) {
    // The pause button is visible only while the game is not paused, so Start pauses and resumes
    // by turns.
    if (button == PadButton::kStart) setPaused(pauseButton_->isVisible());
  }});
}

void Input_Touch_PauseMenu::setPaused(bool paused) {
  playFX(Sound::fx_Click_03);
  pauseButton_->setVisible(!paused);
  pauseLayer_->setVisible(paused);
  if (paused) {
    director().pause();
  } else {
    director().resume();
  }
}

Input_Touch_MainMenu01::Input_Touch_MainMenu01() : Input_Touch_PauseMenu("exitButton.png", std::nullopt) {}

Input_Touch_MainMenu02::Input_Touch_MainMenu02()
    : Input_Touch_PauseMenu("ejectButton.png", ExitType::kTitle) {}

// Whatever is added to the panel is placed from its middle, where the dark bar is centred too.
Input_Touch_SettingsMenu::Input_Touch_SettingsMenu(bool forIntro, float shareOfWindowWidth, Size panelSize)
    : panel_(makeNode<Node>()), forIntro_(forIntro) {
  panel_->setTag(kPanelTag);
  panel_->setPosition(acrossWindow(shareOfWindowWidth));
  panel_->addChild(createDarkBar(panelSize, {0.5f, 0.5f}, {}));
  addChild(panel_);
}

void Input_Touch_SettingsMenu::addExitButton(Size size, Vec2 position) {
  const auto leave = [this] {
    // Only the first press counts. Without a running region exiting_ stays false, so a later press
    // can still leave.
    if (exiting_ || !Region::running()) return;
    exiting_ = true;
    playFX(Sound::fx_Click_03);
    exitRegion(forIntro_ ? ExitType::kFirstStartSettings : ExitType::kSettings);
  };
  panel_->addChild(
      place(Widget::createWithPicture("pauseAndResumeButton_03.png", size), kExitButtonTag, position, leave),
      kButtonDepth);
}

// handleOffset_ is the fixed way from the pad to its handle, and addHandle needs it set. In a
// window 480 wide it is 144, so a pad at x 75 has its handle at 219.
Input_Touch_MainMenu_ArrowAdjust::Input_Touch_MainMenu_ArrowAdjust(bool forIntro)
    : Input_Touch_SettingsMenu(forIntro, 0.8f, {40, 40}),
      handleOffset_{director().getWinSize().width * kHandleShareOfWindowWidth, 0} {
  addExitButton({43.2f, 43.2f}, {});
  addHandle();
}

void Input_Touch_MainMenu_ArrowAdjust::addHandle() {
  handle_ = Button::create("arrowAdjust01.png");
  if (!handle_) return;
  const Vec2 middle = handle_->getContentSize().center();
  handle_->addChild(Effect::create(middle, EffectId::kHandleGlow), kGlowDepth);
  // The bar's right end sits on the handle's left edge, and it reaches towards the pad, stopping
  // short of the pad's position. With an offset of 144 and a handle 40 wide, it is 144 - 20 - 45 =
  // 79 long.
  handle_->addChild(createDarkBar({handleOffset_.x - middle.x - kHandleBarGap, kHandleBarThickness},
                                  {1, 0.5f}, {0, middle.y}));
  handle_->setTag(kHandleTag);
  handle_->setOpacity(kPanelOpacity);
  handle_->setPosition(kHandleStart + handleOffset_);
  handle_->setTouchHandler([this](const Touch& touch) { onHandleTouch(touch); });
  addChild(handle_, kHandleDepth);
}

void Input_Touch_MainMenu_ArrowAdjust::onEnter() {
  scheduleUpdate();
  Input_Touch_SettingsMenu::onEnter();
}

void Input_Touch_MainMenu_ArrowAdjust::onExit() {
  Input_Touch_SettingsMenu::onExit();
  // Takes the offset off again, so that the pad's position is stored and not the handle's.
  if (handle_) UserSetting::setArrowPos(handle_->getPosition() - handleOffset_);
}

void Input_Touch_MainMenu_ArrowAdjust::update(float) {
  // While the handle is held, onHandleTouch moves it instead.
  if (handle_ && !handle_->isHeld()) followArrow();
}

void Input_Touch_MainMenu_ArrowAdjust::onHandleTouch(const Touch& touch) {
  // The touch is recorded before any return, so the one that starts a drag sets the point from
  // which the first move is measured. From (200, 60) to (210, 60) the movement is (10, 0).
  const Vec2 movement = touch.location - std::exchange(lastTouch_, touch.location);
  inputLayer* layer = getInputLayer();
  if (isExiting() || !layer || touch.type != TouchEventType::kMoved) return;
  layer->setArrowPosition(handle_->getPosition() + movement - handleOffset_);
  // The pad stops at the edge of its range, and the handle with it.
  followArrow();
}

void Input_Touch_MainMenu_ArrowAdjust::followArrow() {
  if (const inputLayer* layer = getInputLayer())
    handle_->setPosition(layer->getArrowPosition() + handleOffset_);
}

// Null until the menu has been added to an inputLayer, and so throughout the constructor.
inputLayer* Input_Touch_MainMenu_ArrowAdjust::getInputLayer() const {
  return dynamic_cast<inputLayer*>(getParent());
}

Input_Touch_MainMenu_ControllerSelect::Input_Touch_MainMenu_ControllerSelect(bool forIntro)
    : Input_Touch_SettingsMenu(forIntro, 0.7f, {40, 160}) {
  constexpr Size kButtonSize{38, 38};
  constexpr float kRowHeight = 40;

  cursor_ = Effect::create({}, EffectId::kLayoutCursor);
  panel().addChild(cursor_, kCursorDepth);

  // The three layouts stand at y 60, 20 and -20 and the exit button at -60, which fills the
  // panel's height of 160. Each handler copies its `position`, because the loop goes on changing
  // it.
  Vec2 position{0, 1.5f * kRowHeight};
  for (const LayoutButton& row : kLayoutButtons) {
    panel().addChild(place(Widget::createWithPicture(row.frame, kButtonSize), row.tag, position,
                           [this, type = row.type, position] { select(type, position); }),
                     kButtonDepth);
    if (cursor_ && row.type == UserSetting::getControllerType()) cursor_->setPosition(position);
    position.y -= kRowHeight;
  }
  addExitButton(kButtonSize, position);
}

// Stores the choice, which inputLayer::create reads when it next builds the devices, and passes it
// to the HUD at once if there is one. Presses after the exit button change nothing.
void Input_Touch_MainMenu_ControllerSelect::select(ControllerType type, Vec2 buttonPosition) {
  if (isExiting()) return;
  playFX(Sound::fx_Click_03);
  if (cursor_) cursor_->setPosition(buttonPosition);
  UserSetting::setControllerType(type);
  if (uiLayer* hud = Play::getUILayer()) hud->selectController(static_cast<int>(type));
}

}  // namespace zald
