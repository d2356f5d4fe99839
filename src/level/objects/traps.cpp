/*
 * Drives three traps: one that hurts all the time, one that strikes and rests in turn, and one
 * that rushes along its row or column at the hero and then slides back. The first two share a base
 * state that lists who is in contact, hits them on touch while armed and hits them again if they
 * stay. The rushing trap loops through four states, which pass direction, distance and home
 * position on through the blackboard. Its engine only moves it, so the harm has to come from
 * another engine on the same object.
 */
#include "level/objects/traps.h"

#include <algorithm>

#include "framework/game_object_manager.h"
#include "framework/ray.h"
#include "level/zone.h"

namespace TrapAI::TrapEngine {
namespace {

namespace ani = zald::ani;

// Keeps track of who is on the trap, to hurt them on contact and again for as long as they stay.
class HurtingState : public FSM::StateOf<zald::Object> {
 public:
  void onEnter() override {
    owner().setContactBeginCallback([this](Node* other) { onTouch(dynamic_cast<zaldB2Node*>(other)); });
    owner().setContactEndCallback([this](Node* other) {
      std::erase_if(victims_, [=](const Victim& victim) { return victim.node.get() == other; });
    });
  }

  void onExit() override {
    State::onExit();
    // The callbacks point to this state and must not outlast it. The list goes with them, since
    // the end of a contact would no longer be noticed.
    owner().setContactBeginCallback({});
    owner().setContactEndCallback({});
    victims_.clear();
  }

 protected:
  void hurtAll() {
    hurtThose([](Victim&) { return true; });
  }

  // Someone who stays is hit again once more than 1.5 seconds have been counted since the last
  // hit. Time counts only in updates that call this.
  void hurtLingerers(float dt) {
    hurtThose([dt](Victim& victim) { return (victim.elapsed += dt) > kRepeatSeconds; });
  }

 private:
  static constexpr float kRepeatSeconds = 1.5f;

  struct Victim {
    RefPtr<zaldB2Node> node;
    float elapsed = 0;
  };

  virtual bool isArmed() const = 0;

  void onTouch(zaldB2Node* other) {
    // One entry for each node, even if several of its fixtures touch the trap; a second entry
    // would hurt it twice as often.
    if (!other || std::ranges::any_of(victims_, [=](const Victim& victim) { return victim.node == other; }))
      return;
    // Listed even while the trap is unarmed, so that the next strike also hits those who were
    // already standing on it.
    victims_.push_back({other});
    if (isArmed()) owner().attackProcess(other);
  }

  template <class IsDue>
  void hurtThose(IsDue isDue) {
    // A hit may end a contact and so change the list.
    std::vector<RefPtr<zaldB2Node>> due;
    for (Victim& victim : victims_) {
      // A node that is not running keeps its entry, but its clock stands still and it is not hit.
      if (!victim.node->isRunning() || !isDue(victim)) continue;
      victim.elapsed = 0;
      due.push_back(victim.node);
    }
    for (zaldB2Node* node : due) owner().attackProcess(node);
  }

  std::vector<Victim> victims_;
};

class alwaysDamage : public HurtingState {
 public:
  void onEnter() override {
    owner().setActiveB2Body(true);
    owner().runAniOnce(ani::kAttack);
    HurtingState::onEnter();
  }

  void update(float dt) override {
    hurtLingerers(dt);
    State::update(dt);
  }

 private:
  bool isArmed() const override { return true; }
};

class toggleDamage : public HurtingState {
 public:
  // Without a start delay the trap begins with an ordinary rest of two seconds.
  explicit toggleDamage(std::optional<float> startDelay) : startDelay_(startDelay) {}

  void onEnter() override {
    owner().runAniOnce(ani::kSleep);
    HurtingState::onEnter();
    elapsed_ = 0;
    phase_ = startDelay_ ? Phase::kFirstStart : Phase::kRest;
  }

  void update(float dt) override {
    // With a start delay of 1 the trap strikes at 1 second, retracts at 3, and strikes again at
    // about 5.5, after 0.5 to recover and 2 of rest. Each phase change takes effect in the next
    // update.
    switch (phase_) {
      case Phase::kFirstStart: wait(startDelay_.value_or(0), Phase::kStrike, dt); break;
      case Phase::kRest: wait(kRestSeconds, Phase::kStrike, dt); break;
      case Phase::kStrike:
        owner().runAniOnce(ani::kAttack);
        hurtAll();
        phase_ = Phase::kActive;
        break;
      case Phase::kActive:
        // The strike reset every victim's clock, so whoever stays for the two active seconds is
        // hit at the strike and once more about 1.5 seconds later.
        hurtLingerers(dt);
        wait(kActiveSeconds, Phase::kRetract, dt);
        break;
      case Phase::kRetract:
        owner().runAniOnce(ani::kAttackEnd);
        phase_ = Phase::kRecover;
        break;
      case Phase::kRecover: wait(kRecoverSeconds, Phase::kRest, dt); break;
    }
    State::update(dt);
  }

 private:
  static constexpr float kRestSeconds = 2;
  static constexpr float kActiveSeconds = 2;
  static constexpr float kRecoverSeconds = 0.5f;

  enum class Phase { kFirstStart, kRest, kStrike, kActive, kRetract, kRecover };

  bool isArmed() const override { return phase_ == Phase::kStrike || phase_ == Phase::kActive; }

  void wait(float seconds, Phase next, float dt) {
    elapsed_ += dt;
    if (elapsed_ < seconds) return;
    elapsed_ = 0;
    phase_ = next;
  }

  std::optional<float> startDelay_;
  Phase phase_ = Phase::kRest;
  float elapsed_ = 0;
};

// Watches the trap's row and column for the hero.
class CheckState : public FSM::StateOf<zald::Object> {
 public:
  void update(float dt) override {
    const Zone* zone = Play::getPlayZone();
    const zaldB2Node* hero = Play::getPlayerB2Node();
    if (zone && hero && aimAt(*zone, hero->getBodyAreaCenter())) return onTransition();
    State::update(dt);
  }

 private:
  bool aimAt(const Zone& zone, Vec2 hero) {
    const auto [x, y] = zone.positionToGridIdx(owner().getPosition());
    const auto [heroX, heroY] = zone.positionToGridIdx(hero);
    // Exactly one coordinate must match. From cell (4, 2) a hero at (7, 2) is in line, while one
    // at (7, 3) or in the trap's own cell is not.
    if ((heroX == x) == (heroY == y)) return false;

    const int stepX = std::clamp(heroX - x, -1, 1);
    const int stepY = std::clamp(heroY - y, -1, 1);
    const int run = freeRun(zone, x, y, stepX, stepY);
    // With the trap at (4, 2) and a wall at (10, 2) the run is 5 cells, enough for a hero 3 cells
    // away. A wall at (6, 2) leaves a run of 1, so the hero is behind it.
    if (run < std::abs(heroX - x) + std::abs(heroY - y)) return false;
    // The grid check knows only cells, so a ray looks for map objects in between.
    if (zald::isRayBlocked(owner().getPosition(), hero, FilterBit::kMapObject)) return false;

    const Size tile = zone.getTileSize();
    blackboard().set(Key::kDir, Vec2{static_cast<float>(stepX), static_cast<float>(stepY)});
    // The rush covers the whole free run and not just the way to the hero: 5 cells of 16 points
    // make 80.
    blackboard().set(Key::kDistance, run * (stepX ? tile.width : tile.height));
    return true;
  }

  // The free cells up to a blocked one. The trap only rushes towards something that stops it.
  static int freeRun(const Zone& zone, int x, int y, int stepX, int stepY) {
    for (int run = 0;; ++run) {
      x += stepX;
      y += stepY;
      // Reaching the border of the grid without a blocked cell counts as no run at all, which
      // aimAt() then refuses.
      if (x < 0 || y < 0 || x >= zone.getColumns() || y >= zone.getRows()) return 0;
      if (!zone.isAvailableTileForGroundObject({x, y})) return run;
    }
  }
};

// Slides the trap in a straight line, and stops it at the end.
class SlideState : public FSM::StateOf<zald::Object> {
 public:
  void update(float dt) override {
    if (stopped_ || start_.distance(owner().getPosition()) >= distance_) return onTransition();
    owner().steer(velocity_, gain_, dt);
    State::update(dt);
  }

  void onExit() override {
    State::onExit();
    // Without this the body would keep its speed and drift on through the pause that follows.
    owner().clearLinearVelocity();
  }

 protected:
  // Called on each entry, as the states are used again in every round and must forget the last
  // start point and stop.
  void slide(Vec2 velocity, float distance, float gain) {
    start_ = owner().getPosition();
    velocity_ = velocity;
    distance_ = distance;
    gain_ = gain;
    stopped_ = false;
  }

  void stop() { stopped_ = true; }

 private:
  Vec2 start_;
  Vec2 velocity_;
  float distance_ = 0;
  float gain_ = 0;
  bool stopped_ = false;
};

class MoveState : public SlideState {
 public:
  void onEnter() override {
    constexpr float kSpeed = 106;
    constexpr float kGain = 700;

    slide(blackboard()[Key::kDir].getVec2Value() * kSpeed, blackboard()[Key::kDistance].getFloatValue(),
          kGain);
    owner().setContactBeginCallback2([this](Node* other) {
      // Only notes the contact; the next update ends the rush.
      if (other && !passesThrough(other->getTag())) stop();
    });
  }

  void onExit() override {
    SlideState::onExit();
    owner().setContactBeginCallback2({});
  }

 private:
  static bool passesThrough(int tag) {
    using namespace gameNodeTag;
    return tag == PLAYER_WEAPON_BULLET || tag == PLAYER_BULLET || tag == ENEMY_BULLET || tag == ITEM;
  }
};

struct MoveBackState : SlideState {
  void onEnter() override {
    constexpr float kSpeed = 70;

    // Measured from where the rush really ended, which may be short of the planned distance. If
    // the trap never left home the length is 0 and the first update ends the slide.
    const Vec2 toHome = blackboard()[Key::kStartpos].getVec2Value() - owner().getPosition();
    slide(toHome.normalized() * kSpeed, toHome.length(), kMoverGain);
  }
};

class MainPhase : public FSM::PackageOf<zald::Object> {
 public:
  MainPhase() {
    enum Child { kCheck, kRush, kPause, kReturn };
    constexpr float kPauseSeconds = 0.5f;

    // The states are added in the order of Child, which the transitions use as targets. The last
    // one leads back to kCheck, so the loop runs until the package is left.
    addState(new CheckState, true)->addNormalTransition(kRush);
    addState(new MoveState)->addNormalTransition(kPause);
    addState(new FSM::State)->addTimerTransition(kReturn, kPauseSeconds);
    addState(new MoveBackState)->addNormalTransition(kCheck);
  }

  void onEnter() override {
    blackboard().addValue(Key::kStartpos, owner().getPosition());
    Package::onEnter();
  }

  void onExit() override {
    Package::onExit();
    // The package may be left in the middle of a rush. Body and node are both put back, or the
    // next onEnter() would record the wrong spot as home.
    const Vec2 home = blackboard()[Key::kStartpos].getVec2Value();
    owner().setB2Position(home);
    owner().setPosition(home);
  }
};

FSM::EnginePtr engineOf(zald::Object& trap, FSM::State* only) {
  auto engine = std::make_unique<FSM::Engine>(&trap);
  engine->root().addState(only, true);
  return engine;
}

}  // namespace

FSM::EnginePtr trap_unbreakable_alwaysDamage::create(zald::Object& trap) {
  return engineOf(trap, new alwaysDamage);
}

FSM::EnginePtr create_unbreakable_sleep_attack_repeat(zald::Object& trap, const Properties& properties) {
  return engineOf(trap, new toggleDamage(Json::parse(properties.getText("data"))["start"].tryFloat()));
}

FSM::EnginePtr create_rush_4way(zald::Object& trap) { return engineOf(trap, new MainPhase); }

}  // namespace TrapAI::TrapEngine
