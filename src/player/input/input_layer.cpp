#include "player/input/input_layer.h"

#include <algorithm>

#include "player/input/game_pad.h"
#include "player/input/keyboard.h"

namespace zald {
namespace {

enum Depth { kKeyboardDepth = 0, kControlsDepth = 1, kMenuDepth = 10 };

bool isTouchLayout(const iInput* device) { return device->getTag() != Node::kNoTag; }

}  // namespace

inputLayer* inputLayer::create(const UI::Config&) {
  auto* layer = makeNode<inputLayer>();
  layer->addDevice(Input_Keyboard::create(), kKeyboardDepth);
  layer->addDevice(Input_BluetoothPad::create(), kControlsDepth);
  // TODO(desktop): the touch layouts and the menus.
  return layer;
}

void inputLayer::addDevice(iInput* device, int z) {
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

bool inputLayer::isKeyReleased(KeyCode key) const {
  return anyDevice([key](const iInput* device) { return device->isKeyReleased(key); });
}

bool inputLayer::AttackKeyPressed() const { return anyDevice(&iInput::AttackKeyPressed); }
bool inputLayer::SubWeaponKeyPressed() const { return anyDevice(&iInput::SubWeaponKeyPressed); }
bool inputLayer::SkillKeyPressed() const { return anyDevice(&iInput::SkillKeyPressed); }

Vec2 inputLayer::getInputDir() const {
  Vec2 sum;
  for (const iInput* device : devices_) sum += device->getInputDir();
  return sum;
}

void inputLayer::skillActive(bool active) {
  for (iInput* device : devices_) device->skillActive(active);
}

void inputLayer::subweaponActive(bool active) {
  for (iInput* device : devices_) device->subweaponActive(active);
}

void inputLayer::selectController(int) {}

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
  if (iInput* layout = shownLayout()) layout->setArrowPosition(position);
}

}  // namespace zald
