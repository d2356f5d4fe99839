/*
 * Supplies the creation steps and effects that enemies and NPCs share. The constructor picks the
 * stat row for the difficulty of that moment and keeps it, so a later change of difficulty does
 * not reach a monster that already exists. createFromRecord() checks hasStatRow() before it
 * constructs anything.
 */
#include "enemies/monster.h"

#include "behaviour/reaction_states.h"
#include "framework/effect.h"
#include "framework/game_object_manager.h"
#include "framework/sensor_with_circle.h"
#include "platform/properties.h"
#include "save/region_clear_results.h"

Monster::Monster(const std::shared_ptr<const common::monsterInfo>& info)
    : Actor(info), stat(info->getStat(zald::RegionClearResults::getDifficulty())) {
  setTag(gameNodeTag::ACTOR);
}

// A difficulty other than the two has the all-zero row, which will do.
bool Monster::hasStatRow(const common::monsterInfo& info) {
  const int difficulty = zald::RegionClearResults::getDifficulty();
  const bool isColumn = difficulty == zald::DIFFICULTY_EASY || difficulty == zald::DIFFICULTY_NORMAL;
  // The row is looked up only if the difficulty is one of the two columns; the order of the test
  // keeps any other value from being used as an index.
  return !isColumn || info.stats[difficulty] != common::monsterStatInfoTable::get_Empty();
}

Vec2 Monster::placeOnMap(Vec2 origin, const Properties& properties) {
  return origin + Vec2{properties.getFloat("x"), properties.getFloat("y")};
}

void Monster::nameByAlias(Monster* monster, const Properties& properties) {
  if (monster && properties.has("alias")) monster->setName(properties.getText("alias"));
}

void Monster::initBody(const Filter& walkerBody, const Filter& walkerHit, const Filter& flyerBody,
                       const Filter& flyerHit) {
  using TYPE = common::monsterInfo::TYPE;
  // A monster of any other type gets no physics from this call.
  if (getInfo().type == TYPE::kWalker) initPhysics(walkerBody, walkerHit);
  if (getInfo().type == TYPE::kFlyer) initPhysics(flyerBody, flyerHit);
}

zaldB2Node* Monster::addSensor(Size size) {
  if (size.width <= 0 || size.height <= 0) return nullptr;
  auto* sensor = sensorWithCircle::create(size, this);
  addChild(sensor);
  return sensor;
}

void Monster::finishSetup() {
  addEngine(AI::Actor::attackedBlink::create(*this));
  // Copied from the row, which is const, into the monster's own fields, so that these can change
  // during play while the row stays as it was.
  moveSpeed = baseMoveSpeed = stat->spd;
  acceleration = stat->acc;
  atk = stat->atk;
  markPivot();
}

bool Monster::hasCustomDeath() const { return getInfo().data["customDead"].asBool(); }

void Monster::showHitSpark(Vec2 position) const {
  Play::addChildToPlayLayer(zald::Effect::create(position, EffectId::kHitSpark), common::playLayerIdx::kTop);
}

void Monster::showDeathExplosion() const {
  Play::addChildToPlayZone(zald::Effect::create(getPosition(), EffectId::kExplosion));
}
