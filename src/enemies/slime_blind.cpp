/*
 * Builds two engines for a slime that hops blindly. In the plain one, a phase of resting, winding
 * up and hopping repeats until a hit switches to a knock-back, which then returns to it. The
 * wind-up picks the direction and stores it with the phase, where the hop reads it. The ending
 * engine reuses the hopping but steers it to the right, and then runs a fixed chain of captions,
 * effect, transformation and smile that closes with DIE to the zone.
 */
#include "enemies/slime_blind.h"

#include "enemies/slime_hop.h"
#include "level/scripts/common_states.h"
#include "level/zone.h"
#include "platform/director.h"

namespace AI::Actor {
namespace {

using Slime::Direction;

constexpr float kWindUpTime = 0.5f;
constexpr float kHopTime = 0.5f;

struct HopAnimations {
  ani::eIdx windUp;
  ani::eIdx hop;
};

// Left and right share the side animations, and the mirroring tells them apart.
HopAnimations animationsFor(Direction direction) {
  if (direction == Direction::kDown) return {ani::kMoveFrontReady, ani::kMoveFront};
  if (direction == Direction::kUp) return {ani::kMoveBackReady, ani::kMoveBack};
  return {ani::kMoveSideReady, ani::kMoveSide};
}

class moveReadyState : public Slime::HopPart {
  // The ending overrides this to replace chance with a fixed way.
  virtual Direction choose() const { return Slime::anyDirection(); }

  void onEnter() override {
    // The direction has to be stored first, as both the facing and the choice of animation read it
    // back.
    setDirection(choose());
    faceDirection();
    owner().keepAniRepeating(animationsFor(direction()).windUp);
    Package::onEnter();
  }
};

class moveState : public Slime::moveState {
  // Loops the animation for the current direction in place of the base's single run of kMove.
  void animate() override { owner().keepAniRepeating(animationsFor(direction()).hop); }
};

using normalPhase = FSM::Package;

// Has the phase rest, wind up and hop, over and over.
FSM::Package* hopping(FSM::Package* phase, moveReadyState* windUp, float minRest, float maxRest) {
  enum Child { kIdle, kWindUp, kHop };

  // A full round lasts the rest plus half a second each for wind-up and hop. That makes 2 to 2.5
  // seconds for the wandering slime, which rests 1 to 1.5, and 1.1 for the ending, which rests
  // 0.1.
  phase->addState(new Slime::idleState, true)->addTimerTransition_Random(kWindUp, minRest, maxRest);
  phase->addState(braking(windUp))->addTimerTransition(kHop, kWindUpTime);
  phase->addState(new moveState)->addTimerTransition(kIdle, kHopTime);
  return phase;
}

// Flies back facing its attacker. A further hit starts the state over.
class damagedPhase : public ActorState::AniWithKnockbackWithState {
 public:
  damagedPhase() : AniWithKnockbackWithState(kPushSpeed) {}

 private:
  static constexpr float kPushSpeed = 400;

  void onEnter() override {
    AniWithKnockbackWithState::onEnter();
    // The value handed over by the transition names the attacker. Without one the facing stays as
    // it was. An attacker at the same x counts as being on the right.
    if (const Node* attacker = zald::valueOf(value1()).getNodeValue())
      setMirrored(&owner(), owner().getPositionX() <= attacker->getPositionX());
  }

  // Goes straight to State's handler, past any handling in the knock-back class, so that a further
  // DAMAGED reaches the transition back into this state.
  void onEvent(const FSM::Event& event) override { State::onEvent(event); }
};

constexpr int kMealGuidePoint = 1;
constexpr int kTextBeforeMeal = 4021;
constexpr int kTextAfterMeal = 4022;
constexpr char kMealName[] = "body";
// Links two states: EndingEffectState gives the effect this name, and EndingTransformState waits
// until no node of that name is left.
constexpr char kEffectName[] = "ed2_eff";

// Hops right only, because EndingMoveState waits for the owner's x to pass the guide point.
class moveReadyForEndingState : public moveReadyState {
  Direction choose() const override { return Direction::kRight; }
};

class EndingMoveState : public MonsterPackage {
  void update(float dt) override {
    // Tested before the hop is updated, so the approach can end in the middle of one. The owner
    // must be past the point: at x 100 for a point at 100 it goes on.
    if (Play::getGuideInfo(kMealGuidePoint).x < owner().getPositionX()) return onTransition();
    Package::update(dt);
  }
};

class EndingEffectState : public MonsterPackage {
  void onEnter() override {
    // If no effect can be made, the stage still runs its time, and the transformation then finds
    // nothing to wait for.
    if (auto* effect = zald::Effect::create(owner().getPosition() + Vec2{0, 3}, EffectId::kSlimeMeal)) {
      effect->setName(kEffectName);
      Play::addChildToPlayLayer(effect, common::playLayerIdx::kTop);
    }
    Package::onEnter();
  }
};

// The change happens behind the effect, and is over when that has cleared.
class EndingTransformState : public MonsterPackage {
  void onEnter() override {
    poll_.restart();
    const Node* layer = Play::getPlayLayer();
    if (Node* meal = layer ? layer->getChildByName(kMealName) : nullptr) meal->setVisible(false);
    Package::onEnter();
  }

  void update(float dt) override {
    const Zone* zone = Play::getPlayZone();
    // Looks only when the 0.3 second interval is up, so the state can outlast the effect by about
    // that much. A missing zone counts as cleared and doesn't hold up the ending.
    if (poll_.tick(dt) && !(zone && zone->getTopLayer()->getChildByName(kEffectName))) return onTransition();
    Package::update(dt);
  }

  Interval poll_{0.3f};
};

class SmileSoundState : public FSM::Package {
  void onEnter() override {
    playFX(Sound::fx_WhooshFast_03);
    Package::onEnter();
  }
};

class EndingCloseState : public FSM::State {
  void update(float) override {
    // Without a zone nobody would get the message, so this tries again on the next update.
    if (!Play::getPlayZone()) return;
    Play::sendToZone(Message::DIE);
    onTransition();
  }
};

// Serves both caption states, which share these fields. In a 400 by 200 window the text is placed
// at (200, 50).
template <class Text>
Text* caption(int textIdx) {
  constexpr int kCaptionDepth = 9;
  const Size window = director().getWinSize();
  auto* text = new Text;
  text->textIdx = textIdx;
  text->zOrder = kCaptionDepth;
  text->position = {window.width * 0.5f, window.height * 0.25f};
  return text;
}

FSM::Package* standing(FSM::Package* stage, ani::eIdx loop) {
  return FSM::withChild(stage, braking(new CommonPackage::Animation(loop, true)));
}

}  // namespace

FSM::EnginePtr slimeBlind::create(Monster& owner) {
  FSM::EnginePtr engine = build(owner, &slimeBlind::setup);
  faceAtRandom(&owner);
  return engine;
}

FSM::EnginePtr slimeBlind::create_forEnding(Monster& owner) { return build(owner, &slimeBlind::setupEnding); }

void slimeBlind::setup() {
  enum Child { kWander, kDamaged };

  auto* wander = root().addState(hopping(new normalPhase, new moveReadyState, 1, 1.5f), true);
  auto* damaged = root().addState(new damagedPhase);

  wander->addEventTransition(kDamaged, Message::DAMAGED);
  // Leads from the state to itself, so a new hit restarts the push with the new attacker.
  damaged->addEventTransition(kDamaged, Message::DAMAGED);
  damaged->addNormalTransition(kWander);
}

// The ending slime is a blind slime with an ending after its wander, which it never enters.
void slimeBlind::setupEnding() {
  using namespace ZoneAI_CommonPackage;
  // Starts at 2 because setup() has already added children 0 and 1. A child added there shifts all
  // of these.
  enum Child { kStart = 2, kApproach, kFirstText, kMeal, kTransform, kSecondText, kPause, kSmile, kClose };

  setup();
  auto* start = root().addState(new FSM::State, true);
  auto* approach = root().addState(hopping(new EndingMoveState, new moveReadyForEndingState, 0.1f, 0.1f));
  auto* firstText = root().addState(standing(caption<EndingScriptViewState>(kTextBeforeMeal), ani::kIdle));
  auto* meal = root().addState(standing(new EndingEffectState, ani::kIdle));
  auto* transform = root().addState(standing(new EndingTransformState, ani::kIdle2));
  auto* secondText = root().addState(caption<EndingScriptViewState_ShowOnly>(kTextAfterMeal));
  auto* pause = root().addState(new FSM::State);
  auto* smile = root().addState(new CommonPackage::Animation(ani::kWakeup, true));
  smile->addState(braking(new SmileSoundState), true);
  auto* close = root().addState(new EndingCloseState);

  // Hands over to the approach almost at once.
  start->addTimerTransition(kApproach, 0.001f);
  approach->addNormalTransition(kFirstText);
  firstText->addNormalTransition(kMeal);
  // The effect state makes no transition of its own, so the timer moves the ending on.
  meal->addTimerTransition(kTransform, 1.5f);
  transform->addNormalTransition(kSecondText);
  secondText->addNormalTransition(kPause);
  pause->addTimerTransition(kSmile, 3);
  smile->addTimerTransition(kClose, 1);
  close->addNormalTransition(FSM::kLeave);
}

}  // namespace AI::Actor
