/*
 * Builds the input devices that a region's config asks for and merges their answers. The keyboard
 * is always there. The controller choice adds all three touch layouts and shows the stored one;
 * otherwise that layout comes alone, together with the game pad. Queries go over devices_ and join
 * the results, and the active flags are passed on to every device. The layout calls pick out the
 * touch layouts by their tag.
 */
#include "player/input/input_layer.h"

#include <algorithm>

#include "player/hud/ui_config.h"
#include "player/input/game_pad.h"
#include "player/input/keyboard.h"
#include "player/input/menus.h"
#include "player/input/touch_layouts.h"

namespace zald {
namespace {

enum Depth { kKeyboardDepth = 0, kControlsDepth = 1, kMenuDepth = 10 };

// The "mainMenuType" of a region. Any other value means no menu.
enum MenuType {
  kPauseToLobby = 1,
  kPauseToTitle = 2,
  kControllerSelect = 3,
  kArrowAdjust = 4,
  kControllerSelectForIntro = 5,
  kArrowAdjustForIntro = 6,
};

using Layout = Input_Touch_AnalogStickBase;

// Any value but the first two types falls to the third layout, so every number has one.
Layout::Tag layoutFor(int controllerType) {
  using enum UserSetting::eUserSetting_ControllerType;
  if (controllerType == static_cast<int>(kType00)) return Layout::kType00Tag;
  return controllerType == static_cast<int>(kType01) ? Layout::kType01Tag : Layout::kType02Tag;
}

iInput* createLayout(Layout::Tag tag, bool showArea) {
  switch (tag) {
    case Layout::kType00Tag: return Input_Touch_Type00::create(showArea);
    case Layout::kType01Tag: return Input_Touch_Type01::create(showArea);
    default: return Input_Touch_Type02::create(showArea);
  }
}

iInput* createMenu(int type) {
  switch (type) {
    case kPauseToLobby: return Input_Touch_MainMenu01::create();
    case kPauseToTitle: return Input_Touch_MainMenu02::create();
    case kControllerSelect: return Input_Touch_MainMenu_ControllerSelect::create(false);
    case kArrowAdjust: return Input_Touch_MainMenu_ArrowAdjust::create(false);
    case kControllerSelectForIntro: return Input_Touch_MainMenu_ControllerSelect::create(true);
    case kArrowAdjustForIntro: return Input_Touch_MainMenu_ArrowAdjust::create(true);
    default: return nullptr;
  }
}

// Relies on the touch layouts being the only devices with a tag; another tagged device would be
// hidden and shown along with them.
bool isTouchLayout(const iInput* device) { return device->getTag() != Node::kNoTag; }

}  // namespace

inputLayer* inputLayer::create(const UI::Config& config) {
  const int stored = static_cast<int>(UserSetting::getControllerType());
  auto* layer = makeNode<inputLayer>();
  layer->addDevice(Input_Keyboard::create(), kKeyboardDepth);
  if (config.controllerSelect) {
    for (const Layout::Tag tag : {Layout::kType00Tag, Layout::kType01Tag, Layout::kType02Tag})
      layer->addDevice(createLayout(tag, true), kControlsDepth);
    // Has to follow the loop, because it reaches only devices already added.
    layer->selectController(stored);
  } else {
    const bool adjusting = config.mainMenuType == kArrowAdjust || config.mainMenuType == kArrowAdjustForIntro;
    layer->addDevice(createLayout(layoutFor(stored), adjusting), kControlsDepth);
    layer->addDevice(Input_BluetoothPad::create(), kControlsDepth);
  }
  layer->addDevice(createMenu(config.mainMenuType), kMenuDepth);
  return layer;
}

void inputLayer::addDevice(iInput* device, int z) {
  // createMenu gives null for a type without a menu, and then nothing is added.
  if (!device) return;
  addChild(device, z);
  devices_.push_back(device);
}

bool inputLayer::anyDevice(const std::function<bool(const iInput*)>& test) const {
  return std::ranges::any_of(devices_, test);
}

bool inputLayer::isKeyPressed(KeyCode key) const {
  return anyDevice([key](const iInput* device) { return device->isKeyPressed(key); });
}

// Not the opposite of isKeyPressed: with Space held on the keyboard and an idle pad, both are
// true.
bool inputLayer::isKeyReleased(KeyCode key) const {
  return anyDevice([key](const iInput* device) { return device->isKeyReleased(key); });
}

// These three reach each device's own override, so the pad can refuse the skill key while no skill
// is active.
bool inputLayer::AttackKeyPressed() const { return anyDevice(&iInput::AttackKeyPressed); }
bool inputLayer::SubWeaponKeyPressed() const { return anyDevice(&iInput::SubWeaponKeyPressed); }
bool inputLayer::SkillKeyPressed() const { return anyDevice(&iInput::SkillKeyPressed); }

Vec2 inputLayer::getInputDir() const {
  Vec2 sum;
  // Right on two devices gives (2, 0); right on one and left on another cancel out.
  for (const iInput* device : devices_) sum += device->getInputDir();
  return sum;
}

void inputLayer::skillActive(bool active) {
  for (iInput* device : devices_) device->skillActive(active);
}

void inputLayer::subweaponActive(bool active) {
  for (iInput* device : devices_) device->subweaponActive(active);
}

void inputLayer::selectController(int type) {
  for (iInput* device : devices_) {
    if (isTouchLayout(device)) device->setVisible(device->getTag() == layoutFor(type));
  }
}

// The first visible touch layout, or null when none is shown, in which case getArrowPosition
// answers zero.
iInput* inputLayer::shownLayout() const {
  for (iInput* device : devices_) {
    if (isTouchLayout(device) && device->isVisible()) return device;
  }
  return nullptr;
}

Vec2 inputLayer::getArrowPosition() const {
  const iInput* layout = shownLayout();
  return layout ? layout->getArrowPosition() : Vec2{};
}

void inputLayer::setArrowPosition(Vec2 position) {
  for (iInput* device : devices_) {
    if (isTouchLayout(device) && device->isVisible()) device->setArrowPosition(position);
  }
}

}  // namespace zald
