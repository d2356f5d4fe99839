#include "enemies/manager.h"

#include "behaviour/reaction_states.h"
#include "bosses/mother_golem.h"
#include "enemies/behaviour_id.h"
#include "enemies/enemy.h"
#include "enemies/npc.h"
#include "enemies/zombie.h"

namespace AI {

using namespace BehaviourId;

FSM::EnginePtr Manager::create(Enemy& owner, int id) {
  switch (id) {
    case kZombie: return Actor::zombie::create(owner);
    case kMotherGolem: return Actor::motherGolem::create(owner);
    case kDamagedKnockback: return Actor::damagedKnockback::create(owner);
    default: return nullptr;
  }
}

FSM::EnginePtr Manager::createForNPC([[maybe_unused]] NPC& owner, int id) {
  switch (id) {
    default: return nullptr;
  }
}

}  // namespace AI
