/*
 * Ties an engine to its monster. The unchecked cast in owner() holds because the constructor
 * accepts nothing but a Monster.
 */
#include "enemies/monster_engine.h"

#include "enemies/monster.h"
#include "save/region_clear_results.h"

namespace AI {

MonsterEngine::MonsterEngine(Monster& owner) : Engine(&owner) {
  blackboard().addNodeValue(Key::kAttackTarget, nullptr);
}

Monster& MonsterEngine::owner() const { return static_cast<Monster&>(*getOwner()); }

bool isEasy() { return zald::RegionClearResults::getDifficulty() == zald::DIFFICULTY_EASY; }

}  // namespace AI
