/*
 * Maps a behaviour id to the factory of the engine that carries it out, with one switch for
 * enemies and another for NPCs. Each case passes the owner to a static factory and hands the new
 * engine straight to the caller, so nothing is kept here between calls. The two switches share no
 * id: one that belongs to an NPC gives null when asked for an enemy, and the other way round. A
 * new behaviour therefore needs a case in the switch for its kind of owner, or it ends up as null
 * like an unknown id.
 */
#include "enemies/manager.h"

#include "behaviour/reaction_states.h"
#include "bosses/hannibal/hannibal.h"
#include "bosses/hannibal/hannibal2.h"
#include "bosses/hannibal/hannibal_king.h"
#include "bosses/hungry_eyes/body.h"
#include "bosses/hungry_eyes/head.h"
#include "bosses/meditator/meditator.h"
#include "bosses/meditator/meditator_ex.h"
#include "bosses/mother_golem.h"
#include "bosses/slime_kings/bat_king.h"
#include "bosses/slime_kings/black_king.h"
#include "bosses/star_of_agly/king.h"
#include "bosses/star_of_agly/small_stars.h"
#include "enemies/behaviour_id.h"
#include "enemies/crystal_golem.h"
#include "enemies/cube_golem.h"
#include "enemies/dead_eye.h"
#include "enemies/enemy.h"
#include "enemies/evil_eye.h"
#include "enemies/fly.h"
#include "enemies/fly_bomb.h"
#include "enemies/fly_red.h"
#include "enemies/following_ship.h"
#include "enemies/guard.h"
#include "enemies/hand_of_under.h"
#include "enemies/lab_assistant.h"
#include "enemies/lab_chief.h"
#include "enemies/npc.h"
#include "enemies/shooting_ship.h"
#include "enemies/shop_master.h"
#include "enemies/silent_walker.h"
#include "enemies/slime_blind.h"
#include "enemies/slime_rush.h"
#include "enemies/soldier.h"
#include "enemies/soldier_captain.h"
#include "enemies/soldier_magician.h"
#include "enemies/spider.h"
#include "enemies/turret.h"
#include "enemies/zombie.h"

namespace AI {

using namespace BehaviourId;

// The order of the cases has no meaning, but the ids must all differ, since two cases with the
// same value do not compile.
FSM::EnginePtr Manager::create(Enemy& owner, int id) {
  switch (id) {
    case kShip01: return ship01::create(owner);
    case kShip02: return ship02::create(owner);
    case kSoldier: return Actor::soldier::create(owner);
    case kSoldierMagician: return Actor::soldierMagician::create(owner);
    case kSoldierCaptain: return Actor::soldierCaptain::create(owner);
    case kShopMaster: return Actor::shopMaster::create(owner);
    case kGuard: return guardA::create(owner);
    case kSlimeBlind: return Actor::slimeBlind::create(owner);
    case kSlimeRush: return Actor::slimeRush::create(owner);
    case kTurretOfBullet: return Actor::turretOfBullet::create(owner);
    case kTurretOfBullet2: return Actor::turretOfBullet2::create(owner);
    // Some creatures are split over several ids, here one engine for moving and one for attacking.
    // A call gives a single engine, so an owner that is to do both needs a call for each id.
    case kHannibalMove: return Actor::hannibal::createMoveEngine(owner);
    case kHannibalAttack: return Actor::hannibal::createAttackEngine(owner);
    case kHannibal2: return Actor::hannibal2::create(owner);
    case kHannibalKingMove: return Actor::hannibalKing::create_MoveEngine(owner);
    case kHannibalKingAttack: return Actor::hannibalKing::create_AttackEngine(owner);
    case kZombie: return Actor::zombie::create(owner);
    case kSpider: return Actor::spider::create(owner);
    case kSilentWalker: return Actor::silentWalker::create(owner);
    case kMotherGolem: return Actor::motherGolem::create(owner);
    case kMeditator: return Actor::meditator::create(owner);
    case kMeditatorEx: return Actor::meditatorEx::create(owner);
    case kSlimeOfBlackKing: return Actor::slimeOfBlackKing::create(owner);
    case kSlimeOfBatKing: return Actor::slimeOfBatKing::create(owner);
    case kCrystalGolemMove: return crystalGolem::createMoveEngine(owner);
    case kCrystalGolemAttack: return crystalGolem::createAttackEngine(owner);
    case kCubeGolem: return Actor::cubeGolem::create(owner);
    case kHandOfUnder: return Actor::handOfUnder::create(owner);
    case kFly: return Actor::fly::create(owner);
    case kFlyRed: return Actor::flyRed::create(owner);
    case kFlyBomb: return Actor::flyBomb::create(owner);
    case kDeadEyeMove: return Actor::deadEye::create_Move(owner);
    // The attack engine comes from the plain create(), although the one for moving has a name of
    // its own, so go by the id and not by the factory's name when pairing the two.
    case kDeadEyeAttack: return Actor::deadEye::create(owner);
    case kEvilEyeMove: return Actor::evilEye::createMoveEngine(owner);
    case kEvilEyeAttack: return Actor::evilEye::createAttackEngine(owner);
    case kHungryEyes: return Actor::hungryEyes::create(owner);
    case kHungryEyesBody: return Actor::hungryEyesBody::create(owner);
    case kStarOfAglyKingMove: return Actor::starOfAglyKing::create_Move(owner);
    case kStarOfAglyKingMove2: return Actor::starOfAglyKing::create_Move2(owner);
    case kStarOfAglyKingBattle: return Actor::starOfAglyKing::create_Battle(owner);
    case kStarOfAglyBattle: return Actor::starOfAgly::create_Battle(owner);
    case kStarOfAgly2Battle: return Actor::starOfAgly2::create_Battle(owner);
    case kDamagedKnockback: return Actor::damagedKnockback::create(owner);
    // Nothing is reported here, so it is up to the caller to notice the null.
    default: return nullptr;
  }
}

FSM::EnginePtr Manager::createForNPC(NPC& owner, int id) {
  switch (id) {
    // Two creatures of the enemies' switch also appear here, under ids of their own and with other
    // factories. The king has separate engines for moving and attacking above, but a single one
    // here.
    case kSlimeOfEnding: return Actor::slimeBlind::create_forEnding(owner);
    case kHannibalKingOfEnding: return Actor::hannibalKing::create_forEnding(owner);
    case kLabChief: return NPCAI::labChief::create(owner);
    case kLabChiefA: return NPCAI::labChief_A::create(owner);
    default: return nullptr;
  }
}

}  // namespace AI
