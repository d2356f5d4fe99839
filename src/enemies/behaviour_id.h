/*
 * Numbers the behaviours that a monster record can ask for. Enemy::create hands each listed id to
 * AI::Manager::create and adds the engine it gets, so one monster can run several, such as one to
 * move and one to attack.
 */
#pragma once

// The ids in a monster record's "ai" list.
namespace BehaviourId {

// The values are written out and leave gaps because records refer to them by number; renumbering
// one would change what existing records ask for.
enum : int {
  kShip01 = 100,
  kShip02 = 101,
  kSoldier = 102,
  kSoldierMagician = 103,
  kSoldierCaptain = 104,
  kGuard = 200,
  kCrystalGolemMove = 300,
  kCrystalGolemAttack = 301,
  kCubeGolem = 303,
  kMotherGolem = 304,
  kSlimeBlind = 401,
  kSlimeRush = 402,
  kSlimeOfBlackKing = 403,
  kSlimeOfBatKing = 411,
  kHandOfUnder = 501,
  kFly = 601,
  kFlyRed = 602,
  kFlyBomb = 603,
  kTurretOfBullet = 701,
  kTurretOfBullet2 = 702,
  kHannibalMove = 801,
  kHannibalAttack = 802,
  kHannibal2 = 803,
  kHannibalKingMove = 809,
  kHannibalKingAttack = 810,
  kZombie = 901,
  kSpider = 1001,
  kShopMaster = 1101,
  kDeadEyeMove = 1201,
  kDeadEyeAttack = 1202,
  kEvilEyeMove = 1203,
  kEvilEyeAttack = 1204,
  kHungryEyes = 1211,
  kHungryEyesBody = 1212,
  kStarOfAglyKingMove = 1301,
  kStarOfAglyKingBattle = 1302,
  kStarOfAglyBattle = 1303,
  kStarOfAgly2Battle = 1304,
  kStarOfAglyKingMove2 = 1305,
  kSilentWalker = 1401,
  kMeditator = 1501,
  kMeditatorEx = 1502,
  kDamagedKnockback = 100000,

  // For NPCs.
  kLabChief = 2001,
  kLabChiefA = 2011,
  kSlimeOfEnding = 2021,
  kHannibalKingOfEnding = 2031,
};

}  // namespace BehaviourId
