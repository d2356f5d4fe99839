/*
 * Hands out effects and takes them back through pools keyed by record index. create reuses a
 * pooled effect or builds one with its engines, then aims it; dead hides it and schedules
 * cachingBullet, which moves it from its parent into the pool.
 */
#include "framework/effect.h"

#include <algorithm>

#include "framework/effect_engines.h"
#include "tables/effect_info.h"

namespace zald {

std::map<int, std::list<RefPtr<Effect>>> Effect::cachedEffects;

Effect* Effect::create(Vec2 position, EffectId id, Node* node, Vec2 vector) {
  const auto record = common::effectInfoTable::get(static_cast<int>(id));
  if (!record) return nullptr;

  Effect* effect = getCachedEffect(record->idx);
  if (effect) {
    effect->setCurrentView(record->animation.base);
  } else {
    effect = createNode<Effect>(*record);
    if (!effect) return nullptr;
    addEffectEngines(*effect, record->kind);
  }
  effect->setTag(gameNodeTag::EFFECT);
  effect->setPosition(position);
  aimEffectEngines(*effect, record->kind, node, vector);
  return effect;
}

bool Effect::init(const common::effectInfo& record) {
  effectIndex_ = record.idx;
  return load(this, record.animation, false);
}

void Effect::onEnter() {
  // A death asked for before entry is remembered and requested again once the node is running.
  const bool wasKilled = std::exchange(deathPending_, false) || isDead();
  zaldNode::onEnter();
  scheduleUpdate();
  if (wasKilled) dead();
}

void Effect::onExit() {
  unscheduleUpdate();
  zaldNode::onExit();
}

void Effect::dead() {
  if (effectIndex_ == kNoIndex) return zaldNode::dead();
  // Already in the pool; a second entry would let one effect be handed out twice.
  if (cached_) return;
  deathPending_ = true;
  setVisible(false);
  scheduleOnce("cachingBullet", 0, [this] { cachingBullet(); });
}

void Effect::cachingBullet() {
  deathPending_ = false;
  cached_ = true;
  setCurrentView("effectBlank.png");
  // The pool takes its reference before the parent gives up its own, which could otherwise be the
  // last.
  cachedEffects[effectIndex_].emplace_back(this);
  removeFromParent();
}

Effect* Effect::getCachedEffect(int effectIndex) {
  auto& pool = cachedEffects[effectIndex];
  const auto unheld =
      std::ranges::find(pool, 1, [](const auto& effect) { return effect->getReferenceCount(); });
  if (unheld == pool.end()) return nullptr;

  Effect* effect = *unheld;
  // This must precede the erase, which drops the pool's reference and would destroy the effect.
  autorelease(effect);
  pool.erase(unheld);
  effect->cached_ = false;
  effect->setVisible(true);
  return effect;
}

void EffectHandle::hold(Effect* effect) {
  if (effect_) effect_->dead();
  effect_ = effect;
}

}  // namespace zald
