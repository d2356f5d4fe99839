/*
 * Builds the hero's state machine as nested choices: alive or dead, then free or held, then under
 * control or knocked back. Messages sent to the hero drive it, and an outer switch cuts off
 * whatever runs inside it. DAMAGED is heard only in the free branch, so a held hero loses hearts
 * but is not thrown. Nothing leads back from death, which runs through to GAME_OVER.
 */
#include "player/hero/controller.h"

#include "behaviour/common_packages.h"
#include "framework/sound.h"
#include "level/region.h"
#include "player/hero/hero_state.h"
#include "player/hero/hold_phase.h"
#include "player/hero/player_control.h"
#include "player/hero/player_node.h"

namespace AI::Player {
namespace {

// Thrown back, away from whoever hit him.
class DamagedState : public HeroState {
 public:
  void onEnter() override {
    // The attacker comes as the value of the DAMAGED message, which playerNode::onDamage fills
    // with the shooter if there is one, else with the thing that struck.
    if (const Node* attacker = zald::valueOf(value1()).getNodeValue())
      knockBack_ = (hero().getPosition() - attacker->getPosition()).normalized() * kSpeed;
    elapsed_ = 0;
    hero().clearLinearVelocity();
    hero().runAniOnce(zald::ani::kDamaged);
  }

  void update(float dt) override {
    elapsed_ += dt;
    if (elapsed_ > kSeconds) return onTransition();
    hero().steer(knockBack_, kMoverGain, dt);
    State::update(dt);
  }

 private:
  // At full speed for the whole 0.2 seconds he would be thrown 400 * 0.2 = 80 units.
  static constexpr float kSpeed = 400;
  static constexpr float kSeconds = 0.2f;

  Vec2 knockBack_;
  float elapsed_ = 0;
};

namespace DeadAI {

class DyingState : public HeroState {
 public:
  void onEnter() override {
    hero().setActiveB2Body(false);
    // Undoes the mirroring for a hero who faced left, since this animation has no view for each
    // facing.
    hero().setViewScaleX(std::abs(hero().getViewScaleX()));
    hero().runAniCallback(zald::ani::kDying, [this] { onTransition(); });
  }

  void onExit() override {
    State::onExit();
    hero().stopAni();
  }
};

// He lies on the floor, behind everything that stands on it.
class DieState : public HeroState {
 public:
  void onEnter() override {
    constexpr float kFloorOffset = -11;
    playFX(Sound::fx_DieBoss_01);
    playFX(Sound::fx_DieBoss_02);
    hero().setViewPositionY(kFloorOffset);
    hero().runAniOnce(zald::ani::kDie);
    hero().setZOrder(0);
  }
};

class MoveLobbyState : public FSM::State {
 public:
  void onEnter() override {
    if (Region* region = Region::running()) region->send(Message::GAME_OVER);
  }
};

}  // namespace DeadAI

class DeadPackage : public FSM::Package {
 public:
  DeadPackage() {
    enum Child { kDying, kDie, kMoveLobby };
    constexpr float kLyingSeconds = 1.5f;

    // The three stages are children of the brake, not its siblings, so it goes on slowing him
    // through all of them.
    auto* brake = addState(new SlowDownAndStopPackage, true);
    auto* dying = brake->addState(new DeadAI::DyingState, true);
    auto* die = brake->addState(new DeadAI::DieState);
    brake->addState(new DeadAI::MoveLobbyState);

    dying->addNormalTransition(kDie);
    die->addTimerTransition(kMoveLobby, kLyingSeconds);
  }
};

// Hits knock him back only while no script holds him.
class FreePackage : public FSM::Package {
 public:
  FreePackage() {
    enum Child { kControl, kKnockBack };

    auto* control = addState(new controller, true);
    auto* knockBack = addState(new DamagedState);

    control->addEventTransition(kKnockBack, Message::DAMAGED);
    knockBack->addNormalTransition(kControl);
  }
};

class AlivePackage : public FSM::Package {
 public:
  AlivePackage() {
    enum Child { kFree, kHeld };

    auto* free = addState(new FreePackage, true);
    auto* held = addState(new HoldPhase);

    free->addEventTransition(kHeld, Message::HOLD_PLAYER);
    held->addEventTransition(kFree, Message::RELEASE_PLAYER);
  }
};

}  // namespace

ControllerB::ControllerB(playerNode* hero) : Engine(hero, playerNode::kControllerId) {
  enum Child { kAlive, kDead };

  // Puppet reads the facing from here, so it has to exist before the first state picks an
  // animation.
  blackboard().addValue(Key::kMoveDir, Facing::kDown);

  auto* alive = root().addState(new AlivePackage, true);
  root().addState(new DeadPackage);

  alive->addEventTransition(kDead, Message::PLAYER_DEAD);
}

}  // namespace AI::Player
