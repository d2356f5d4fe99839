#pragma once

#include "bosses/boss_states.h"
#include "enemies/jelly.h"

// What the star king and its small stars share.
namespace AI::Actor::NS_StarOfAgly {

// The life of a star. Its view is only a ball; the points that spin around it, its eyes and its face are
// effects hung on that.
class SpinningPhase : public MonsterPackage {
 public:
  void onEnter() override;
  void update(float dt) override;

 protected:
  // Hangs the parts on the view, once, and gives the one that spins.
  virtual zald::Effect* decorate() = 0;

  // Null without a parent, or when the effect is unknown.
  static zald::Effect* addPart(Node* parent, EffectId id, Vec2 position);
  // Gives the eye's iris.
  static zald::Effect* addEye(Node* parent, Vec2 position);

 private:
  bool isDecorated_ = false;
  zald::Effect* core_ = nullptr;
  float spinTime_ = 0;
};

// An action during which the star is squashed and stretched.
class JellyAction : public TimedBossAction {
 public:
  void onEnter() override;
  void onExit() override;

 protected:
  // Where a seed can start: at the star, or beside it if it is over a wall.
  std::optional<Vec2> findSeedStart() const;
  void throwSeed(Vec2 from, Vec2 direction, const Filter& filter = Filters::kSpecialShot) const;

  Jelly jelly_;
};

}  // namespace AI::Actor::NS_StarOfAgly
