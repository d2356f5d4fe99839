/*
 * Creates scripted actors and decides what a hit does to them. Creation gives the actor its hit
 * points, place, bodies and sensor, then attaches one engine per behaviour id and calls
 * finishSetup last. A hit that leaves hit points sends DAMAGED, and the one that uses them up
 * sends DIE instead.
 */
#include "enemies/npc.h"

#include <algorithm>

#include "enemies/manager.h"
#include "framework/game_object_manager.h"
#include "framework/sound.h"
#include "platform/properties.h"

NPC* NPC::create(int monsterIdx, Vec2 position) {
  static std::uint64_t count = 0;

  auto* npc = createFromRecord<NPC>(monsterIdx);
  if (!npc) return nullptr;
  const common::monsterInfo& info = npc->getInfo();

  npc->setName('N' + std::to_string(++count));
  npc->hp = npc->stat->hpAmount;
  npc->setPosition({position.x, position.y - info.bodyRect.size.height});
  npc->initBody(Filters::kWalkerBody, Filters::kGroundNpcHitArea, Filters::kFlyerBody,
                Filters::kFlyingNpcHitArea);
  npc->initSensor(info.sensorSize);
  for (const int id : info.behaviourIds) npc->addEngine(AI::Manager::createForNPC(*npc, id));
  npc->finishSetup();
  return npc;
}

NPC* NPC::create(Vec2 mapOrigin, const Properties& properties) {
  NPC* npc = create(properties.getInt("idx"), placeOnMap(mapOrigin, properties));
  nameByAlias(npc, properties);
  return npc;
}

void NPC::onDamage(zaldB2Node* attacker) {
  if (isDead() || !attacker) return;
  playFX(Sound::fx_Damaged_01);
  // An actor with a custom death can still be hit at zero hit points. Stopping here keeps
  // ENEMY_REMOVED and DIE from being sent again.
  if (hp <= 0) return;

  hp -= attacker->getAtk();
  if (hp > 0) {
    const Size view = getViewSize();
    const Vec2 towardsAttacker = (attacker->getPosition() - getPosition()).normalized();
    // A quarter of the shorter side: a 40 by 60 view puts the spark 10 from the position.
    showHitSpark(getPosition() + towardsAttacker * (std::min(view.width, view.height) / 4));
    return send(Message::DAMAGED, attacker);
  }

  showDeathExplosion();
  Play::sendToZone(Message::ENEMY_REMOVED);
  send(Message::DIE);
  if (!hasCustomDeath()) dead();
}
