/*
 * Makes a decoration blink by changing its opacity. After a starting delay spent invisible, the
 * engine loops through a fade in, a fade out and a short pause, about two seconds a round, and has
 * no transition out of that loop.
 */
#include "level/objects/decoration.h"

#include <algorithm>

namespace AI::NS_DECORATION_ENGINE {

// Rates are fractions of the fade per second: 1 takes one second, 1.5 takes two thirds of one.
constexpr float kFadeInRate = 1;
constexpr float kFadeOutRate = 1.5f;
constexpr float kPauseSeconds = 0.3f;

struct PlayerGuideReadyState : FSM::State {
  void onEnter() override { getOwner()->setOpacity(0); }
};

class FadeState : public FSM::State {
 public:
  FadeState(float from, float to, float rate) : from_(from), to_(to), rate_(rate) {}

  void onEnter() override {
    elapsed_ = 0;
    getOwner()->setOpacity(from_);
  }

  // The progress is capped at 1, where std::lerp returns exactly to_, so the equality test below
  // can end the fade. Fading out, 0.3 seconds make a progress of 0.45 and an opacity of about 140.
  void update(float dt) override {
    elapsed_ += dt;
    getOwner()->setOpacity(std::lerp(from_, to_, std::min(elapsed_ * rate_, 1.f)));
    if (getOwner()->getOpacity() == to_) return onTransition();
    State::update(dt);
  }

 private:
  float from_;
  float to_;
  float rate_;
  float elapsed_ = 0;
};

struct IncreaseOpacityState : FadeState {
  IncreaseOpacityState() : FadeState(0, 255, kFadeInRate) {}
};

struct DecreaseOpacityState : FadeState {
  DecreaseOpacityState() : FadeState(255, 0, kFadeOutRate) {}
};

}  // namespace AI::NS_DECORATION_ENGINE

namespace AI::DecorationEngine {

using namespace NS_DECORATION_ENGINE;

// Child must follow the order of the addState() calls. The pause is a plain state: the fade out
// has already left the opacity at 0.
FSM::EnginePtr create_Decoration_for_PlayerGuide(zald::Object& decoration, const Properties& properties) {
  enum Child { kReady, kFadeIn, kFadeOut, kPause };

  const Json data = Json::parse(properties.getText("data"));
  decoration.setRotation(data["rot"].asFloat());

  auto engine = std::make_unique<FSM::Engine>(&decoration);
  FSM::Package& root = engine->root();
  root.addState(new PlayerGuideReadyState, true)->addTimerTransition(kFadeIn, data["start"].asFloat());
  root.addState(new IncreaseOpacityState)->addNormalTransition(kFadeOut);
  root.addState(new DecreaseOpacityState)->addNormalTransition(kPause);
  root.addState(new FSM::State)->addTimerTransition(kFadeIn, kPauseSeconds);
  return engine;
}

}  // namespace AI::DecorationEngine
