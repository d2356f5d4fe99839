/*
 * Gives each key text a named constant, so that code storing a value and code reading it can share
 * one spelling, and a mistyped name fails to compile where a mistyped literal would not. The
 * constants are inline, so all sources that include them share one array per key. Nothing here
 * ties a key to the type of its value.
 */
#pragma once

// The blackboard keys, in alphabetical order.
namespace Key {

// These are arrays, so == between two of them compares addresses; compare the text instead.
inline constexpr char kAlreadyDamaged[] = "alreadyDamaged";
inline constexpr char kAlreadyOpen[] = "alreadyOpen";
inline constexpr char kAlreadyRun[] = "alreadyRun";
inline constexpr char kArg[] = "arg";
inline constexpr char kAttackTarget[] = "attackTarget";
inline constexpr char kBackPartsName[] = "backPartsName";
inline constexpr char kBackPartsNode[] = "backPartsNode";
inline constexpr char kBoundary[] = "boundary";
inline constexpr char kCategoryBit[] = "categoryBit";
inline constexpr char kChief1[] = "chief1";
inline constexpr char kCount[] = "count";
// The e in the middle is part of the key. A new spelling has to reach every place that writes the
// text out itself.
inline constexpr char kCustomePath[] = "customePath";
inline constexpr char kDir[] = "dir";
inline constexpr char kDistance[] = "distance";
inline constexpr char kDone[] = "done";
inline constexpr char kDoorSleepDone[] = "doorSleepDone";
// The order ignores case, which is why this follows doorSleepDone: o sorts before r.
inline constexpr char kDoReset[] = "doReset";
inline constexpr char kDropZoneClearItem[] = "dropZoneClearItem";
inline constexpr char kEffect[] = "effect";
// Both letters are capitals in the text, though not in the constant's name.
inline constexpr char kEx[] = "EX";
inline constexpr char kExitType[] = "exitType";
inline constexpr char kFadeType[] = "fadeType";
// Starts with a capital, as RegionAlias does, unlike the camel-case keys around it.
inline constexpr char kFirstZoneAlert[] = "FirstZoneAlert";
inline constexpr char kFollow[] = "follow";
inline constexpr char kFrontPartsName[] = "frontPartsName";
inline constexpr char kFrontPartsNode[] = "frontPartsNode";
inline constexpr char kGenerator[] = "generator";
inline constexpr char kHungryEyes[] = "hungryEyes";
inline constexpr char kIsDone[] = "isDone";
inline constexpr char kLastSkillDir[] = "lastSkillDir";
inline constexpr char kLv001_1009[] = "lv001_1009";
inline constexpr char kMoveDir[] = "moveDir";
inline constexpr char kMoveDistance[] = "moveDistance";
inline constexpr char kMoveSpeed[] = "moveSpeed";
inline constexpr char kMoveToPositionValue[] = "moveToPositionValue";
inline constexpr char kMoveType[] = "moveType";
inline constexpr char kNeedTeleportEffect[] = "needTeleportEffect";
inline constexpr char kNextRegion[] = "nextRegion";
inline constexpr char kNextZone[] = "nextZone";
inline constexpr char kOffset[] = "offset";
inline constexpr char kOffsetToParent[] = "offsetToParent";
inline constexpr char kPartsNames[] = "partsNames";
inline constexpr char kPos[] = "pos";
inline constexpr char kRegionAlias[] = "RegionAlias";
inline constexpr char kShake[] = "shake";
inline constexpr char kSpd[] = "spd";
// The p is small here, in contrast to targetPos and tracePos.
inline constexpr char kStartpos[] = "startpos";
inline constexpr char kSummonDelay[] = "summonDelay";
inline constexpr char kSummonLimit[] = "summonLimit";
inline constexpr char kTarget[] = "target";
// A different key from targetPosition below, just as tracePos differs from tracePosition; the
// short form is no alias of the long one.
inline constexpr char kTargetPos[] = "targetPos";
inline constexpr char kTargetPosition[] = "targetPosition";
inline constexpr char kTracePath[] = "tracePath";
inline constexpr char kTracePos[] = "tracePos";
inline constexpr char kTracePosition[] = "tracePosition";
inline constexpr char kTraceTimeLimit[] = "traceTimeLimit";
inline constexpr char kUseAStar[] = "useAStar";
inline constexpr char kUseBoundary[] = "useBoundary";
inline constexpr char kUsePath[] = "usePath";
inline constexpr char kZ1010[] = "z1010";
inline constexpr char kZoneClear[] = "zoneClear";

}  // namespace Key
