/*
 * Finds living monsters by index among the actor-tagged nodes, puts one down on a guide point, and
 * measures how long a walker has hardly moved.
 */
#include "level/scripts/directions.h"

#include "enemies/monster.h"
#include "framework/game_object_manager.h"
#include "level/play_layer.h"

namespace AI::ZoneAI {

Cast castOf(const std::vector<int>& monsterIndices) {
  Cast cast;
  for (const int idx : monsterIndices) {
    for (zaldB2Node* node : PlayLayer::withTags({gameNodeTag::ACTOR})) {
      auto* actor = dynamic_cast<Monster*>(node);
      if (actor && !actor->isDead() && actor->getInfo().idx == idx) cast.emplace_back(actor);
    }
  }
  return cast;
}

Cast troops() { return castOf({Role::kSoldier, Role::kMagician}); }

RefPtr<Monster> captain() {
  const Cast captains = castOf({Role::kCaptain});
  return captains.empty() ? RefPtr<Monster>() : captains.front();
}

void enterAt(Monster& actor, int guidePoint, int chain) {
  actor.setB2Position(Play::getGuideInfo(guidePoint));
  // His walk is measured from his node, which would follow the body only after the next step.
  actor.setPosition(Play::getGuideInfo(guidePoint));
  actor.send(Message::FOLLOW_GUIDE, chain);
}

bool Standstill::isOver(Vec2 position, float dt) {
  constexpr float kPatienceSeconds = 0.5f;
  constexpr float kLeastStride = 0.01f;

  // The first call has nothing to compare with and only records the position. After that a move of
  // more than 0.01 sets the clock back to zero, so with dt at 0.25 two still updates in a row are
  // enough.
  if (last_) seconds_ = position.distance(*last_) > kLeastStride ? 0 : seconds_ + dt;
  last_ = position;
  return seconds_ >= kPatienceSeconds;
}

}  // namespace AI::ZoneAI
