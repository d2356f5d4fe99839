#pragma once

#include <list>

#include "framework/animation_controller.h"
#include "framework/effect_id.h"
#include "framework/zald_node.h"

namespace common {
struct effectInfo;
}

namespace zald {

// A short-lived picture. Effects are pooled by index, and a reused one keeps the scale, rotation and
// opacity that it was left with.
class Effect : public WithView<zaldNode> {
 public:
  // Null when the record or its picture is missing. The caller adds the effect to a layer. Kinds that
  // follow, cover or fly to something read `node` and `vector`.
  static Effect* create(Vec2 position, EffectId id, Node* node = nullptr, Vec2 vector = {});
  static void clearCachingEffects() { cachedEffects.clear(); }

  bool init(const common::effectInfo& record);
  float getViewScale() const { return getView() ? getViewScaleX() : 0; }

  void onEnter() override;
  void onExit() override;
  // Hides the effect now and returns it to its pool in the next tick.
  void dead() override;

 private:
  static constexpr int kNoIndex = -1;

  static Effect* getCachedEffect(int effectIndex);
  void cachingBullet();

  static std::map<int, std::list<RefPtr<Effect>>> cachedEffects;

  int effectIndex_ = kNoIndex;
  bool deathPending_ = false;
  bool cached_ = false;
};

// An effect that does not end by itself, and the duty to end it. Once ended it is let go at once, since
// its pool cannot hand it out again while it is held.
class EffectHandle {
 public:
  // Ends the effect held before.
  void hold(Effect* effect);
  void end() { hold(nullptr); }

  Effect* get() const { return effect_; }
  explicit operator bool() const { return effect_ != nullptr; }

 private:
  RefPtr<Effect> effect_;
};

}  // namespace zald
