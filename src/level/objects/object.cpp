/*
 * Builds the furniture of a room from table records, where the record's type decides the tag, the
 * fixtures and the behaviour. Creation loads the picture first, then applies what the type means
 * to the physics world, builds the body and adds the behaviour engine. A hit costs a hit point
 * where the type loses them, and is then passed to the engine as a DAMAGED message, during which
 * the behaviour may give the point back. A new type needs its own case in both large switches, or
 * it ends up with no fixtures and no engine.
 */
#include "level/objects/object.h"

#include "framework/body_builder.h"
#include "framework/effect.h"
#include "framework/game_object_manager.h"
#include "framework/sound.h"
#include "level/objects/decoration.h"
#include "level/objects/doors.h"
#include "level/objects/spawners.h"
#include "level/objects/traps.h"
#include "level/objects/treasure_boxes.h"
#include "level/objects/triggers.h"
#include "player/items/bomb.h"
#include "tables/drop_table.h"

using enum common::objectInfo::TYPE;

namespace zald {
namespace {

bool hasArea(const Rect& rect) { return rect.size.width > 0 && rect.size.height > 0; }

}  // namespace

// What a kind of object is to the physics world.
struct Object::Kind {
  int tag = gameNodeTag::OBJECT;
  // A fixture without a filter is not built.
  std::optional<Filter> body;
  // Built as a sensor over the record's hitRect, while "body" becomes a solid box over its
  // bodyRect.
  std::optional<Filter> hit;
  float density = 0;
  bool isDynamic = false;
  // Makes the physics body a bullet and has create() read the attack strength from the record.
  bool isTrap = false;
  // Entering the scene leaves the body as it is: the behaviour switches it.
  bool switchesOwnBody = false;
};

Object::Kind Object::kindOf(common::objectInfo::TYPE type) {
  using namespace gameNodeTag;
  constexpr Filter kInert{};
  // It is pushed about as it opens, so walls must stop it.
  constexpr Filter kLooseBox{FilterBit::kMapObject, Filters::kTreasureBox.mask | FilterBit::kAnyWall};
  // Doors differ here in their tag alone. An active body is what shuts a door, so switching it
  // must be left to the door's engine.
  const auto door = [](int tag) { return Kind{.tag = tag, .body = Filters::kDoor, .switchesOwnBody = true}; };

  switch (type) {
    case kDestructible: return {.body = Filters::kTreasureBox, .hit = Filters::kDestructible};
    case kTouchBox: return {.body = kLooseBox, .hit = Filters::kDestructible, .density = 0.1f};
    case kIndestructibleBox:
    case kDestructibleBox:
    case kTorchBox:
      return {.tag = TREASURE_BOX, .body = Filters::kTreasureBox, .hit = Filters::kDestructible};
    case kCoinBox: return {.tag = TREASURE_BOX, .body = kInert, .hit = Filters::kCoinBox};

    case kDamageArea:
    case kSleepAttackTrap: return {.hit = Filters::kDamageTrap, .isTrap = true};
    case kDamageBlock: return {.body = Filters::kAnimatedObject, .hit = Filters::kDamageTrap, .isTrap = true};
    // The one trap with a dynamic body, because its engine moves it by velocity; the others stay
    // where they were placed.
    case kRushTrap: return {.body = kInert, .hit = Filters::kRushTrap, .isDynamic = true, .isTrap = true};

    case kZoneClearDoor: return door(DOOR_ZONE_CLEAR);
    case kKeyDoor: return door(DOOR_KEY);
    case kCloseOnlyDoor: return door(DOOR_ONLY_CLOSE);
    case kEventOpenDoor: return door(DOOR_EVENT_OPEN);
    case kEventCloseDoor: return door(DOOR_EVENT_CLOSE);
    case kProgressFlagDoor: return door(DOOR_GAME_FLAG);
    case kRegionFlagDoor: return door(DOOR_REGION_FLAG);

    case kRegionFlagTrigger:
    case kSendEventTrigger:
    case kShopSpot:
      return {.tag = TRIGGER, .body = kInert, .hit = Filters::kTriggerArea, .switchesOwnBody = true};
    case kFlagViewer: return {.body = kInert, .hit = kInert};

    case kTriggeredMonsterSpawner:
    case kDelayedMonsterSpawner:
    case kTriggeredObjectSpawner: return {.tag = SPAWNER, .body = kInert, .hit = kInert};

    case kAnimatedBlock: return {.body = Filters::kAnimatedObject, .hit = kInert};
    case kStaticBlock: return {.body = Filters::kStaticObject, .hit = kInert};
    case kBomb:
      return {.body = Filters::kBombObject,
              .hit = kInert,
              .density = 0.4f,
              .isDynamic = true,
              .switchesOwnBody = true};
    // Types without a case, such as kEffectDecoration and kGuideDecoration, get no body, whatever
    // rectangles their record holds.
    default: return {};
  }
}

}  // namespace zald

// The behaviours of the traps, switches, the bomb and the guide, which other files build.
namespace ObjectAI {
// Each of these names is a reference to the function itself, so createEngine() calls it with the
// function's own signature.
constexpr auto& create_unbreakable_sleep_attack_repeat =
    TrapAI::TrapEngine::create_unbreakable_sleep_attack_repeat;
constexpr auto& create_rush_4way = TrapAI::TrapEngine::create_rush_4way;
constexpr auto& createRegionTrigger_SetupGlobalFlag = AI::TriggerEngine::createRegionTrigger_SetupGlobalFlag;
constexpr auto& createZoneTrigger_SendEventToTargetName =
    AI::TriggerEngine::createZoneTrigger_SendEventToTargetName;
constexpr auto& create_gameShopTrigger = AI::TriggerEngine::create_gameShopTrigger;
constexpr auto& create_globalFlagViewer = AI::TriggerEngine::create_globalFlagViewer;
constexpr auto& create_SubWeapon_Bomb = AI::SubweaponObjectEngine::create;
constexpr auto& create_Decoration_for_PlayerGuide = AI::DecorationEngine::create_Decoration_for_PlayerGuide;
}  // namespace ObjectAI

namespace zald {
namespace {

// Gives null for types without a behaviour, such as kAnimatedBlock and kStaticBlock; create()
// hands even that to addEngine().
FSM::EnginePtr createEngine(Object& object, const Properties& properties) {
  using namespace AI;
  using TrapAI::TrapEngine::trap_unbreakable_alwaysDamage;

  switch (object.getInfo().type) {
    case kDestructible:
    case kDestructibleBox: return TreasureBoxEngine::create_DestroyPossible(object);
    case kTouchBox: return TreasureBoxEngine::create_OpenWhenContactBody_andDestroy(object);
    case kIndestructibleBox: return TreasureBoxEngine::create_DestroyImpossible(object);
    case kCoinBox: return TreasureBoxEngine::create_CoinBox(object);
    case kTorchBox: return TreasureBoxEngine::create_Exception_Torch(object);

    case kDamageArea:
    case kDamageBlock: return trap_unbreakable_alwaysDamage::create(object);
    case kSleepAttackTrap: return ObjectAI::create_unbreakable_sleep_attack_repeat(object, properties);
    case kRushTrap: return ObjectAI::create_rush_4way(object);

    case kZoneClearDoor: return DoorEngine::create_AutoClose_ZoneClearOpen(object);
    case kKeyDoor: return DoorEngine::create_OpenWithKey(object);
    case kCloseOnlyDoor: return DoorEngine::create_OnlyClose(object);
    case kEventOpenDoor: return DoorEngine::createForCloseStartAndEventOpen(object, properties);
    case kEventCloseDoor: return DoorEngine::createForOpenStartAndEventClose(object, properties);
    case kProgressFlagDoor: return DoorEngine::create_CloseStartAndGameFlagOpen(object, properties);
    case kRegionFlagDoor: return DoorEngine::create_DoorSetupWithRegionFlag(object, properties);

    case kRegionFlagTrigger: return ObjectAI::createRegionTrigger_SetupGlobalFlag(object);
    case kSendEventTrigger: return ObjectAI::createZoneTrigger_SendEventToTargetName(object, properties);
    case kShopSpot: return ObjectAI::create_gameShopTrigger(object, properties);
    case kFlagViewer: return ObjectAI::create_globalFlagViewer(object);

    case kTriggeredMonsterSpawner:
      return SpawnEngine::createForMonsterSpawnWithTriggerEvent(object, properties);
    case kDelayedMonsterSpawner: return SpawnEngine::createForSpawnMonstersWithDelaytime(object, properties);
    case kTriggeredObjectSpawner:
      return SpawnEngine::createForObjectSpawnWithTriggerEvent(object, properties);

    case kBomb: return ObjectAI::create_SubWeapon_Bomb(object);
    case kGuideDecoration: return ObjectAI::create_Decoration_for_PlayerGuide(object, properties);
    default: return nullptr;
  }
}

}  // namespace

// The hit points are read through info_, since the parameter has been moved from by then. This
// works because info_ is declared before hp_ and members are initialised in that order.
Object::Object(std::shared_ptr<const common::objectInfo> info)
    : info_(std::move(info)), hp_(info_->data["hp"].asInt()) {}

Object* Object::create(Vec2 mapPosition, const MapObject& placed) {
  return create(mapPosition + placed.getPosition(), placed.getInt("idx"), placed);
}

Object* Object::create(Vec2 position, int objectIdx, const Properties& properties) {
  const auto info = common::objectInfoTable::get(objectIdx);
  if (!info) return nullptr;
  auto* object = makeNode<Object>(info);
  if (!object->load(object, info->animation, false)) return nullptr;

  const Kind kind = kindOf(info->type);
  object->setPosition(position);
  object->setTag(kind.tag);
  object->setName(properties.getText("alias"));
  object->generateItemIdxs(properties);
  // Doors, triggers and the bomb keep the state their engine gave the body; for the rest, entering
  // the scene switches it on.
  object->activateOnEnter = !kind.switchesOwnBody;
  if (kind.isTrap) object->atk = info->data["atk"].asInt();
  object->initPhysics(kind);

  object->addEngine(createEngine(*object, properties));
  // The rushing trap runs two engines side by side: the one above moves it and this one hurts
  // whoever it touches. They do not overwrite each other's contact callbacks, because the mover
  // uses the second callback slot and the hurting state the first.
  if (info->type == kRushTrap)
    object->addEngine(TrapAI::TrapEngine::trap_unbreakable_alwaysDamage::create(*object));
  if (info->type == kEffectDecoration) object->addCustomEffect();
  if (info->type == kAnimatedBlock) object->runAniRepeat(ani::kIdle);
  return object;
}

// Fills the list of drops once, at creation. The "item" set on the map is added after the
// generated ones, and counts only if the record has a "dropGrade"; without that the list stays
// empty.
void Object::generateItemIdxs(const Properties& properties) {
  using Generator = common::DropContentsGeneratorForTreasureBox;

  const Json& data = info_->data;
  if (!data.has("dropGrade")) return;
  Generator::generateIndexes(items_, data["dropGrade"].asEnum<Generator::TreasureBoxGrade>(), data);
  if (properties.has("item")) items_.push_back(properties.getInt("item"));
}

void Object::initPhysics(const Kind& kind) {
  const Rect& bodyRect = info_->bodyRect;
  const Rect& hitRect = info_->hitRect;
  // A fixture needs both a filter from the type and an area from the record. A door whose bodyRect
  // has no width, for example, gets no solid box, and when the hit fixture is lacking too, no body
  // is built at all.
  const bool isSolid = kind.body && hasArea(bodyRect);
  const bool senses = kind.hit && hasArea(hitRect);
  if (!isSolid && !senses) return;

  BodyBuilder body(*this, {.type = kind.isDynamic ? b2_dynamicBody : b2_staticBody, .bullet = kind.isTrap});
  if (isSolid) body.box(bodyRect.origin, bodyRect.size, {.filter = *kind.body, .density = kind.density});
  if (senses)
    body.box(hitRect.origin, hitRect.size, {.filter = *kind.hit, .sensor = true, .density = kind.density});
}

Effect* Object::addCustomEffect() {
  const Json custom = info_->data["custom"];
  if (!custom.has("effect")) return nullptr;
  // The "custom" entry serves twice: it holds the position of the effect on the view as well as
  // the effect's number.
  Effect* effect = Effect::create(custom.asVec2(), custom["effect"].asEnum<EffectId>());
  getView()->addChild(effect);
  return effect;
}

// For the types listed here a hit is still heard, shown and sent to the engine, but hp_ never
// changes, so they can be hit without end.
bool Object::losesHitPoints() const {
  switch (info_->type) {
    case kTouchBox:
    case kIndestructibleBox:
    case kDamageBlock:
    case kAnimatedBlock:
    case kBomb: return false;
    default: return true;
  }
}

void Object::onDamage(zaldB2Node* attacker) {
  if (!attacker) return;
  if (losesHitPoints()) {
    // An object with 2 hit points answers two hits, the second of which leaves it at 0. Later ones
    // end here, without sound, spark or message.
    if (hp_ <= 0) return;
    --hp_;
  }
  playFX(Sound::fx_Damaged_01);
  showHitSpark(*attacker);
  // Sent after the hit point is taken, so the engine sees the remaining count and can undo the
  // loss with refuseHit().
  send(Message::DAMAGED, attacker->getAttacker(), attacker->getTag());
}

// Meant to be called once for a hit, while DAMAGED is being handled. With 1 hit point left,
// onDamage() takes it to 0 and this puts it back to 1, so the next hit is answered too. There is
// no upper limit, so a call without a hit would add a point.
void Object::refuseHit() {
  if (losesHitPoints()) ++hp_;
}

// Places the spark on the line from the object's position to the attacker, one full area width
// away. With a hit area 20 wide and the attacker straight to the right, it appears 20 to the
// right. The body area stands in when there is no hit area.
void Object::showHitSpark(const zaldB2Node& attacker) const {
  const float reach = (hasArea(info_->hitRect) ? info_->hitRect : info_->bodyRect).size.width;
  const Vec2 towardsAttacker = (attacker.getBodyAreaCenter() - getPosition()).normalized();
  Play::addChildToPlayLayer(Effect::create(getPosition() + towardsAttacker * reach, EffectId::kHitSpark),
                            common::playLayerIdx::kTop);
}

void Object::onEnter() {
  zaldB2Node::onEnter();
  scheduleUpdate();
  // Leaving the zone stopped the loop along with every other action of the room.
  if (info_->type == kAnimatedBlock && wasRunBefore_) runAniRepeat(ani::kIdle);
  // The first entry needs no restart, as create() has already started the loop; this makes every
  // later entry restart it.
  wasRunBefore_ = true;
}

void Object::onExit() {
  unscheduleUpdate();
  zaldB2Node::onExit();
}

}  // namespace zald
