/*
 * Runs the hero while a script holds him. He starts out standing, and each command message
 * switches him to a walk, a gesture or a swing. The surprise and the swing return to standing by
 * themselves, while the walk and the cleanup last until RETURN_TO_CONTROL or another command. The
 * bubble follows the hold itself, not the command he is carrying out.
 */
#include "player/hero/hold_phase.h"

#include "behaviour/common_packages.h"
#include "behaviour/guide_walk.h"
#include "framework/effect.h"
#include "framework/sound.h"
#include "player/hero/player_node.h"

namespace AI::Player {
namespace {

namespace ani = zald::ani;

class HoldState : public HeroPackage {
 public:
  HoldState() { addState(new SlowDownAndStopPackage, true); }

  void onEnter() override {
    puppet().loop(kIdleAnimations);
    Package::onEnter();
  }
};

// He faces the way he moves, and stays standing at the end of the chain. Each order is a walk of its own.
class followChainGuide : public HeroBehaviour<CommonPackage::GuideWalk> {
 public:
  followChainGuide() : HeroBehaviour(EarlierChains::kDropped) {}

  void onEnter() override {
    puppet().loop(kIdleAnimations);
    GuideWalk::onEnter();
  }

  void update(float dt) override {
    // This is the speed from before the walk's update. At a standstill the facing is left alone,
    // so he ends up looking the way he came.
    const Vec2 velocity = hero().getLinearVelocity();
    const bool isMoving = velocity.length() > 0;
    if (isMoving) puppet().face(facingAlong(velocity));
    puppet().keepLooping(isMoving ? kWalkAnimations : kIdleAnimations);
    GuideWalk::update(dt);
  }

 private:
  static Facing facingAlong(Vec2 velocity) {
    // A tie goes to the vertical axis: (-5, 2) faces left, but (-5, 5) faces up.
    if (std::abs(velocity.x) > std::abs(velocity.y)) return velocity.x > 0 ? Facing::kRight : Facing::kLeft;
    return velocity.y > 0 ? Facing::kUp : Facing::kDown;
  }
};

class SupriseState : public HeroState {
 public:
  // Seen from behind he shows the side view too, unmirrored, as only the left facing is mirrored.
  void onEnter() override { puppet().loop({ani::kSupriseFront, ani::kSupriseSide, ani::kSupriseSide}); }
};

class CleanupState : public HeroState {
 public:
  void onEnter() override { puppet().loop({ani::kCleanup, ani::kCleanup, ani::kCleanup}); }
};

// One swing, and a pause on its last frame.
class AttackGestureState : public HeroState {
 public:
  void onEnter() override {
    // The same state object serves every swing, so what the last one left behind must be cleared
    // first.
    swung_ = false;
    pause_ = 0;
    puppet().playOnce(kAttackAnimations, [this] { aniEnd(); });
    shot();
    playFX(Sound::fx_WhooshShort_03);
  }

  void update(float dt) override {
    constexpr float kPauseSeconds = 0.5f;
    // The pause starts only when the animation has ended: after a swing of 0.4 seconds he leaves a
    // little over 0.9 seconds from entry.
    if (swung_) pause_ += dt;
    if (pause_ > kPauseSeconds) return onTransition();
    State::update(dt);
  }

 private:
  void shot() const { puppet().fireWeapon(hero().getBodyAreaCenter()); }
  void aniEnd() { swung_ = true; }

  bool swung_ = false;
  float pause_ = 0;
};

// A message without a value asks for the bubble; only an explicit false hides it.
bool asksForBubble(const zald::ValuePtr& value) { return !value || value->getBoolValue(); }

}  // namespace

HoldPhase::HoldPhase() {
  // Must name the children in the order in which they are added below, because the loop compares
  // these numbers with state->index().
  enum Child { kStand, kWalk, kSurprise, kCleanup, kSwing };
  constexpr float kSurpriseSeconds = 1;
  constexpr std::pair<Child, Message> kCommands[] = {{kWalk, Message::FOLLOW_GUIDE},
                                                     {kSurprise, Message::SURPRISE_GESTURE},
                                                     {kCleanup, Message::CLEANUP_GESTURE},
                                                     {kSwing, Message::ATTACK_GESTURE}};

  State* stand = addState(new HoldState, true);
  State* walk = addState(new followChainGuide);
  State* surprise = addState(new SupriseState);
  State* cleanup = addState(new CleanupState);
  State* swing = addState(new AttackGestureState);

  surprise->addTimerTransition(kStand, kSurpriseSeconds);
  swing->addNormalTransition(kStand);
  // The surprise is left out, so RETURN_TO_CONTROL does not cut it short; its timer ends it.
  for (State* state : {walk, cleanup, swing}) state->addEventTransition(kStand, Message::RETURN_TO_CONTROL);
  // A command breaks off any other, but does not restart itself.
  for (State* state : {stand, walk, surprise, cleanup, swing}) {
    for (const auto& [child, message] : kCommands) {
      // Standing gets all four commands and each of the others the three that are not its own.
      if (child != state->index()) state->addEventTransition(child, message);
    }
  }
}

void HoldPhase::onEnter() {
  showBubble(asksForBubble(value1()));
  Package::onEnter();
}

void HoldPhase::onEvent(const FSM::Event& event) {
  // A second HOLD_PLAYER does not enter the phase again, so a change of mind about the bubble is
  // picked up here.
  if (event.message == Message::HOLD_PLAYER) showBubble(asksForBubble(event.value1));
  Package::onEvent(event);
}

void HoldPhase::onExit() {
  Package::onExit();
  showBubble(false);
}

void HoldPhase::showBubble(bool show) {
  constexpr char kName[] = "ellipse";
  constexpr Vec2 kOverHisHead{0, 50};

  // The bubble is made when first wanted and then stays on the hero as a named child, only shown
  // or hidden. Hiding one that was never made does nothing.
  if (Node* bubble = hero().getChildByName(kName)) return bubble->setVisible(show);
  if (!show) return;
  if (Node* bubble = zald::Effect::create(kOverHisHead, EffectId::kWaitingBubble)) {
    bubble->setName(kName);
    hero().addChild(bubble);
  }
}

}  // namespace AI::Player
