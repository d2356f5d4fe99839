/*
 * Runs a flier against a fuse that time and hits both use up, and ends it in one of two blasts.
 * The main phase keeps the fuse, shows it on a gauge found by name among the owner's children, and
 * leaves by one of two exits. A fuse that burns down by time gives the big blast and asks for
 * loot; a death or a last hit gives the small one. Each blast state does its work in a single
 * update and then leaves.
 */
#include "enemies/fly_bomb.h"

#include <algorithm>
#include <limits>

#include "enemies/flier.h"
#include "framework/game_object_manager.h"

namespace AI::Actor {
namespace {

constexpr float kFuseSeconds = 9;
constexpr float kFuseSecondsPerHit = 3;
constexpr char kGaugeName[] = "gauge";

// The red bar under the bomb, as long as what is left of the fuse.
class TestGauge : public Node {
 public:
  TestGauge() : bar_(Sprite::createFromFrame("pieceOfRed.png")) {
    setName(kGaugeName);
    setPosition({0, -2});
    if (!bar_) return;
    bar_->setAnchorPoint({0.5f, 1});
    addChild(bar_);
    show(kFuseSeconds);
  }

  // With 3 of 9 seconds left the share is a third and the scale about 2.83. The lower bound is the
  // smallest normal float, so a fuse that is used up or overdrawn gives neither a zero scale nor a
  // negative one.
  void show(float secondsLeft) {
    constexpr float kFullScale = 8.5f;
    const float share = std::clamp(secondsLeft / kFuseSeconds, std::numeric_limits<float>::min(), 1.f);
    if (bar_) bar_->setScaleX(kFullScale * share);
  }

 private:
  Sprite* bar_;
};

class MainPhase : public FlierPhase {
 public:
  // The order has to match that in which setup() adds the normal transitions of this phase.
  enum Exit { kBurntOut, kSetOff };

  using FlierPhase::FlierPhase;

 private:
  void onEnter() override {
    burnt_ = 0;
    isSetOff_ = false;
    gauge_ = dynamic_cast<TestGauge*>(owner().getChildByName(kGaugeName));
    // Fills up the health of a bomb that is alive; one already at zero is not revived.
    if (owner().hp > 0) owner().hp = enemy().maxHp;
    FlierPhase::onEnter();
  }

  // Three hits use up the 9 seconds by themselves, and two are enough once 3 seconds have burnt.
  // The hit only sets a flag here, and the next update acts on it. The event still goes on to the
  // children, which need it for the knock-back.
  void onEvent(const FSM::Event& event) override {
    if (event.message == Message::DAMAGED) {
      burnt_ += kFuseSecondsPerHit;
      if (burnt_ >= kFuseSeconds) isSetOff_ = true;
    }
    Package::onEvent(event);
  }

  // The flag is tested before the time, since a fuse finished by a hit has also reached 9 seconds
  // and would otherwise count as burnt out. The last call skips FlierPhase::update, which would
  // advance the flight a second time.
  void update(float dt) override {
    advanceFlight(dt);
    if (isSetOff_) return onTransition(kSetOff);

    burnt_ += dt;
    if (gauge_) gauge_->show(kFuseSeconds - burnt_);
    if (burnt_ >= kFuseSeconds) return onTransition(kBurntOut);
    Package::update(dt);
  }

  float burnt_ = 0;
  bool isSetOff_ = false;
  TestGauge* gauge_ = nullptr;
};

using SleepState = FlierSleep;
using MovePhase = FlierMove;

struct Blast {
  int projectile;
  bool leavesLoot;
};
constexpr Blast kEarlyBlast{.projectile = Projectile::kSmallExplosion, .leavesLoot = false};
constexpr Blast kFullBlast{.projectile = Projectile::kBigExplosion, .leavesLoot = true};

class ExplosionState : public MonsterPackage {
 public:
  explicit ExplosionState(const Blast& blast = kEarlyBlast) : blast_(blast) {}

 private:
  void update(float) override {
    const Vec2 position = owner().getPosition();
    strikeAt(blast_.projectile, position + Vec2{0, -1});
    Play::addChildToPlayZone(zald::Effect::create(position, EffectId::kExplosion));
    playFX(Sound::fx_Damaged_Boss_01);
    if (blast_.leavesLoot) enemy().requestDropItem();

    // Without "customDead", a killing hit has already told the room.
    if (!owner().isMarkedDead()) {
      owner().dead();
      Play::sendToZone(Message::ENEMY_REMOVED);
    }
    onTransition();
  }

  Blast blast_;
};

class DieAndExplosionState : public ExplosionState {
 public:
  DieAndExplosionState() : ExplosionState(kFullBlast) {}
};

}  // namespace

FSM::EnginePtr flyBomb::create(Monster& owner) {
  owner.addChild(makeNode<TestGauge>());
  return buildForDifficulty(owner, &flyBomb::setup_forEasy, &flyBomb::setup_forNormal);
}

void flyBomb::setup_forEasy() { setup(0.4f, 0.4f); }
void flyBomb::setup_forNormal() { setup(0.3f, 0.3f); }

void flyBomb::setup(float hoverTimeMin, float hoverTimeMax) {
  enum RootChild { kMain, kExplode, kBurnOut };
  enum MainChild { kSleep, kMove, kKnockback };

  const Flight::Seconds hover{hoverTimeMin, hoverTimeMax};
  setMoveType(MoveType::kFlying);
  auto* main = root().addState(
      new MainPhase({.weaveAngle = 60, .firstDash = hover, .dash = {0.6f, 0.6f}, .hover = hover}), true);
  auto* sleep = main->addState(new SleepState, true);
  auto* move = main->addState(chasing(new MovePhase));
  auto* knockback = main->addState(new ActorState::KnockbackState(kChaseKnockbackSpeed));
  auto* explode = root().addState(new ExplosionState);
  auto* burnOut = root().addState(new DieAndExplosionState);

  // A death from any child of the main phase goes to the small blast, the same one that the last
  // hit on the fuse leads to.
  main->addEventTransition(kExplode, Message::DIE);
  main->addNormalTransition(kBurnOut);
  main->addNormalTransition(kExplode);
  sleep->addEventTransition(kMove, Message::TARGET_FOUND);
  move->addEventTransition(kKnockback, Message::DAMAGED);
  knockback->addNormalTransition(kMove);
  explode->addNormalTransition(FSM::kLeave);
  burnOut->addNormalTransition(FSM::kLeave);
}

}  // namespace AI::Actor
