/*
 * Builds the state machines that drive the various kinds of door. The states share a few helpers
 * that pair an animation with a solid or passable body. Doors react to messages from outside, such
 * as CLOSE_DOOR, ZONE_CLEAR, USE_KEY and TRIGGER, or look up flags when a state is entered. The
 * trigger doors record their change in a zone flag under their own name, which their waiting state
 * reads on entry to tell whether the change was made before.
 */
#include "level/objects/doors.h"

#include "framework/sound.h"
#include "level/objects/act_once.h"
#include "level/objects/flags.h"
#include "level/region.h"
#include "player/items/inventory.h"
#include "save/game_flags.h"

namespace AI::DoorEngine {
namespace {

namespace ani = zald::ani;
using zald::GameFlags;

// Open is drawn with the "sleep" pose and closed with "idle"; open() and close() play the movement
// between them. The body changes at once, without waiting for the animation.
class DoorState : public FSM::StateOf<zald::Object> {
 protected:
  void showOpen() { show(ani::kSleep, false); }
  void showClosed() { show(ani::kIdle, true); }
  void open() { show(ani::kMoveBack, false); }
  void close() { show(ani::kMoveFront, true); }

  void show(ani::eIdx animation, bool solid) {
    owner().runAniOnce(animation);
    owner().setActiveB2Body(solid);
  }

  // The zone process finds doors by their tags, so it now leaves this one alone.
  void retire() { owner().setTag(gameNodeTag::NONE); }
};

struct Simple_DoorOpenStartState : DoorState {
  void onEnter() override { showOpen(); }
};

struct Simple_DoorCloseState : DoorState {
  void onEnter() override { close(); }
};

struct Simple_DoorOpenState : DoorState {
  void onEnter() override { open(); }
};

// Opens for a key and remembers it, so that entering the state again shows the door open.
class GiveKeyState : public DoorState {
 public:
  void onEnter() override { opened_ ? showOpen() : showClosed(); }

  void onEvent(const FSM::Event& event) override {
    // The key is spent last, so other messages and a door already opened cost nothing. Returning
    // here also keeps the event from State::onEvent(), and the door stays in this state when there
    // is no key.
    if (event.message != Message::USE_KEY || opened_ || !zald::Inventory::spendKey()) return;
    opened_ = true;
    playFX(Sound::fx_KeyUse_01);
    playFX(Sound::fx_DoorOpen_01);
    State::onEvent(event);
  }

 private:
  bool opened_ = false;
};

// The way is free only once the door has finished opening.
struct DoorOpenState : DoorState {
  void onEnter() override {
    owner().runAniCallback(ani::kMoveBack, [this] { owner().setActiveB2Body(false); });
  }

  // If the state is left while the animation still runs, the body would stay solid, so it is
  // switched off here as well.
  void onExit() override {
    State::onExit();
    owner().stopAni();
    owner().setActiveB2Body(false);
  }
};

struct OnlyCloseDoor_OnceCloseState : DoorState {
  void onEnter() override {
    // The mark is kept on the door itself. The first entry finds it false and closes the door;
    // later entries find it true and change nothing.
    if (std::exchange(owner().activateOnEnter, true)) return;
    close();
    retire();
  }
};

// Waits for enough triggers, unless the door has changed on an earlier visit. The count outlasts a visit.
class CountTriggersState : public DoorState {
 public:
  CountTriggersState(const Properties& properties, Sound sound)
      : needCount_(properties.has("data") ? properties.getInt("data") : 1), sound_(sound) {}

  // The flag is looked up by the door's name, so doors that share a name within a zone share their
  // memory too. The count is deliberately not reset: with 2 of 3 triggers made, one more is enough
  // after coming back.
  void onEnter() override {
    flagSet_ = isFlagRaised(FlagScope::kZone, owner().getName());
    triggered_ = false;
  }

  void onEvent(const FSM::Event& event) override {
    // Other messages do not raise the count. With "data" at 3, two triggers just count and the
    // third sets the mark; the change of state waits for update().
    if (event.message == Message::TRIGGER && ++currentCount_ >= needCount_) {
      triggered_ = true;
      playFX(sound_);
    }
    State::onEvent(event);
  }

  void update(float dt) override {
    // The flag is tested first, so a door that changed before leaves without acting again.
    if (flagSet_) return onTransition(WaitExit::kActedBefore);
    if (triggered_) return onTransition(WaitExit::kAct);
    State::update(dt);
  }

 protected:
  bool flagSet_ = false;

 private:
  int needCount_;
  Sound sound_;
  int currentCount_ = 0;
  bool triggered_ = false;
};

// On the first visit the door looks open, though solid, until the zone process slams it.
class doorCloseWithFlagCheckState : public CountTriggersState {
 public:
  explicit doorCloseWithFlagCheckState(const Properties& properties)
      : CountTriggersState(properties, Sound::fx_DoorOpen_01) {}

  // There are three cases. Without the flag the body is solid, and the look depends on whether the
  // door has been slammed. With the flag and no slam, the door is shown open and passable. With
  // both, the pose is left as it is.
  void onEnter() override {
    CountTriggersState::onEnter();
    if (!flagSet_) {
      show(closedOnce_ ? ani::kIdle : ani::kSleep, true);
    } else if (!closedOnce_) {
      showOpen();
    }
  }

  void onEvent(const FSM::Event& event) override {
    // The exchange runs for CLOSE_DOOR alone, so the first one slams the door and later ones do
    // nothing. The event is passed on in either case, as the base class counts the triggers that
    // open the door again.
    if (event.message == Message::CLOSE_DOOR && !std::exchange(closedOnce_, true)) {
      close();
      retire();
    }
    CountTriggersState::onEvent(event);
  }

 private:
  bool closedOnce_ = false;
};

class doorOpenWithFlagCheckState : public CountTriggersState {
 public:
  explicit doorOpenWithFlagCheckState(const Properties& properties)
      : CountTriggersState(properties, Sound::fx_DoorClose_01) {}

  void onEnter() override {
    CountTriggersState::onEnter();
    // Leaving the zone took the closed door's body away, so it has to be shut again.
    flagSet_ ? showClosed() : open();
  }
};

// The door stays so, and remembers it for later visits.
struct OnFlagState : DoorState {
  // Raises the same flag that CountTriggersState::onEnter() reads, so scope and name must agree in
  // both places.
  void onEnter() override {
    retire();
    raiseFlag(FlagScope::kZone, owner().getName());
  }
};

struct doorOpenAndOnFlagState : OnFlagState {
  void onEnter() override {
    open();
    OnFlagState::onEnter();
  }
};

struct doorCloseAndOnFlagState : OnFlagState {
  void onEnter() override {
    close();
    OnFlagState::onEnter();
  }
};

// Its "sleep" must be drawn shut.
class doorSetupWithGameFlagState : public DoorState {
 public:
  doorSetupWithGameFlagState(GameFlags::eProgressType flagType, int flagIdx)
      : flagType_(flagType), flagIdx_(flagIdx) {}

  // While the flag is down, done_ stays false and the next entry checks again. Once the flag is
  // up, the door opens a single time and later entries leave it alone.
  void onEnter() override {
    if (!GameFlags::get(flagType_, flagIdx_)) return show(ani::kSleep, true);
    if (std::exchange(done_, true)) return;
    open();
    retire();
  }

  // The work is done on entry, so the first update leaves the state.
  void update(float) override { onTransition(); }

 private:
  GameFlags::eProgressType flagType_;
  int flagIdx_;
  bool done_ = false;
};

struct RegionFlagDoorStartState : DoorState {
  void onEnter() override { blackboard()[Key::kAlreadyOpen].getBoolValue() ? showOpen() : showClosed(); }
};

class DoorSetupWithRegionFlagState : public DoorState {
 public:
  DoorSetupWithRegionFlagState(Json conditions, bool positiveOpen)
      : conditions_(std::move(conditions)), positiveOpen_(positiveOpen) {}

  // The door opens when the result of the conditions equals positiveOpen_. With positiveOpen_
  // false, conditions that are met close it and unmet ones open it. If the door already stands as
  // wanted, neither animation nor sound is played.
  void onEnter() override {
    const bool opens = conditionsAreMet() == positiveOpen_;
    if (opens == blackboard()[Key::kAlreadyOpen].getBoolValue()) return;
    blackboard().set(Key::kAlreadyOpen, opens);
    opens ? open() : close();
    playFX(opens ? Sound::fx_DoorOpen_01 : Sound::fx_DoorClose_01);
  }

  void update(float) override { onTransition(); }

 private:
  // All conditions must hold, so an empty list counts as met. An entry without "alias" or
  // "condition" makes the whole list fail, as does having no region running.
  bool conditionsAreMet() const {
    if (!Region::running()) return false;
    for (const Json& wanted : conditions_) {
      if (!wanted.has("alias") || !wanted.has("condition")) return false;
      if (isFlagRaised(FlagScope::kRegion, wanted["alias"].asString()) != wanted["condition"].asBool())
        return false;
    }
    return true;
  }

  Json conditions_;
  bool positiveOpen_;
};

}  // namespace

// This door can go through several rounds: CLOSE_DOOR shuts it again after ZONE_CLEAR has opened
// it.
FSM::EnginePtr create_AutoClose_ZoneClearOpen(zald::Object& door) {
  enum Child { kStart, kClose, kOpen };

  auto engine = std::make_unique<FSM::Engine>(&door);
  FSM::Package& root = engine->root();
  root.addState(new Simple_DoorOpenStartState, true)->addEventTransition(kClose, Message::CLOSE_DOOR);
  root.addState(new Simple_DoorCloseState)->addEventTransition(kOpen, Message::ZONE_CLEAR);
  root.addState(new Simple_DoorOpenState)->addEventTransition(kClose, Message::CLOSE_DOOR);
  return engine;
}

// The event transition fires only if GiveKeyState passes USE_KEY on, which it does after a key has
// been spent.
FSM::EnginePtr create_OpenWithKey(zald::Object& door) {
  enum Child { kLocked, kOpen };

  auto engine = std::make_unique<FSM::Engine>(&door);
  engine->root().addState(new GiveKeyState, true)->addEventTransition(kOpen, Message::USE_KEY);
  engine->root().addState(new DoorOpenState);
  return engine;
}

FSM::EnginePtr create_OnlyClose(zald::Object& door) {
  enum Child { kWait, kClose };

  auto engine = std::make_unique<FSM::Engine>(&door);
  engine->root().addState(new FSM::State, true)->addEventTransition(kClose, Message::CLOSE_DOOR);
  // The timer of 0 moves on without a further message.
  engine->root().addState(new OnlyCloseDoor_OnceCloseState)->addTimerTransition(FSM::kLeave, 0);
  return engine;
}

// Starts shut or about to be slammed, and opens for good after enough triggers.
FSM::EnginePtr createForCloseStartAndEventOpen(zald::Object& door, const Properties& properties) {
  return actOnce(door, new doorCloseWithFlagCheckState(properties), new doorOpenAndOnFlagState);
}

// The mirror image: starts open, and enough triggers shut it for good.
FSM::EnginePtr createForOpenStartAndEventClose(zald::Object& door, const Properties& properties) {
  return actOnce(door, new doorOpenWithFlagCheckState(properties), new doorCloseAndOnFlagState);
}

FSM::EnginePtr create_CloseStartAndGameFlagOpen(zald::Object& door, const Properties& properties) {
  const Json data = Json::parse(properties.getText("data"));
  // Without a whole number under "flagType" the door uses kNoCondition, and a missing "flagIdx"
  // becomes -1.
  const auto flagType = data["flagType"].tryInt() ? data["flagType"].asEnum<GameFlags::eProgressType>()
                                                  : GameFlags::eProgressType::kNoCondition;

  auto engine = std::make_unique<FSM::Engine>(&door);
  auto* setup =
      engine->root().addState(new doorSetupWithGameFlagState(flagType, data["flagIdx"].asInt(-1)), true);
  setup->addNormalTransition(FSM::kLeave);
  return engine;
}

FSM::EnginePtr create_DoorSetupWithRegionFlag(zald::Object& door, const Properties& properties) {
  enum Child { kStart, kSetup };

  // A property left out of the map counts as true, so by default the door starts open and opens
  // when its conditions are met.
  const auto trueByDefault = [&](const char* key) { return !properties.has(key) || properties.getBool(key); };
  const Json conditions = Json::parse(properties.getText("data"));

  auto engine = std::make_unique<FSM::Engine>(&door);
  // Both states read this value, so it has to exist before the engine runs. It holds how the door
  // stands now and changes with it.
  engine->blackboard().addValue(Key::kAlreadyOpen, trueByDefault("startOpen"));
  FSM::Package& root = engine->root();
  auto* start = root.addState(new RegionFlagDoorStartState, true);
  auto* setup = root.addState(new DoorSetupWithRegionFlagState(conditions, trueByDefault("positiveOpen")));
  // The conditions are looked up on TRIGGER, not when the flags change, and a single check is made
  // before kLeave.
  start->addEventTransition(kSetup, Message::TRIGGER);
  setup->addNormalTransition(FSM::kLeave);
  return engine;
}

}  // namespace AI::DoorEngine
