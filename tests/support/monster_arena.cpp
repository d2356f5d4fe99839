/*
 * Stages a duel between the hero and one monster and observes it. Entering builds the arena, keeps
 * the monster and attaches a message log to the room; after that, tests strike, wait or watch by
 * ticking the host. The sightings and the log start afresh with each meeting.
 */
#include "support/monster_arena.h"

#include <algorithm>

#include "player/bullets/bullet.h"
#include "save/region_clear_results.h"

namespace test {
namespace {

constexpr ZoneCoords kNextDoor{11, 10};
constexpr int kSpinSlash = 1002;

struct Listener : FSM::State {
  // The cast relies on attachTo, which adds this state to no engine but a MessageLog.
  void onEvent(const FSM::Event& event) override {
    static_cast<MessageLog&>(engine()).events.push_back(event);
  }
};

// Stands in for a weapon and names the hero as the attacker.
struct Blow : zaldB2Node {
  zaldB2Node* getAttacker() override { return Play::getPlayerB2Node(); }
};

}  // namespace

// The node takes ownership of the engine, so the reference returned is good only as long as the
// node keeps it.
MessageLog& MessageLog::attachTo(zaldNode& node) {
  auto engine = std::make_unique<MessageLog>();
  MessageLog& log = *engine;
  log.root().addState(new Listener, true);
  log.onEnter();
  node.addEngine(std::move(engine));
  return log;
}

int MessageLog::count(Message message) const {
  return std::ranges::count(events, message, &FSM::Event::message);
}

void MonsterArena::meet(int monsterIdx, Vec2 offset, zald::Difficulty difficulty, Arena room) {
  zald::RegionClearResults::setDifficulty(difficulty);
  enterWith(placed(PlacedType::kEnemy, monsterIdx, kHeroSpot + offset), std::move(room));
}

void MonsterArena::meetNpc(int monsterIdx, Vec2 offset, Arena room) {
  zald::RegionClearResults::setDifficulty(zald::DIFFICULTY_NORMAL);
  enterWith(placed(PlacedType::kNpc, monsterIdx, kHeroSpot + offset), std::move(room));
}

void MonsterArena::enterWith(Placed monster, Arena room) {
  monster_ = nullptr;
  seen = {};
  room.objects.insert(room.objects.begin(), std::move(monster));
  enterArenas({room, {.coords = kNextDoor}});
  // Takes the first living node tagged ACTOR, from the bottom layer to the top one, and throws if
  // that is not a Monster.
  monster_ = &first<Monster>(gameNodeTag::ACTOR);
  roomLog_ = &MessageLog::attachTo(zone());
  hero().damagedSleepOn();
}

void MonsterArena::hit(unsigned atk, int tag) const {
  // Handed straight to onDamage, so no collision is needed; the blow's position is the hero's.
  auto* blow = makeNode<Blow>();
  blow->atk = atk;
  blow->setTag(tag);
  blow->setPosition(hero().getPosition());
  monster_->onDamage(blow);
}

void MonsterArena::swingAtIt() const {
  Bullet::fire({.projectile = kSpinSlash,
                .generator = &hero(),
                .position = monster_->getHitAreaCenter(),
                .filter = Filters::kHeroWeaponBullet,
                .tag = gameNodeTag::PLAYER_WEAPON_BULLET});
}

bool MonsterArena::slay(float maxSeconds) {
  constexpr float kPace = 0.5f;
  // Each round is one swing and up to half a second of waiting, so the default 120 seconds allow
  // 240 swings.
  for (float seconds = 0; seconds < maxSeconds; seconds += kPace) {
    swingAtIt();
    if (runUntil([this] { return monster_->isDead(); }, kPace)) return true;
  }
  return false;
}

void MonsterArena::leaveAndReturn() {
  constexpr int kTicksOfIntro = 6;
  // Both coordinates are read before the loop starts, so the second is the room he leaves, not the
  // one next door.
  for (const ZoneCoords room : {kNextDoor, zone().getCoords()}) {
    region().requestMoveNextZone(room, Zone::kStartPoint);
    hero().damagedSleepOn();
    tick(kTicksOfIntro);
  }
}

bool MonsterArena::watchUntil(const std::function<bool()>& condition, float maxSeconds) {
  Vec2 last = monster_->getPosition();
  return runUntil(
      [&] {
        // Adds up the path, not the distance from the start: 10 points out and 10 back count as
        // 20. The exchange yields the old position and stores the new one.
        seen.travelled += std::exchange(last, monster_->getPosition()).distance(monster_->getPosition());
        for (const auto& [id, frames] : monster_->getInfo().animation.animations) {
          if (monster_->isRunAni(id)) seen.animations.insert(id);
        }
        for (zaldNode* shot : tagged(gameNodeTag::ENEMY_BULLET))
          seen.projectiles.insert(static_cast<Bullet*>(shot)->getProjectileIdx());
        return condition();
      },
      maxSeconds);
}

float MonsterArena::secondsUntil(const std::function<bool()>& condition, float maxSeconds) {
  int ticks = 0;
  // Checked before the first tick, so a condition that already holds gives 0, and one met after 30
  // ticks gives 0.5.
  for (; !condition(); ++ticks) {
    if (ticks * kTick > maxSeconds) return INFINITY;
    tick();
  }
  return ticks * kTick;
}

std::vector<Bullet*> MonsterArena::shotsOf(int projectile) {
  std::vector<Bullet*> shots;
  for (zaldNode* node : tagged(gameNodeTag::ENEMY_BULLET)) {
    if (auto* shot = static_cast<Bullet*>(node); shot->getProjectileIdx() == projectile)
      shots.push_back(shot);
  }
  return shots;
}

int MonsterArena::countedDown() const {
  // The log is attached once the room has been entered, so messages from before that are not
  // counted. Three removed and one added give 2.
  return roomLog_->count(Message::ENEMY_REMOVED) - roomLog_->count(Message::ENEMY_ADDED);
}

}  // namespace test
