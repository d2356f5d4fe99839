#pragma once

#include "player/bullets/bullet_states.h"
#include "player/bullets/contact_state.h"

// The bullets of the hero's skills and sub-weapons that do more than fly.
namespace AI::BulletEngine {

// Fires a row of shots along "moveDir" in the name of "generator", one after another from right to left.
class RapierAndFistSkillBulletState : public BulletState {
 public:
  struct Volley {
    int projectile;
    int fireLimit;
    float spacing = 5;
    int tag = gameNodeTag::PLAYER_WEAPON_BULLET;
    common::playLayerIdx layer = common::playLayerIdx::kTop;
  };

  explicit RapierAndFistSkillBulletState(const Volley& volley) : volley_(volley) {}

  void onEnter() override;
  void update(float dt) override;
  // Lets go of the direction and the shooter, so that a pooled bullet keeps no one alive.
  void onExit() override;

 private:
  void fire() const;

  Volley volley_;
  float timer_ = 0;
  int shots_ = 0;
  zald::ValuePtr moveDir_;
  zald::ValuePtr generator_;
};

// Hits every enemy and treasure box of the room.
class ScrollOfThunderBulletState : public BulletState {
 public:
  void update(float dt) override;
};

// Hits the first thing it touches, and sets off the weapon's skill there.
class WandOfPowerBulletState : public ListensToContacts<FSM::Package> {
 public:
  void onEnter() override;
  void update(float dt) override;
  void onExit() override;

 private:
  void contactBegin(Node* other) override;

  zald::ValuePtr generator_;
  bool hit_ = false;
};

// The orb's flight, which is over when its child leaves.
class OrbOfChaserPackage_LivePhase : public BulletPackage {
 public:
  void onEnter() override;
  void update(float dt) override;
};

// The orb rises a little for every shot it holds, and sinks again as it fires them.
class OrbOfChaserPackage_AttackPhase : public BulletPackage {
 public:
  OrbOfChaserPackage_AttackPhase(int fireLimit, float coolDown)
      : fireLimit_(fireLimit), coolDown_(coolDown) {}

  void onEnter() override;
  void update(float dt) override;

 private:
  enum class Phase { kRise, kWait, kFire, kSpent };

  void rise(float dt);
  void wait(float dt);
  void fire();

  int fireLimit_;
  float coolDown_;
  Phase phase_{};
  float timer_ = 0;
  int shots_ = 0;
};

class OrbOfChaserPackage_DeadPhase : public BulletPackage {
 public:
  void onEnter() override;
};

// An orb's shot: a beam to the nearest enemy or treasure box within its area.
class OrbOfChaser_AttackProcessor : public ContactState {
 public:
  void onEnter() override;
  void update(float dt) override;
  void onExit() override;
  void clearContactNodes() { touched_.clear(); }

 private:
  void contactBegin(Node* other) override;
  void showBeam(Vec2 target) const;

  TouchedNodes touched_;
};

}  // namespace AI::BulletEngine
