#include "enemies/manager.h"

#include "behaviour/reaction_states.h"
#include "bosses/mother_golem.h"
#include "enemies/behaviour_id.h"
#include "enemies/enemy.h"
#include "enemies/following_ship.h"
#include "enemies/guard.h"
#include "enemies/lab_assistant.h"
#include "enemies/lab_chief.h"
#include "enemies/npc.h"
#include "enemies/shooting_ship.h"
#include "enemies/shop_master.h"
#include "enemies/soldier.h"
#include "enemies/soldier_captain.h"
#include "enemies/soldier_magician.h"
#include "enemies/zombie.h"

namespace AI {

using namespace BehaviourId;

FSM::EnginePtr Manager::create(Enemy& owner, int id) {
  switch (id) {
    case kShip01: return ship01::create(owner);
    case kShip02: return ship02::create(owner);
    case kSoldier: return Actor::soldier::create(owner);
    case kSoldierMagician: return Actor::soldierMagician::create(owner);
    case kSoldierCaptain: return Actor::soldierCaptain::create(owner);
    case kShopMaster: return Actor::shopMaster::create(owner);
    case kGuard: return guardA::create(owner);
    case kZombie: return Actor::zombie::create(owner);
    case kMotherGolem: return Actor::motherGolem::create(owner);
    case kDamagedKnockback: return Actor::damagedKnockback::create(owner);
    default: return nullptr;
  }
}

FSM::EnginePtr Manager::createForNPC(NPC& owner, int id) {
  switch (id) {
    case kLabChief: return NPCAI::labChief::create(owner);
    case kLabChiefA: return NPCAI::labChief_A::create(owner);
    default: return nullptr;
  }
}

}  // namespace AI
