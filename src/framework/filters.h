/*
 * Decides which physics fixtures touch, with category bits, unions of them, and constants that
 * pair a category with a mask for each kind of body. Contact by bits needs the consent of both
 * sides, so a bit added to one mask changes nothing until the other fixture's mask answers it.
 * Different kinds of body share some categories, so check a pair through both masks and not by
 * name.
 */
#pragma once

#include <cstdint>

// What a fixture is, and what it touches. Two fixtures meet when each one's mask has a bit of the other's
// category, or when they share a group above 0.
struct Filter {
  std::uint16_t category = 0;
  std::uint16_t mask = 0;
  std::int16_t group = 0;

  constexpr bool operator==(const Filter&) const = default;
  // Compares the bits only; a shared group has no say here.
  constexpr bool accepts(const Filter& other) const {
    return (mask & other.category) && (category & other.mask);
  }
};

namespace FilterBit {

inline constexpr std::uint16_t kGroundWall = 0x0001;
inline constexpr std::uint16_t kFlyWall = 0x0002;
inline constexpr std::uint16_t kHeroAttack = 0x0004;
inline constexpr std::uint16_t kEnemyHit = 0x0008;
inline constexpr std::uint16_t kEnemyAttack = 0x0010 | 0x0020;
// A mask with just this bit still meets the whole of kEnemyAttack, since one common bit is enough.
inline constexpr std::uint16_t kEnemyAttackLow = 0x0010;
inline constexpr std::uint16_t kTrigger = 0x0040;  // Also the hit area of flying NPCs.
inline constexpr std::uint16_t kHero = 0x0080;     // Also the hit area of ground NPCs.
inline constexpr std::uint16_t kWalker = 0x0100;
inline constexpr std::uint16_t kFlyer = 0x0200;
inline constexpr std::uint16_t kMapObject = 0x0400;
inline constexpr std::uint16_t kWallLike = 0x0800;
inline constexpr std::uint16_t kSpecialBullet = 0x1000;
inline constexpr std::uint16_t kItem = 0x2000;
inline constexpr std::uint16_t kGate = 0x4000;
inline constexpr std::uint16_t kAlertSensor = 0x8000;

inline constexpr std::uint16_t kAnyWall = kGroundWall | kFlyWall;
inline constexpr std::uint16_t kAnyActor = kHero | kWalker | kFlyer;
inline constexpr std::uint16_t kStopsWalkers = kGroundWall | kMapObject | kWallLike;
inline constexpr std::uint16_t kStopsFlyers = kFlyWall | kWallLike;

}  // namespace FilterBit

// The filter of every kind of body.
namespace Filters {

using namespace FilterBit;

inline constexpr Filter kHeroBody{kHero,
                                  kStopsWalkers | kEnemyHit | kEnemyAttack | kTrigger | kGate | kAlertSensor};
// This and kItemPickup name only each other's category. Their values are also the wall bits, yet
// walls do not meet them, because no wall's mask has either bit.
inline constexpr Filter kHeroPickup{0x0001, 0x0002, 1};
inline constexpr Filter kItemPickup{0x0002, 0x0001, 1};
inline constexpr Filter kItemBody{kItem, kStopsWalkers | kFlyWall};

inline constexpr Filter kWalkerBody{kWalker, kStopsWalkers};
// Bodies jostle only when both sides ask for it: two of these meet, but one of these and a
// kWalkerBody pass through each other.
inline constexpr Filter kJostlingWalkerBody{kWalker, kStopsWalkers | kWalker | kFlyer};
inline constexpr Filter kFlyerBody{kFlyer, kStopsFlyers};
inline constexpr Filter kJostlingFlyerBody{kFlyer, kStopsFlyers | kFlyer};
inline constexpr Filter kEnemyHitArea{kEnemyHit, kHeroAttack};
// Shares the hero's category, so enemy bullets and alert areas meet it. Gates and triggers look
// for that category too, but this mask lacks their bits, so there is no contact.
inline constexpr Filter kGroundNpcHitArea{kHero, kAlertSensor | kEnemyAttack | kEnemyHit};
inline constexpr Filter kFlyingNpcHitArea{kTrigger, kHeroAttack};
inline constexpr Filter kAlertArea{kAlertSensor, kHero};

inline constexpr Filter kPlainWall{
    kAnyWall, kAnyActor | kEnemyAttackLow | kMapObject | kWallLike | kSpecialBullet | kItem};
inline constexpr Filter kLowWall{kGroundWall, kHero | kWalker | kMapObject | kWallLike | kItem};
inline constexpr Filter kHighWall{kFlyWall, kFlyer | kMapObject | kWallLike | kItem};
// Has only the ground bit as its category, so flyers and special shots, which look for kFlyWall,
// pass it although this mask names them. Items pass because their bit is removed.
inline constexpr Filter kMapBorder{kGroundWall, kPlainWall.mask & ~kItem};

inline constexpr Filter kHeroWeaponBullet{kHeroAttack, kEnemyHit | kWalker | kFlyer | kMapObject | kWallLike};
inline constexpr Filter kHeroSubWeaponBullet{kHeroAttack, kEnemyHit | kMapObject | kWallLike};
// With both attack categories it meets enemies' hit areas and the hero's body alike.
inline constexpr Filter kBombExplosion{kHeroAttack | kEnemyAttack,
                                       kEnemyHit | kHero | kMapObject | kWallLike};
inline constexpr Filter kSpecialShot{kSpecialBullet, kStopsFlyers};
inline constexpr Filter kEnemyBullet{kEnemyAttack, kHero};
// Meets plain walls through the fly bit, but passes kLowWall and kMapBorder, which have only the
// ground bit.
inline constexpr Filter kEnemyBulletStoppedByWalls{kEnemyAttack, kHero | kStopsFlyers | kMapObject};

inline constexpr Filter kGateArea{kGate, kHero};
inline constexpr Filter kTriggerArea{kTrigger, kHero};
inline constexpr Filter kDoor = kPlainWall;
// Solid for the hero and for walkers, whose masks have kMapObject. Flyers pass because theirs
// lacks it, and the hero's bullets pass because this mask leaves them out.
inline constexpr Filter kTreasureBox{kMapObject, kAnyActor | kMapObject};
inline constexpr Filter kDestructible{kMapObject, kHeroAttack | kEnemyAttack};
inline constexpr Filter kCoinBox{kMapObject, kHeroAttack};
inline constexpr Filter kDamageTrap = kEnemyBullet;
// Each category has its use: walls meet it as a map object, enemies' hit areas as a hero's attack,
// and the hero's body also as an enemy's.
inline constexpr Filter kRushTrap{kMapObject | kHeroAttack | kEnemyAttack,
                                  kAnyWall | kEnemyHit | kEnemyAttack | kHero | kMapObject};
inline constexpr Filter kBombObject{kMapObject,
                                    kAnyWall | kHeroAttack | kEnemyAttack | kAnyActor | kMapObject};
inline constexpr Filter kAnimatedObject{kMapObject,
                                        kHeroAttack | kEnemyAttack | kAnyActor | kMapObject | kItem};
inline constexpr Filter kStaticObject{kAnyWall, kAnyActor | kEnemyAttackLow | kMapObject | kWallLike};

}  // namespace Filters
