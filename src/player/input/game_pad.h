#pragma once

#include "player/input/input_device.h"

namespace zald {

// X attacks, A throws, B uses the skill. The stick is read as eight directions and overrules the d-pad.
class Input_BluetoothPad : public iInput {
 public:
  static Input_BluetoothPad* create() { return makeNode<Input_BluetoothPad>(); }

  Input_BluetoothPad();

  bool isKeyPressed(KeyCode key) const override;
  bool isKeyReleased(KeyCode key) const override;
  bool SubWeaponKeyPressed() const override { return subWeaponActive_ && isKeyPressed(kSubWeaponKey); }
  bool SkillKeyPressed() const override { return skillActive_ && isKeyPressed(kSkillKey); }
  Vec2 getInputDir() const override;
  void skillActive(bool active) override { skillActive_ = active; }
  void subweaponActive(bool active) override { subWeaponActive_ = active; }

  void clearKeyStatus();

 private:
  void onAxis(PadAxis axis, float value);
  bool isButtonHeldFor(KeyCode key) const;
  bool stickPointsTo(KeyCode key) const;

  std::set<PadButton> buttons_;
  Vec2 stick_;  // Each of x and y is -1, 0 or 1.
  bool skillActive_ = true;
  bool subWeaponActive_ = true;
};

}  // namespace zald
