/*
 * Builds the engines of the spawners, which bring monsters or objects into the zone on a trigger
 * or after a delay. Each factory reads the "data" property once, while building the engine, and
 * wires a few states together. States and their normal transitions are numbered in the order in
 * which they are added, so the calls must keep to the order of the Child and Exit enums.
 */
#include "level/objects/spawners.h"

#include <deque>

#include "enemies/enemy.h"
#include "framework/game_object_manager.h"
#include "framework/random.h"

namespace AI::SpawnEngine {
namespace {

// One of the indices in a "data" of the form [0, [a, b, ...]].
std::optional<int> chooseSpawn(const Properties& properties) {
  constexpr int kPickOne = 0;

  const Json data = Json::parse(properties.getText("data"));
  const std::vector<int> choices = data[1].asInts();
  // [0, [12, 15]] gives 12 or 15. A different first number, a missing list or an empty one gives
  // no choice, and the spawner then brings in nothing.
  if (data.size() != 2 || data[0].tryInt() != kPickOne || choices.empty()) return std::nullopt;
  return common::FreshRandom().pick(choices);
}

class monsterSpawnState : public FSM::State {
 public:
  // The choice is already made when the engine is built, so entering this state again brings in
  // the same monster.
  explicit monsterSpawnState(std::optional<int> monsterIdx) : monsterIdx_(monsterIdx) {}

  void onEnter() override {
    if (monsterIdx_) Enemy::spawn(*monsterIdx_, getOwner()->getPosition());
    onTransition();
  }

 private:
  std::optional<int> monsterIdx_;
};

class SpawnMonstersState : public FSM::State {
 public:
  enum Exit { kMoreToCome, kEmpty };

  // All monsters are created up front and held here until their turn; a number that yields no
  // monster is left out.
  SpawnMonstersState(const std::vector<int>& monsterIdxs, Vec2 position) {
    for (const int idx : monsterIdxs) {
      if (Enemy* monster = Enemy::create(idx, 0, position)) waiting_.emplace_back(monster);
    }
  }

  // Lets out one monster for each time the state is entered. With three waiting, it leaves twice
  // by kMoreToCome, back to the delay, and the third time by kEmpty. Without a zone nobody is
  // taken from the queue.
  void update(float) override {
    if (!waiting_.empty() && Play::getPlayZone()) {
      Play::addChildToPlayZone(waiting_.front());
      Play::sendToZone(Message::ENEMY_ADDED);
      waiting_.pop_front();
    }
    onTransition(waiting_.empty() ? kEmpty : kMoreToCome);
  }

 private:
  std::deque<RefPtr<Enemy>> waiting_;
};

class EventCollectorState : public FSM::State {
 public:
  enum Exit { kReached, kSpent };

  explicit EventCollectorState(int needCount) : needCount_(needCount) {}

  // Only reached_ is cleared: currentCount_ goes on, so triggers from earlier visits still count.
  void onEnter() override { reached_ = false; }

  void onEvent(const FSM::Event& event) override {
    if (event.message == Message::TRIGGER && ++currentCount_ >= needCount_) reached_ = true;
    State::onEvent(event);
  }

  void update(float dt) override {
    // After the goal has been reached once, any later entry leaves by kSpent, which skips the
    // spawning state.
    if (done_) return onTransition(kSpent);
    done_ = reached_;
    if (reached_) return onTransition(kReached);
    State::update(dt);
  }

 private:
  int needCount_;
  int currentCount_ = 0;
  bool reached_ = false;
  bool done_ = false;
};

class objectSpawnState : public FSM::State {
 public:
  explicit objectSpawnState(std::optional<int> objectIdx) : objectIdx_(objectIdx) {}

  void onEnter() override {
    if (objectIdx_) Play::addChildToPlayZone(zald::Object::create(getOwner()->getPosition(), *objectIdx_));
    onTransition();
  }

 private:
  std::optional<int> objectIdx_;
};

}  // namespace

FSM::EnginePtr createForMonsterSpawnWithTriggerEvent(zald::Object& spawner, const Properties& properties) {
  enum Child { kWait, kSpawn };

  auto engine = std::make_unique<FSM::Engine>(&spawner);
  engine->root().addState(new FSM::State, true)->addEventTransition(kSpawn, Message::TRIGGER);
  engine->root().addState(new monsterSpawnState(chooseSpawn(properties)))->addNormalTransition(FSM::kLeave);
  return engine;
}

FSM::EnginePtr createForSpawnMonstersWithDelaytime(zald::Object& spawner, const Properties& properties) {
  enum Child { kWait, kSpawn };

  const Json data = Json::parse(properties.getText("data"));
  auto engine = std::make_unique<FSM::Engine>(&spawner);
  auto* running = engine->root().addState(new FSM::Package, true);
  auto* wait = running->addState(new FSM::State, true);
  auto* spawn = running->addState(new SpawnMonstersState(data["mon"].asInts(), spawner.getPosition()));

  // Set on the package, so a trigger ends the spawning both during the delay and while a monster
  // is let out.
  running->addEventTransition(FSM::kLeave, Message::TRIGGER);
  wait->addTimerTransition(kSpawn, data["delay"].asFloat());
  spawn->addNormalTransition(kWait);
  spawn->addNormalTransition(FSM::kLeave);
  return engine;
}

FSM::EnginePtr createForObjectSpawnWithTriggerEvent(zald::Object& spawner, const Properties& properties) {
  enum Child { kCollect, kSpawn };

  const int needCount = properties.has("count") ? properties.getInt("count") : 1;
  auto engine = std::make_unique<FSM::Engine>(&spawner);
  auto* collect = engine->root().addState(new EventCollectorState(needCount), true);
  auto* spawn = engine->root().addState(new objectSpawnState(chooseSpawn(properties)));

  collect->addNormalTransition(kSpawn);
  collect->addNormalTransition(FSM::kLeave);
  spawn->addNormalTransition(FSM::kLeave);
  return engine;
}

}  // namespace AI::SpawnEngine
