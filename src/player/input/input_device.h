#pragma once

#include <set>

#include "platform/input.h"
#include "platform/node.h"

namespace zald {

// Every device speaks in keyboard keys: these three and the four arrows.
inline constexpr KeyCode kAttackKey = KeyCode::kSpace;
inline constexpr KeyCode kSubWeaponKey = KeyCode::kA;
inline constexpr KeyCode kSkillKey = KeyCode::kS;

// Something the player steers the hero with.
class iInput : public Node {
 public:
  virtual bool isKeyPressed(KeyCode) const { return false; }
  virtual bool isKeyReleased(KeyCode) const { return false; }
  virtual bool AttackKeyPressed() const { return isKeyPressed(kAttackKey); }
  virtual bool SubWeaponKeyPressed() const { return isKeyPressed(kSubWeaponKey); }
  virtual bool SkillKeyPressed() const { return isKeyPressed(kSkillKey); }
  virtual Vec2 getInputDir() const { return {}; }

  // Whether the hero has a skill, or a sub-weapon, to use right now.
  virtual void skillActive(bool) {}
  virtual void subweaponActive(bool) {}

  // Where the on-screen direction pad rests.
  virtual Vec2 getArrowPosition() const { return {}; }
  virtual void setArrowPosition(Vec2) {}
};

// A device that keeps a set of pressed keys and a direction.
class Input_Base : public iInput {
 public:
  bool isKeyPressed(KeyCode key) const override { return keys_.contains(key); }
  bool isKeyReleased(KeyCode key) const override { return !keys_.contains(key); }
  Vec2 getInputDir() const override { return direction_; }

 protected:
  void setKey(KeyCode key, bool pressed);
  void setInputDir(Vec2 direction) { direction_ = direction; }

 private:
  std::set<KeyCode> keys_;
  Vec2 direction_;
};

// The sum of a unit step for each arrow that `isHeld`; opposite arrows cancel.
Vec2 sumOfArrows(const std::function<bool(KeyCode)>& isHeld);

}  // namespace zald
