/*
 * Runs a scripted meeting: the chief waits for the hero, holds him through a sequence of poses,
 * pictures and gifts, then walks off, vanishes and dies. The root's phases follow each other by
 * normal transitions, and the talk is a sequence of its own inside one phase. DropState sets
 * Key::kChief1 on the blackboard and WaitPhase reads it, so a chief whose flag is set hides and
 * leaves without a scene. Markers hang on the owner and are found by tag, so they outlast the
 * state that made them.
 */
#include "enemies/lab_chief.h"

#include <array>

#include "enemies/scripted_walk.h"
#include "level/region.h"
#include "level/zone.h"
#include "player/items/item.h"
#include "tables/drop_table.h"
#include "tables/item_info.h"

namespace AI::NPCAI {
namespace {

enum Chain { kFlightChain, kNewsChain, kAdviceChain };
enum MarkerTag { kWaitMarker = 101, kJoyMarker = 102 };

constexpr float kGreetingDistance = 125;
constexpr Vec2 kMarkerOffset{0, 38};
constexpr Vec2 kAlarmOffset{0, 55};
constexpr float kStareSeconds = 1.7f;
constexpr float kHesitationSeconds = 0.5f;

// The chief's art faces right.
class ChiefState : public MonsterPackage {
 protected:
  void poseFacingLeft(ani::eIdx loop) const {
    owner().runAniRepeat(loop);
    setMirrored(&owner(), true);
  }

  // Takes him out of sight and out of the physics, but the node stays, so his states go on
  // running.
  void vanish() const {
    owner().setActiveB2Body(false);
    owner().setVisible(false);
  }

  // A marker is made once, and from then on only shown and hidden.
  zald::Effect* findMarker(MarkerTag tag) const {
    return static_cast<zald::Effect*>(owner().getChildByTag(tag));
  }

  zald::Effect* addMarker(MarkerTag tag, EffectId id) const {
    zald::Effect* marker = zald::Effect::create(kMarkerOffset, id);
    if (marker) marker->setTag(tag);
    addChild(marker, 0);
    return marker;
  }

  void showMarker(MarkerTag tag, bool shown) const {
    zald::Effect* marker = findMarker(tag);
    if (!marker) return;
    marker->setVisible(shown);
    // A hidden marker's animation is stopped as well, and showing it starts the loop again.
    shown ? marker->runAniRepeat(ani::kIdle) : marker->stopAni();
  }

  // He speaks in pictures, each at its own point of a guide chain.
  static void say(EffectId picture, Chain chain, size_t entry) {
    const Zone* zone = Play::getPlayZone();
    const std::vector<int> points = zone ? zone->getGuideChain(chain) : std::vector<int>();
    // Without a zone, or with a chain too short for this entry, picture and sound are both left
    // out and the speech goes on at its usual pace.
    if (entry >= points.size()) return;
    Play::addChildToBottomLayer(zald::Effect::create(Play::getGuideInfo(points[entry]), picture));
    playFX(Sound::fx_WhooshFast_03);
  }
};

using Act = Timed<FSM::Stepped<ChiefState>>;

class WaitPhase : public ChiefState {
 public:
  enum Exit { kAlreadyDone, kHeroIsNear };

 private:
  bool isAlreadyDone() const { return blackboard()[Key::kChief1].getBoolValue(); }

  void onEnter() override {
    owner().runAniRepeat(ani::kIdleFront);
    // The marker is made on the first entry and found by its tag on later ones; a chief who is
    // already done gets none.
    if (isAlreadyDone()) {
      vanish();
    } else if (findMarker(kWaitMarker)) {
      showMarker(kWaitMarker, true);
    } else {
      addMarker(kWaitMarker, EffectId::kFretMarker);
    }
    Package::onEnter();
  }

  void update(float dt) override {
    // Tested before the distance, so that a finished chief does not greet a hero who stands close
    // by.
    if (isAlreadyDone()) return onTransition(kAlreadyDone);
    // The limit itself counts as near: a hero 100 to the side and 75 below is exactly 125 away and
    // is greeted.
    if (owner().getPosition().distance(Play::getPlayerPosition()) <= kGreetingDistance) {
      return onTransition(kHeroIsNear);
    }
    Package::update(dt);
  }

  void onExit() override {
    Package::onExit();
    showMarker(kWaitMarker, false);
  }
};

class FoundState : public ChiefState {
  void onEnter() override {
    owner().runAniRepeat(ani::kWakeup);
    addChild(zald::Effect::create(kAlarmOffset, EffectId::kAlarmBubble), 0);
    playFX(Sound::fx_WhooshFast_03);
  }
};

class LookAtState : public ChiefState {
  void onEnter() override { poseFacingLeft(ani::kIdleSide); }
};

// The news: the king is angry, and his soldiers are coming.
class TalkState1 : public Act {
  // Waits in units of 0.3 s. The speech below has 1 + 1 + 3 + 3 = 8 beats, so its pictures come
  // after about 0.3, 0.6 and 1.5 s, and it ends after about 2.4 s.
  static Steps beats(int count) {
    for (int beat = 0; beat < count; ++beat) co_await moreThan(0.3f);
  }

  Steps steps() override {
    poseFacingLeft(ani::kAttack2);
    co_await beats(1);
    say(EffectId::kTalkOfKing, kNewsChain, 0);
    co_await beats(1);
    say(EffectId::kTalkOfSoldiers, kNewsChain, 1);
    co_await beats(3);
    say(EffectId::kTalkOfDoom, kNewsChain, 2);
    Play::sendToHero(Message::SURPRISE_GESTURE);
    if (Region* region = Region::running()) {
      // Set before the call below, which takes no argument and plays the music of the region.
      region->regionBGM = Music::kBossBattle;
      region->playRegionBGM();
    }
    co_await beats(3);
  }
};

// He thinks it over, and has an idea.
class JoyState : public Act {
  static constexpr float kSeconds = 1.5f;

  Steps steps() override {
    poseFacingLeft(ani::kIdleSide);
    // Mirrored, so that it reads the right way round on the mirrored chief.
    if (!findMarker(kJoyMarker)) setMirrored(addMarker(kJoyMarker, EffectId::kIdeaMarker), true);
    // Hides a marker that has just been made, so that the idea shows only after the first wait.
    showMarker(kJoyMarker, false);
    co_await moreThan(kSeconds);
    showMarker(kJoyMarker, true);
    co_await moreThan(kSeconds);
    showMarker(kJoyMarker, false);
    co_await nextUpdate();
  }

  void onExit() override {
    Act::onExit();
    // Needed when the state is left before its steps have run out, as the marker would otherwise
    // stay over his head.
    showMarker(kJoyMarker, false);
  }
};

class DropState : public Act {
  static constexpr int kKeys = 3;
  static constexpr int kWeapons = 2;

  void drop(int itemIdx) const {
    Play::addChildToPlayZone(zald::Item::create(itemIdx, owner().getPosition(), true));
  }

  Steps steps() override {
    using common::DropTable;
    poseFacingLeft(ani::kIdleSide);
    co_await moreThan(1);
    for (int i = 0; i < kKeys; ++i) drop(common::ItemIdx::kKey);
    for (int i = 0; i < kWeapons; ++i) drop(DropTable::getItemIdx(DropTable::eDropType::kWeapon));
    co_await moreThan(1);
    // Set last, once the three keys and two weapons are out, so a scene broken off earlier does
    // not count as done.
    blackboard().addValue(Key::kChief1, true);
  }
};

// The advice: take the stairs, then the door, and run.
class TalkState2 : public Act {
  static constexpr float kBeat = 1.3f;
  static constexpr std::array kPictures{EffectId::kStairsDown, EffectId::kTalkArrow, EffectId::kTalkOfDoor,
                                        EffectId::kTalkArrow, EffectId::kTalkOfDaylight};

  Steps steps() override {
    poseFacingLeft(ani::kAttack);
    // Picture i stands at point i of the chain, so all five show only if the chain has five
    // points. With a wait before each and one after the last, the speech takes about 6 * 1.3 = 7.8
    // s.
    for (size_t i = 0; i < kPictures.size(); ++i) {
      co_await moreThan(kBeat);
      say(kPictures[i], kAdviceChain, i);
    }
    co_await moreThan(kBeat);
  }
};

// Its children run in the order of the enum, whose values are their indices. When TalkState2
// leaves, no child is current, and SequencePhase::update() then ends the whole phase.
class TalkAndDropPhase : public SequencePhase {
 public:
  TalkAndDropPhase() {
    enum Child { kFound, kLookAt, kNews, kJoy, kDrop, kAdvice };
    addState(new FoundState, true)->addTimerTransition(kLookAt, kStareSeconds);
    addState(new LookAtState)->addTimerTransition(kNews, kStareSeconds);
    addState(new TalkState1)->addNormalTransition(kJoy);
    addState(new JoyState)->addNormalTransition(kDrop);
    addState(new DropState)->addNormalTransition(kAdvice);
    addState(new TalkState2)->addNormalTransition(FSM::kLeave);
  }

 private:
  void onEnter() override {
    // This facing lasts through FoundState only; LookAtState and the talk after it turn him left,
    // wherever the hero stands.
    if (const Node* hero = Play::getPlayerNode())
      setMirrored(&owner(), hero->getPositionX() < owner().getPositionX());
    Play::sendToHero(Message::HOLD_PLAYER);
    SequencePhase::onEnter();
  }

  void onExit() override {
    SequencePhase::onExit();
    // Hold and release belong to the phase and not to a child, so the hero is let go whichever
    // child is running when the phase ends.
    Play::sendToHero(Message::RELEASE_PLAYER);
  }
};

class DisapearPhase : public Act {
  Steps steps() override {
    owner().runAniRepeat(ani::kIdleSide);
    setMirrored(&owner(), false);
    // Hides him anew in each update until a second has gone by, so anything that shows him
    // meanwhile is undone. With updates of 0.25 s the clock reads 0.25, 0.5 and 0.75 inside the
    // loop, which makes three calls.
    for (float clock = co_await nextUpdate(); clock < 1;) {
      vanish();
      clock += co_await nextUpdate();
    }
    owner().setViewOpacity(0);
  }
};

// He leaves without being counted down, so his room is never cleared.
class DeadPhase : public MonsterPackage {
  void update(float) override {
    owner().dead();
    onTransition();
  }
};

using RunawayPhase = ScriptedWalk;
using RunawayMoveWaitState = MoveReadyState;

}  // namespace

FSM::EnginePtr labChief::create(Monster& owner) { return build(owner, &labChief::setup); }

void labChief::setup() {
  enum Child { kWait, kTalkAndDrop, kRunaway, kDisappear, kDead };

  auto* wait = root().addState(braking(new WaitPhase), true);
  // The order of these two matters: WaitPhase passes its Exit value as the number of the
  // transition, so kAlreadyDone (0) leaves and kHeroIsNear (1) starts the talk.
  wait->addNormalTransition(FSM::kLeave);
  wait->addNormalTransition(kTalkAndDrop);
  root().addState(new TalkAndDropPhase)->addNormalTransition(kRunaway);
  root()
      .addState(new RunawayPhase(new RunawayMoveWaitState(kFlightChain, kHesitationSeconds), ani::kMoveSide))
      ->addNormalTransition(kDisappear);
  root().addState(new DisapearPhase)->addNormalTransition(kDead);
  root().addState(new DeadPhase)->addNormalTransition(FSM::kLeave);
}

}  // namespace AI::NPCAI
