#pragma once

#include "player/input/input_device.h"

namespace zald {

namespace UI {
struct Config;
}

// Owns the input devices of a region and answers for all of them together.
class inputLayer : public Node {
 public:
  static inputLayer* create(const UI::Config& config);

  // True when any device says so.
  bool isKeyPressed(KeyCode key) const;
  bool isKeyReleased(KeyCode key) const;
  bool AttackKeyPressed() const;
  bool SubWeaponKeyPressed() const;
  bool SkillKeyPressed() const;
  // The sum over the devices; it is not normalised.
  Vec2 getInputDir() const;

  void skillActive(bool active);
  void subweaponActive(bool active);

  // Shows the touch layout of that controller type and hides the others.
  void selectController(int type);
  // Both are about the touch layout that is shown.
  Vec2 getArrowPosition() const;
  void setArrowPosition(Vec2 position);

 private:
  void addDevice(iInput* device, int z);
  bool anyDevice(const std::function<bool(const iInput*)>& test) const;
  iInput* shownLayout() const;

  std::vector<iInput*> devices_;
};

}  // namespace zald
