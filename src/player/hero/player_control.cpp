/*
 * Turns the player's keys into the hero's actions. Idle, move and attack hand over to one another
 * inside ActionPackage, and each tick polls the keys anew. BUFF_GESTURE and DEBUFF_GESTURE replace
 * that whole package with a gesture, during which the attack and sub-weapon keys are not read. The
 * controller itself handles the skill key, ahead of whichever child is running.
 */
#include "player/hero/player_control.h"

#include "behaviour/common_packages.h"
#include "framework/sound.h"
#include "player/hero/player_node.h"

namespace AI::Player {
namespace {

class idleState : public HeroPackage {
 public:
  // Each number picks one of the state's normal transitions by the order in which ActionPackage
  // adds them, so the two must be changed together.
  enum Exit { kToMove, kToAttack };

  idleState() { addState(new SlowDownAndStopPackage, true); }

  void onEnter() override {
    // An attack does not turn him, so a direction pressed during it counts from here. It comes
    // before the loop, which picks its view by the facing.
    puppet().turnWithKeys();
    puppet().loop(kIdleAnimations);
    Package::onEnter();
  }

  void update(float dt) override {
    const HeldKeys keys = HeldKeys::poll();
    if (keys.subWeapon) puppet().fireSubWeapon();
    // Attack comes before walking when both are held. The sub-weapon above fires without leaving
    // the state.
    if (keys.attack) return onTransition(kToAttack);
    if (keys.anyDirection()) return onTransition(kToMove);
    Package::update(dt);
  }
};

// He stops dead when he leaves it, unless it is for a gesture that he makes on the go.
class moveState : public HeroState {
 public:
  enum Exit { kToIdle, kToAttack };

  void onEnter() override {
    puppet().loop(kWalkAnimations);
    gestureTicks_ = 0;
  }

  void update(float dt) override {
    // A gesture message sets 2 and the next update makes it 1, so if the parent then switches,
    // onExit finds it above zero and keeps his speed. If no switch comes, one more update makes it
    // 0 and a later exit stops him as usual.
    if (gestureTicks_ > 0) --gestureTicks_;

    const HeldKeys keys = HeldKeys::poll();
    if (keys.subWeapon) puppet().fireSubWeapon();
    if (keys.attack || !keys.anyDirection()) {
      gestureTicks_ = 0;
      return onTransition(keys.attack ? kToAttack : kToIdle);
    }
    puppet().turnWithKeys();
    puppet().keepLooping(kWalkAnimations);
    puppet().walkWithKeys(dt);
    State::update(dt);
  }

  void onEvent(const FSM::Event& event) override {
    // The parent takes the gesture's transition after this state's next update.
    if (event.message == Message::BUFF_GESTURE || event.message == Message::DEBUFF_GESTURE) gestureTicks_ = 2;
    State::onEvent(event);
  }

  void onExit() override {
    State::onExit();
    if (gestureTicks_ == 0) hero().clearLinearVelocity();
  }

 private:
  int gestureTicks_ = 0;
};

// One swing, which lasts as long as its animation.
class attackState : public HeroPackage {
 public:
  attackState() { addState(new SlowDownAndStopPackage, true); }

  void onEnter() override {
    puppet().playOnce(kAttackAnimations, [this] { onTransition(); });
    hero().clearLinearVelocity();
    // The shot leaves as the swing starts, not when it ends.
    puppet().fireWeapon(hero().getHitAreaCenter());
    playFX(swingSounds_->get());
    Package::onEnter();
  }

  void onExit() override {
    Package::onExit();
    // A hit or a gesture can end the state in mid-swing, and the animation must not run on into
    // the next one.
    hero().stopAni();
  }

 private:
  std::shared_ptr<common::zaldIndexGenerator> swingSounds_ =
      common::zaldIndexGenerator::create({Sound::fx_WhooshShort_03, Sound::fx_WhooshShort_02});
};

class ActionPackage : public FSM::Package {
 public:
  ActionPackage() {
    enum Child { kIdle, kMove, kAttack };

    auto* idle = addState(new idleState, true);
    auto* move = addState(new moveState);
    auto* attack = addState(new attackState);

    idle->addNormalTransition(kMove);
    idle->addNormalTransition(kAttack);
    move->addNormalTransition(kIdle);
    move->addNormalTransition(kAttack);
    // With the attack key still held, the first update of idle sends him straight into the next
    // swing.
    attack->addNormalTransition(kIdle);
  }
};

// He cheers or droops over a pickup. Meanwhile he can walk but not attack.
class MoveOnlyState : public HeroState {
 public:
  MoveOnlyState(Message message, zald::ani::eIdx animation) : message_(message), animation_(animation) {}

  void onEnter() override { startGesture(); }

  void update(float dt) override {
    // The callback only sets a flag. If the same message arrives before this check, the gesture
    // starts over instead of ending.
    if (finished_) return onTransition();
    // The gesture has one view for all facings, so a turn made now shows only in the state that
    // follows.
    puppet().turnWithKeys();
    puppet().walkWithKeys(dt);
    State::update(dt);
  }

  void onEvent(const FSM::Event& event) override {
    if (event.message == message_) startGesture();
    State::onEvent(event);
  }

  void onExit() override {
    State::onExit();
    hero().stopAni();
  }

 private:
  void startGesture() {
    finished_ = false;
    hero().runAniCallback(animation_, [this] { finished_ = true; });
  }

  Message message_;
  zald::ani::eIdx animation_;
  bool finished_ = false;
};

}  // namespace

controller::controller() {
  enum Child { kAct, kBuff, kDebuff };

  auto* act = addState(new ActionPackage, true);
  auto* buff = addState(new MoveOnlyState(Message::BUFF_GESTURE, zald::ani::kBuff));
  auto* debuff = addState(new MoveOnlyState(Message::DEBUFF_GESTURE, zald::ani::kDebuff));

  act->addEventTransition(kBuff, Message::BUFF_GESTURE);
  act->addEventTransition(kDebuff, Message::DEBUFF_GESTURE);
  buff->addNormalTransition(kAct);
  // The two gestures cut each other off directly. A repeat of the same one needs no transition, as
  // MoveOnlyState restarts itself.
  buff->addEventTransition(kDebuff, Message::DEBUFF_GESTURE);
  debuff->addNormalTransition(kAct);
  debuff->addEventTransition(kBuff, Message::BUFF_GESTURE);
}

void controller::update(float dt) {
  if (HeldKeys::poll().skill) puppet().fireSkill();
  Package::update(dt);
}

}  // namespace AI::Player
