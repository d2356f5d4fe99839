#pragma once

#include <functional>

#include "framework/ani.h"
#include "framework/fsm.h"

class playerNode;

// What the states of the hero's controller have in common: his facing, the player's keys and his walk.
namespace AI::Player {

// The controller keeps it on its blackboard, as "moveDir".
enum class Facing { kDown = 0, kLeft = 1, kRight = 2, kUp = 3 };

// One action as seen from the front, the side and the back. The side view looks to the right.
struct FacingAnimations {
  zald::ani::eIdx front;
  zald::ani::eIdx side;
  zald::ani::eIdx back;

  // kNone for a number that is no facing.
  zald::ani::eIdx of(Facing facing) const;
};
inline constexpr FacingAnimations kIdleAnimations{zald::ani::kIdleFront, zald::ani::kIdleSide,
                                                  zald::ani::kIdleBack};
inline constexpr FacingAnimations kWalkAnimations{zald::ani::kMoveFront, zald::ani::kMoveSide,
                                                  zald::ani::kMoveBack};
inline constexpr FacingAnimations kAttackAnimations{zald::ani::kAttackFront, zald::ani::kAttackSide,
                                                    zald::ani::kAttackBack};

// The hero as his controller moves him.
class Puppet {
 public:
  Puppet(playerNode& hero, zald::ValueContainer& blackboard) : hero_(hero), blackboard_(blackboard) {}

  Facing facing() const;
  void face(Facing facing) const;
  // He keeps to the held direction that he took first, turns about on the same axis, and only then
  // follows the other axis.
  void turnWithKeys() const;
  // Steers him the way the player points.
  void walkWithKeys(float dt) const;

  // Each shows the view for his facing.
  void loop(const FacingAnimations& animations) const;
  void keepLooping(const FacingAnimations& animations) const;
  void playOnce(const FacingAnimations& animations, std::function<void()> onEnd) const;

  // Each fires the way he faces, if he has the means.
  void fireWeapon(Vec2 from) const;
  void fireSkill() const;
  void fireSubWeapon() const;

 private:
  void mirrorToFacing() const;

  playerNode& hero_;
  zald::ValueContainer& blackboard_;
};

template <class Base>
class HeroBehaviour : public FSM::OwnedBy<playerNode, Base> {
 public:
  using FSM::OwnedBy<playerNode, Base>::OwnedBy;

 protected:
  playerNode& hero() const { return this->owner(); }
  Puppet puppet() const { return {hero(), this->blackboard()}; }
};
using HeroState = HeroBehaviour<FSM::State>;
using HeroPackage = HeroBehaviour<FSM::Package>;

// What the player holds down in this tick.
struct HeldKeys {
  static HeldKeys poll();
  bool anyDirection() const { return arrows != Vec2{}; }

  Vec2 arrows;  // Opposite ones cancel.
  bool attack = false;
  bool subWeapon = false;
  bool skill = false;
};

}  // namespace AI::Player
