/*
 * Gives effects their behaviour as small state machines chosen by kind. addEffectEngines builds
 * the engines once, when an effect is new, while aimEffectEngines runs each time an effect is
 * handed out and writes its target into the engines' blackboards. Adding must therefore come
 * first, and both functions must agree on the engine ids.
 */
#include "framework/effect_engines.h"

#include "behaviour/common_packages.h"
#include "behaviour/common_states.h"
#include "framework/effect_states.h"
#include "platform/director.h"

namespace zald {
namespace {

using namespace effectState;
using Kind = common::effectInfo::Kind;
using enum common::effectInfo::Kind;

// The ids by which a reused effect finds its engines again.
constexpr int kMainEngine = 100;
constexpr int kFollowEngine = 101;

class effectAIEngine : public FSM::Engine {
 public:
  using Engine::Engine;
};

// Adds an engine to the effect and gives its root package.
FSM::Package& addEngine(Effect& effect, int id) {
  // The root is fetched before the engine is moved away. The reference stays good because only the
  // pointer changes hands, not the engine.
  auto engine = std::make_unique<effectAIEngine>(&effect, id);
  FSM::Package& root = engine->root();
  effect.addEngine(std::move(engine));
  return root;
}

// Adds states that run one after the other; the last one's transition leaves the package.
void addInTurn(FSM::Package& package, std::initializer_list<FSM::State*> states) {
  const int count = static_cast<int>(states.size());
  for (FSM::State* state : states) {
    // The first state is made the starting one. With two states the first gets index 0 and leads
    // to 1, while the second computes 2, which is not below the count, and leaves. This relies on
    // an empty package, whose indexes begin at 0.
    const int next = package.addState(state, state == *states.begin())->index() + 1;
    state->addNormalTransition(next < count ? next : FSM::kLeave);
  }
}

void createOpacityBlinkEngine(FSM::Package& root, OpacityRange range, float decreaseRate,
                              float increaseRate) {
  // Transitions name states by index, so these values must follow the order of the addState calls.
  // Each state leads to the other and the blinking has no end of its own.
  enum Child { kDecrease, kIncrease };
  root.addState(new DecreaseOpacityState(range, decreaseRate), true)->addNormalTransition(kIncrease);
  root.addState(new IncreaseOpacityState(range, increaseRate))->addNormalTransition(kDecrease);
}

void createScreenBlinkEngine(FSM::Package& root, std::initializer_list<FSM::State*> fades) {
  // The fades run inside ScreenBlinkState, which is itself a package, rather than beside it in the
  // root.
  addInTurn(*root.addState(new ScreenBlinkState, true), fades);
}

void createFollowGeneratorEngine(FSM::Package& root) {
  addInTurn(root, {new FollowGeneratorState, new AI::CommonState::Destroy});
}

void createMoveToPositionEngine(FSM::Package& root) {
  enum Child { kFly, kRest, kDestroy };
  constexpr float kRestSeconds = 0.2f;
  root.addState(new MoveToPositionState, true)->addNormalTransition(kRest);
  // A plain state with only a timer serves as a pause: the effect stays at its goal for 0.2
  // seconds before it is destroyed.
  root.addState(new FSM::State)->addTimerTransition(kDestroy, kRestSeconds);
  root.addState(new AI::CommonState::Destroy);
}

// The engine must already have been added under this id, since the result is dereferenced without
// a test.
ValueContainer& blackboardOf(Effect& effect, int engineId) {
  return effect.getEngine(engineId)->blackboard();
}

// Replacing, not adding, matters for pooled effects, whose blackboards still hold the node and
// offset of their last use.
void follow(ValueContainer& blackboard, Node* node, Vec2 offset) {
  blackboard.replace(Key::kTarget, node);
  blackboard.replace(Key::kOffset, offset);
}

}  // namespace

void addEffectEngines(Effect& effect, Kind kind) {
  using AI::CommonState::Destroy;
  using FadeIn = IncreaseOpacity_ZeroToMaxState;
  using FadeOut = DecreaseOpacity_MaxToZeroState;

  // Every kind that aimEffectEngines writes to has an engine under kMainEngine; many others simply
  // use the kind as the id. A kind without a case gets no engine.
  switch (kind) {
    case AI_ANI_ONCE_AND_DEAD: return addInTurn(addEngine(effect, kind), {new aniOncePlayAndDeadState});
    case AI_LOOP_ANI: return addInTurn(addEngine(effect, kind), {new loopAniState});
    case AI_ANI_ONCE_THEN_LOOP:
      // The wake-up animation plays through once, and its end hands over to the endless loop.
      return addInTurn(addEngine(effect, kind),
                       {new aniOncePlayAndTransitionState(ani::kWakeup), new loopAniState});
    case AI_BOUNCE: return addInTurn(addEngine(effect, kind), {withChild(new BounceState, new loopAniState)});

    case AI_OPACITY_BLINK:
      // The decreasing state starts, so the effect fades first, from at most 255 down to 70, and
      // its rate for rising is three times that for fading.
      return createOpacityBlinkEngine(addEngine(effect, kind), {.min = 70, .max = 255}, 1, 3);
    case AI_OPACITY_BLINK_SOFT:
      return createOpacityBlinkEngine(addEngine(effect, kind), {.min = 0, .max = 100}, 0.5f, 0.5f);

    case AI_SCREEN_BLINK:
      return createScreenBlinkEngine(addEngine(effect, kind), {new FadeIn(1.5f), new FadeOut(1.2f)});
    case AI_SCREEN_BLINK_RISE: return createScreenBlinkEngine(addEngine(effect, kind), {new FadeIn(1.5f)});
    case AI_SCREEN_BLINK_FLASH:
      return createScreenBlinkEngine(addEngine(effect, kind), {new FadeIn(100), new FadeOut(200)});
    case AI_SCREEN_BLINK_SLOW_FALL:
      return createScreenBlinkEngine(addEngine(effect, kind), {new FadeOut(0.5f)});
    case AI_SCREEN_BLINK_SLOW_RISE:
      return createScreenBlinkEngine(addEngine(effect, kind), {new FadeIn(0.5f)});

    case AI_MOVE_TO_DIRECTION:
      return addInTurn(addEngine(effect, kind), {new MoveToDirectionState({0, 600}, 2496), new Destroy});
    case AI_MOVE_TO_POSITION:
    // Both kinds fly to a stored point and share one engine; they differ only in how that point is
    // chosen when the effect is aimed.
    case AI_MOVE_TO_SCREEN_TOP: return createMoveToPositionEngine(addEngine(effect, kMainEngine));
    case AI_MOVE_DOWN:
      return addInTurn(addEngine(effect, kMainEngine),
                       {withChild(new MoveDownState(40), new AI::CommonPackage::Animation(ani::kIdle, true)),
                        new Destroy});

    // One engine sizes the shadow, and a second, after it, places it.
    case AI_SHADOW:
      addInTurn(addEngine(effect, kMainEngine), {new ShadowDefaultState});
      return createFollowGeneratorEngine(addEngine(effect, kFollowEngine));
    case AI_SHADOW_2:
      addInTurn(addEngine(effect, kMainEngine), {new ShadowDefaultState2});
      return createFollowGeneratorEngine(addEngine(effect, kFollowEngine));
    case AI_FOLLOW_GENERATOR_SCALED:
      return addInTurn(addEngine(effect, kMainEngine),
                       {new FollowGeneratorState_PositionAndScaleDir, new Destroy});

    case AI_TELEPORT:
      // The teleport state is a child of the one that plays the animation and ends the effect, so
      // it works alongside it, not after it.
      return addInTurn(addEngine(effect, kMainEngine),
                       {withChild(new aniOncePlayAndDeadState, new TeleportDefaultState)});
    case AI_TWINKLE_OF_ENDING:
      return addInTurn(addEngine(effect, kMainEngine), {new TwinkleOfEndingState(1), new Destroy});
    case AI_LOOKAT: return addInTurn(addEngine(effect, 0), {new LookatState});
  }
}

// Runs for new and reused effects alike, so a kind that reads a target must have all its values
// written here, or it would act on those of its previous use.
void aimEffectEngines(Effect& effect, Kind kind, Node* node, Vec2 vector) {
  switch (kind) {
    case AI_SHADOW:
    case AI_SHADOW_2:
      // Each engine has its own blackboard, so the sizing and the placing engine both need the
      // node and the offset.
      follow(blackboardOf(effect, kMainEngine), node, vector);
      follow(blackboardOf(effect, kFollowEngine), node, vector);
      break;
    case AI_FOLLOW_GENERATOR_SCALED: follow(blackboardOf(effect, kMainEngine), node, vector); break;
    case AI_TELEPORT:
      blackboardOf(effect, kMainEngine).replace(Key::kTarget, node);
      // Counting from the original position keeps reuse from adding up: with an origin of (0, 10)
      // and a vector of (5, 0) the view lands on (5, 10) every time, where counting from the
      // current position would reach (10, 10) on the second use.
      effect.setViewPosition(effect.getViewPosition_origin() + vector);
      break;
    // Here the vector is the destination itself, not an offset from a node.
    case AI_MOVE_TO_POSITION: blackboardOf(effect, kMainEngine).replace(Key::kTargetPos, vector); break;
    case AI_MOVE_TO_SCREEN_TOP: {
      // A window 320 high and an effect 40 high give a goal of 360, a full effect height past the
      // top edge. The x comes from the effect, so its position must be set before it is aimed, as
      // create does.
      const float aboveTheScreen = director().getWinSize().height + effect.getContentSize().height;
      blackboardOf(effect, kMainEngine).replace(Key::kTargetPos, Vec2{effect.getPositionX(), aboveTheScreen});
      break;
    }
    // The remaining kinds ignore the node and the vector.
    default: break;
  }
}

}  // namespace zald
