/*
 * Builds the state machines of things that hold loot. Where a hit opens the box, a waiting state
 * notes the hit, treasureBoxOpenState gives out the loot, and a last state settles whether the box
 * stays or goes; the contact box adds a short push before it opens. They share the kDone mark on
 * the blackboard, set at the moment of opening and tested by the waiting states, so a box reached
 * again yields nothing more. The coin box stands apart: it counts hits as they arrive and pays for
 * them in its update.
 */
#include "level/objects/treasure_boxes.h"

#include "behaviour/common_packages.h"
#include "enemies/enemy.h"
#include "framework/effect.h"
#include "framework/game_object_manager.h"
#include "framework/random.h"
#include "framework/sound.h"
#include "player/items/inventory.h"
#include "player/items/item.h"
#include "tables/drop_table.h"
#include "tables/item_info.h"
#include "tables/monster_info.h"

namespace AI::TreasureBoxEngine {
namespace {

namespace ani = zald::ani;
using common::FreshRandom;
using Grade = common::DropContentsGeneratorForTreasureBox::TreasureBoxGrade;

Grade gradeOf(const zald::Object& box) { return box.getInfo().data["dropGrade"].asEnum<Grade>(); }

// Whether a box holds anything is settled when it is built.
bool rollDrop(const zald::Object& box) {
  // A box without a dropRate counts as 1 and so passes, because the roll lies between 0 and 1.
  // With a rate of 0.3, a roll of 0.25 gives loot and 0.4 gives none.
  return box.getInfo().data["dropRate"].asFloat(1) >= FreshRandom().nextFloat(0, 1);
}

void dropItem(int itemIdx, Vec2 position) {
  Play::addChildToPlayZone(zald::Item::create(itemIdx, position, true));
}

// Takes one key, once.
class Lock {
 public:
  explicit Lock(bool locked) : locked_(locked) {}

  bool tryOpen() {
    // The && stops before spendKey once the lock is open, so later calls cost no key. If no key
    // can be spent, the lock stays shut and the next call tries again.
    locked_ = locked_ && !zald::Inventory::spendKey();
    return !locked_;
  }

 private:
  bool locked_;
};

// Waits for the hit that opens the box. It keeps the hit if the hero leaves in that very moment, since
// the box may have no hit point left for another.
class WaitForHitState : public FSM::StateOf<zald::Object> {
 public:
  enum Exit { kStruck, kAlreadyOpen };

  void onEvent(const FSM::Event& event) override { struck_ = struck_ || event.message == Message::DAMAGED; }

  void update(float) override {
    // Tested before struck_, which stays true after the first hit: in the other order, a box
    // entered again would open a second time.
    if (isDone()) return onTransition(kAlreadyOpen);
    if (struck_) onTransition(kStruck);
  }

 protected:
  bool isStruck() const { return struck_; }
  bool isDone() const { return blackboard()[Key::kDone].getBoolValue(); }

 private:
  bool struck_ = false;
};

class treasureBox_DestroyImossible_SleepState : public WaitForHitState {
 public:
  explicit treasureBox_DestroyImossible_SleepState(const zald::Object& box)
      : lock_(box.getInfo().data["type"].asInt() == kLockedType) {}

  void onEnter() override {
    if (!isDone()) owner().runAniOnce(ani::kSleep);
  }

  void onEvent(const FSM::Event& event) override {
    if (event.message != Message::DAMAGED || isDone()) return;
    // Comes before the base class hears of the hit, so a locked box without a key refuses the blow
    // and struck_ stays false.
    if (!lock_.tryOpen()) return owner().refuseHit();
    WaitForHitState::onEvent(event);
  }

 private:
  static constexpr int kLockedType = 2;

  Lock lock_;
};

// The flame goes out with the hit that opens the box.
class treasureBox_TorchReady_State : public treasureBox_DestroyImossible_SleepState {
 public:
  explicit treasureBox_TorchReady_State(zald::Object& box) : treasureBox_DestroyImossible_SleepState(box) {
    torchEffect_.hold(box.addCustomEffect());
  }

  void onEvent(const FSM::Event& event) override {
    treasureBox_DestroyImossible_SleepState::onEvent(event);
    // Asked after the base has judged the hit, so a blow that the lock refuses leaves the flame
    // burning.
    if (isStruck()) torchEffect_.end();
  }

 private:
  zald::EffectHandle torchEffect_;
};

// Hands the direction of the hero's push to the next state. Its touch hook stays on the box, and only
// answers while the box is still there to be opened.
class treasureBoxSleepForBodyContactOpenState : public FSM::StateOf<zald::Object> {
 public:
  explicit treasureBoxSleepForBodyContactOpenState(bool needsKey) : lock_(needsKey) {}

  void onEnter() override {
    active_ = !blackboard()[Key::kDone].getBoolValue();
    if (active_) {
      owner().runAniOnce(ani::kSleep);
      owner().setContactBeginCallback([this](Node* other) {
        // tryOpen stands last because it may spend a key, and a touch by anything but the hero
        // must not reach it. A box at (30, 10) and a hero at (20, 10) give the direction (1, 0).
        if (active_ && other && other->getTag() == gameNodeTag::PLAYER && lock_.tryOpen())
          pushDirection_ = (owner().getPosition() - other->getPosition()).normalized();
      });
    } else {
      owner().dead();
    }
    pushDirection_.reset();
  }

  void update(float dt) override {
    if (pushDirection_) return onTransition(0, zald::makeValue(*pushDirection_));
    State::update(dt);
  }

 private:
  Lock lock_;
  bool active_ = false;
  std::optional<Vec2> pushDirection_;
};

// The box swells and shoots away from the hero.
class EffectOfTreasureBoxOpenState : public FSM::StateOf<zald::Object> {
 public:
  void onEnter() override {
    elapsed_ = 0;
    // Box2D does not move a static body by velocity or force, so the push needs this first.
    owner().setStaticB2Body(false);
    owner().setViewScale(kPopScale);
    playFX(Sound::fx_KeyUse_01);
  }

  void update(float dt) override {
    elapsed_ += dt;
    if (elapsed_ > kSeconds) return onTransition();
    // value1 holds the direction that the waiting state passed with its transition. At the full
    // speed of 700, 0.1 seconds cover 70 units.
    owner().steer(zald::valueOf(value1()).getVec2Value() * kSpeed, kMoverGain, dt);
    State::update(dt);
  }

  void onExit() override {
    State::onExit();
    owner().setViewScale(1);
  }

 private:
  static constexpr float kPopScale = 1.2f;
  static constexpr float kSeconds = 0.1f;
  static constexpr float kSpeed = 700;

  float elapsed_ = 0;
};

// Child states are updated during the delay, which is how the contact box brakes while its opening
// animation plays. The loot comes once the delay has passed; with a delay of 0, that is the first
// update in which time moves on.
class treasureBoxOpenState : public FSM::PackageOf<zald::Object> {
 public:
  treasureBoxOpenState(float delay, bool willDrop) : delay_(delay), willDrop_(willDrop) {}

  void onEnter() override {
    elapsed_ = 0;
    owner().runAniOnce(ani::kIdle);
    Package::onEnter();
  }

  void update(float dt) override {
    elapsed_ += dt;
    if (elapsed_ <= delay_) return Package::update(dt);

    // Set even when the box turns out empty, so an empty box is not opened again.
    blackboard().addValue(Key::kDone, true);
    owner().setActiveB2Sensor(false);
    if (willDrop_) drop();
    onTransition();
  }

 private:
  void drop() {
    if (gradeOf(owner()) == Grade::kBonus && ambush()) return;
    for (const int itemIdx : owner().getItems()) dropItem(itemIdx, owner().getPosition());
  }

  // A box that promises a bonus nearly always holds monsters instead.
  bool ambush() {
    constexpr float kEpicUpTo = 25;
    constexpr float kPackUpTo = 95;
    constexpr int kPackSize = 3;

    // A roll of 20 frees one epic monster and 60 frees three normal ones; 97 frees none, and drop
    // goes on to the items.
    const float roll = FreshRandom().nextFloat(0, 100);
    if (roll <= kEpicUpTo) {
      release(common::monsterInfoTable::getRandomEpicMonsterIDX());
    } else if (roll <= kPackUpTo) {
      for (int i = 0; i < kPackSize; ++i) release(common::monsterInfoTable::getRandomNormalMonsterIDX());
    }
    return roll <= kPackUpTo;
  }

  void release(int monsterIdx) { Enemy::spawn(monsterIdx, owner().getPosition()); }

  float delay_;
  bool willDrop_;
  float elapsed_ = 0;
};

class treasureBox_CoinBox_State : public FSM::StateOf<zald::Object> {
 public:
  void onEnter() override {
    glint();
    // coinsGiven_ is not reset, so entering again does not renew the ten payouts. Hits not yet
    // paid are forgotten.
    bulletHits_ = otherHits_ = 0;
  }

  void onEvent(const FSM::Event& event) override {
    if (event.message == Message::DAMAGED && event.value2)
      ++(event.value2->getIntValue() == gameNodeTag::PLAYER_BULLET ? bulletHits_ : otherHits_);
    State::onEvent(event);
  }

  void update(float dt) override {
    untilGlint_ -= dt;
    if (untilGlint_ < 0) glint();
    // Tested before paying, so the box leaves in the update after the tenth coin.
    if (coinsGiven_ >= kPayouts) return onTransition();

    pay(bulletHits_, kSubWeaponOdds);
    pay(otherHits_, kWeaponOdds);
    State::update(dt);
  }

 private:
  // A roll out of 100 below the first gives the least coin, and below the second the middle one.
  struct Odds {
    float least;
    float middle;
  };
  // A roll of 50 yields kHoard for a bullet hit but kCoin for another. Of 100 bullet hits about 80
  // give kHoard, of 100 others about 5.
  static constexpr Odds kSubWeaponOdds{5, 20};
  static constexpr Odds kWeaponOdds{75, 95};
  static constexpr int kPayouts = 10;

  void glint() {
    owner().runAniOnce(ani::kIdle);
    untilGlint_ = FreshRandom().nextFloat(3, 5);
  }

  void pay(int& hits, const Odds& odds) {
    using namespace common::ItemIdx;
    // Counts down the caller's own counter, so several hits between two updates are all paid, up
    // to the limit that both kinds share.
    for (; hits > 0 && coinsGiven_ < kPayouts; --hits, ++coinsGiven_) {
      const float roll = FreshRandom().nextFloat(0, 100);
      dropItem(roll < odds.least ? kCoin : roll < odds.middle ? kCoins : kHoard, owner().getPosition());
    }
  }

  float untilGlint_ = 0;
  int bulletHits_ = 0;
  int otherHits_ = 0;
  int coinsGiven_ = 0;
};

struct deadState : FSM::StateOf<zald::Object> {
  void onEnter() override { owner().dead(); }
};

// The order of addState must match Child, and the order of wait's transitions must match
// WaitForHitState::Exit, since both are addressed by number. rollDrop runs here once, so opening
// does not roll again.
FSM::EnginePtr createOpenedByHit(zald::Object& box, WaitForHitState* wait, FSM::State* afterwards) {
  enum Child { kWait, kOpen, kAfterwards };

  auto engine = std::make_unique<FSM::Engine>(&box);
  engine->root().addState(wait, true);
  auto* open = engine->root().addState(new treasureBoxOpenState(0, rollDrop(box)));
  engine->root().addState(afterwards);

  wait->addNormalTransition(kOpen);
  wait->addNormalTransition(kAfterwards);
  open->addNormalTransition(kAfterwards);
  return engine;
}

}  // namespace

FSM::EnginePtr create_DestroyPossible(zald::Object& box) {
  // With deadState last, the box goes after it opens, and also when it is found already open.
  return createOpenedByHit(box, new WaitForHitState, new deadState);
}

FSM::EnginePtr create_DestroyImpossible(zald::Object& box) {
  return createOpenedByHit(box, new treasureBox_DestroyImossible_SleepState(box), new FSM::State);
}

FSM::EnginePtr create_Exception_Torch(zald::Object& box) {
  return createOpenedByHit(box, new treasureBox_TorchReady_State(box), new FSM::State);
}

FSM::EnginePtr create_OpenWhenContactBody_andDestroy(zald::Object& box) {
  enum Child { kWait, kPush, kOpen, kGone };
  constexpr float kOpenSeconds = 0.3f;

  auto engine = std::make_unique<FSM::Engine>(&box);
  FSM::Package& root = engine->root();
  auto* wait =
      root.addState(new treasureBoxSleepForBodyContactOpenState(gradeOf(box) == Grade::kLocked), true);
  auto* push = root.addState(new EffectOfTreasureBoxOpenState);
  // Passes true instead of rolling, so this box ignores dropRate.
  auto* open = root.addState(new treasureBoxOpenState(kOpenSeconds, true));
  open->addState(new Player::SlowDownAndStopPackage, true);
  root.addState(new deadState);

  wait->addNormalTransition(kPush);
  push->addNormalTransition(kOpen);
  open->addNormalTransition(kGone);
  return engine;
}

FSM::EnginePtr create_CoinBox(zald::Object& box) {
  enum Child { kPay, kGone };

  auto engine = std::make_unique<FSM::Engine>(&box);
  engine->root().addState(new treasureBox_CoinBox_State, true)->addNormalTransition(kGone);
  engine->root().addState(new deadState);
  return engine;
}

}  // namespace AI::TreasureBoxEngine
