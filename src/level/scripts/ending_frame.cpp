/*
 * Builds the parts that ending scripts share: text states, pictures on the HUD, fades and the
 * curtain. A picture goes under the UI layer or a given parent and is found again by name, so a
 * later state can pick up what an earlier one put there. Fades set the opacity outright from the
 * time passed, so they need the running total that overTime keeps, not the dt of one update.
 */
#include "level/scripts/ending_frame.h"

#include <algorithm>

#include "framework/game_object_manager.h"
#include "level/region.h"
#include "platform/director.h"
#include "player/hud/ui_layer.h"

namespace AI::ZoneAI {
namespace {

using namespace ZoneAI_CommonPackage;

template <class TextState>
TextState* createText(EndingText text, float height) {
  constexpr int kUnderTheCurtain = 9;
  auto* state = new TextState;
  state->textIdx = static_cast<int>(text);
  state->zOrder = kUnderTheCurtain;
  state->position = onScreen(0.5f, height);
  return state;
}

void setOpacityShare(Node& picture, float share) {
  // The share is clamped before the cast, because a share of 1.2 would give 306, which does not
  // fit in eight bits.
  picture.setOpacity(static_cast<std::uint8_t>(255 * std::clamp(share, 0.f, 1.f)));
}

}  // namespace

EndingScriptViewState* passingText(EndingText text, float height) {
  auto* state = createText<EndingScriptViewState>(text, height);
  state->displayTime = 3;
  return state;
}

EndingScriptViewState_ShowOnly* lastingText(EndingText text, float height) {
  return createText<EndingScriptViewState_ShowOnly>(text, height);
}

EndingScriptViewState_ShowOnly* textAfterAWhile(EndingText text) {
  auto* state = lastingText(text);
  state->leave = false;
  state->waitTime = 3;
  return state;
}

Vec2 onScreen(float x, float y) {
  const Size screen = director().getWinSize();
  return {screen.width * x, screen.height * y};
}

zald::Effect& addPicture(EffectId id, Vec2 position, int z, Node* parent) {
  zald::Effect* picture = zald::Effect::create(position, id);
  if (!picture) picture = makeNode<zald::Effect>();
  (parent ? parent : Play::getUILayer())->addChild(picture, z);
  return *picture;
}

zald::Effect* findPicture(std::string_view name, const Node* parent) {
  if (!parent) parent = Play::getUILayer();
  return parent ? dynamic_cast<zald::Effect*>(parent->getChildByName(name)) : nullptr;
}

void enlarge(zald::Effect& picture) {
  // The floor of 1 keeps a picture with no height from causing a division by zero.
  picture.setViewScale(onScreen(0, 0.7f).y / std::max(1.f, picture.getViewSize().height));
}

void fadeIn(Node& picture, float seconds, float rate) { setOpacityShare(picture, seconds * rate); }

void fadeOut(Node& picture, float seconds, float rate) { setOpacityShare(picture, 1 - seconds * rate); }

FSM::Wait overTime(std::function<bool(float)> show) {
  // The clock lives in the closure, so each wait counts from its own zero, and the first call
  // already gets one dt.
  return FSM::Wait([show = std::move(show), clock = 0.f](float dt) mutable { return show(clock += dt); });
}

void openCurtain() { Play::uiEffect(ScreenEffect::kFadeFromBlack); }

void closeCurtain() { Play::uiEffect(ScreenEffect::kFadeToBlack); }

void stopPhysics() {
  if (Region* region = Region::running()) region->physicsRunning = false;
}

}  // namespace AI::ZoneAI
