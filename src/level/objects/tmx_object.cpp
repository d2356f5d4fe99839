/*
 * Builds scenery from the tile map that its table record names and gives it the behaviours the
 * record lists. The behaviour defined here sleeps until a DIE message arrives, then covers the
 * object with blasts for four seconds and takes it away. Creation gives null if the record or the
 * map cannot be found, before the name or any behaviour is set.
 */
#include "level/objects/tmx_object.h"

#include "framework/effect.h"
#include "framework/game_object_manager.h"
#include "framework/random.h"
#include "framework/sound.h"
#include "platform/tile_map.h"

namespace zald {
namespace TmxObjectAI {
namespace {

constexpr int kSleepAndDieId = 1;

// Blasts go off all over the object, and a last one takes it away.
class DyingWithVibrationAndExplosionState : public FSM::StateOf<TmxObject> {
 public:
  void onEnter() override { elapsed_ = 0; }

  void update(float dt) override {
    elapsed_ += dt;
    effectElapsed += dt;
    soundElapsed += dt;

    // The end is tested before the intervals, so the last update plays only the closing blast.
    if (elapsed_ >= kDuration) {
      playFX(Sound::fx_DieBoss_01);
      Play::addChildToPlayZone(Effect::create(owner().getPosition(), EffectId::kExplosion));
      owner().dead();
      return onTransition();
    }
    // The timer restarts from zero, so an update makes one blast at the most. At 60 updates a
    // second 0.04 is passed on every third one, which gives about 20 blasts a second.
    if (effectElapsed > kEffectInterval) {
      effectElapsed = 0;
      Play::addChildToPlayLayer(Effect::create(randomSpot(), EffectId::kExplosion),
                                common::playLayerIdx::kTop);
    }
    if (soundElapsed > kSoundInterval) {
      soundElapsed = 0;
      playFX(Sound::fx_Damaged_Boss_01);
    }
    State::update(dt);
  }

 private:
  static constexpr float kDuration = 4;
  static constexpr float kEffectInterval = 0.04f;
  static constexpr float kSoundInterval = 0.1f;

  // Spreads the blasts around the object's position: a map of 100 by 40 gives offsets from -50 to
  // 50 across and from -20 to 20 up and down.
  Vec2 randomSpot() const {
    const Vec2 half = owner().getContentSize().center();
    common::FreshRandom random;
    return owner().getPosition() + Vec2{random.nextFloat(-half.x, half.x), random.nextFloat(-half.y, half.y)};
  }

  float elapsed_ = 0;
  float effectElapsed = 0;
  float soundElapsed = kSoundInterval;  // The first blast is heard at once.
};

class Sleep_And_DieWithExplosion : public FSM::Engine {
 public:
  explicit Sleep_And_DieWithExplosion(TmxObject* owner) : Engine(owner) {
    enum Child { kSleep, kDying };

    root().addState(new FSM::State, true)->addEventTransition(kDying, Message::DIE);
    root().addState(new DyingWithVibrationAndExplosionState)->addNormalTransition(FSM::kLeave);
  }
};

}  // namespace
}  // namespace TmxObjectAI

TmxObject* TmxObject::create(Vec2 mapPosition, const MapObject& placed) {
  return create(mapPosition + placed.getPosition(), placed.getInt("idx"), placed);
}

TmxObject* TmxObject::create(Vec2 position, int idx, const Properties& properties) {
  const auto info = common::tmxObjectInfoTable::get(idx);
  if (!info) return nullptr;
  auto* object = makeNode<TmxObject>(info);
  if (!object->init()) return nullptr;

  object->setPosition(position);
  object->setTag(gameNodeTag::OBJECT);
  object->setName(properties.getText("alias"));
  // Numbers other than kSleepAndDieId are passed over, which leaves the object without that
  // behaviour.
  for (const int id : info->behaviourIds) {
    if (id == TmxObjectAI::kSleepAndDieId)
      object->addEngine(std::make_unique<TmxObjectAI::Sleep_And_DieWithExplosion>(object));
  }
  return object;
}

bool TmxObject::init() {
  const common::tmxObjectResourceInfo& resource = info_->resource;
  mapNode = TileMap::create(resource.tmx);
  if (!mapNode) return false;

  const Size size = mapNode->getContentSize();
  // Shifts the map by its anchor: with a size of 100 by 40, an anchor of (0.5, 0) and a zero
  // "pos", it is placed at (-50, 0).
  mapNode->setPosition(resource.pos - Vec2{size.width * resource.anchor.x, size.height * resource.anchor.y});
  addChild(mapNode);
  return true;
}

// The object's size is that of its map, which the blasts rely on; until the map is loaded the
// node's own size is given.
Size TmxObject::getContentSize() const {
  return mapNode ? mapNode->getContentSize() : Node::getContentSize();
}

void TmxObject::onEnter() {
  zaldB2Node::onEnter();
  scheduleUpdate();
}

void TmxObject::onExit() {
  unscheduleUpdate();
  zaldB2Node::onExit();
}

}  // namespace zald
