#pragma once

#include <set>

#include "enemies/enemy.h"
#include "save/difficulty.h"
#include "support/played_game.h"

class Bullet;

namespace test {

// The messages that a node has been sent since it was given this engine.
class MessageLog : public FSM::Engine {
 public:
  static MessageLog& attachTo(zaldNode& node);

  int count(Message message) const;

  std::vector<FSM::Event> events;
};

// What a monster has been seen to do.
struct Sightings {
  std::set<zald::ani::eIdx> animations;
  std::set<int> projectiles;
  // In points, over all its ways.
  float travelled = 0;
};

// One monster in an arena, with a hero who stands still and cannot be hurt, and an empty room next door.
class MonsterArena : public PlayedGame {
 public:
  static constexpr Vec2 kHeroSpot{320, 240};

  using PlayedGame::PlayedGame;

  // Starts a new run with the monster at this offset from the hero, and with whatever else the room holds.
  void meet(int monsterIdx, Vec2 offset, zald::Difficulty difficulty = zald::DIFFICULTY_NORMAL,
            Arena room = {});
  void meetNpc(int monsterIdx, Vec2 offset, Arena room = {});

  Monster& monster() const { return *monster_; }
  Enemy& enemy() const { return dynamic_cast<Enemy&>(*monster_); }
  float speed() const { return monster_->getLinearVelocity().length(); }
  float distanceToHero() const { return monster_->getPosition().distance(hero().getPosition()); }
  // As its sensor, or a script, would.
  void alert() const { monster_->send(Message::TARGET_FOUND, Play::getPlayerNode()); }

  // The hero hits it this instant, whatever is in the way.
  void hit(unsigned atk, int tag = gameNodeTag::PLAYER_BULLET) const;
  // A blow of the hero's sword lands where it is, and has to find its hit area.
  void swingAtIt() const;
  // Swings twice a second until it is out of hit points; false when the time runs out first.
  bool slay(float maxSeconds = 120);

  // Takes the hero next door for a moment, and lets the room start up again on his return.
  void leaveAndReturn();
  // Ticks, and adds to `seen`, until the condition holds; false when the time runs out first.
  bool watchUntil(const std::function<bool()>& condition, float maxSeconds);
  // The seconds until the condition holds, or infinity.
  float secondsUntil(const std::function<bool()>& condition, float maxSeconds = 20);

  // The enemy bullets in the room that are of this projectile.
  static std::vector<Bullet*> shotsOf(int projectile);
  // How often the room has been told that an enemy is gone, less how often that one has come.
  int countedDown() const;

  Sightings seen;

 private:
  void enterWith(Placed monster, Arena room);

  RefPtr<Monster> monster_;
  MessageLog* roomLog_ = nullptr;
};

}  // namespace test
