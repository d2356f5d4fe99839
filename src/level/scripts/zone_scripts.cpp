/*
 * Turns the script number of a zone into the engine that runs the room. Most numbers have a
 * scripted scene of their own, built by that scene's create function. The rest get DefaultAI,
 * which thaws the room and goes back to waiting, so it can answer the start message again and
 * again.
 */
#include "level/scripts/zone_scripts.h"

#include "level/scripts/bridge.h"
#include "level/scripts/common_states.h"
#include "level/scripts/ending_scripts.h"
#include "level/scripts/intro.h"

namespace AI {
namespace {

// Lets play begin each time the zone process asks.
class DefaultAI : public FSM::Engine {
 public:
  explicit DefaultAI(Node* zone) : Engine(zone) {
    enum Child { kWait, kResume };

    auto* wait = root().addState(new FSM::State, true);
    auto* resume = root().addState(new ZoneAI_CommonPackage::resumeAllActorState);

    wait->addEventTransition(kResume, Message::START_ZONE_SCRIPT);
    resume->addNormalTransition(kWait);
  }
};

}  // namespace

FSM::EnginePtr GeneratorOfZoneAI::create(Node* zone, int ai) {
  using namespace ZoneAI;
  // The cast accepts any int. A number without an enumerator, such as 12, matches no case and
  // drops out of the switch to the default script, just as kDefault does.
  switch (static_cast<ZoneScript>(ai)) {
    case ZoneScript::kDefault: break;
    case ZoneScript::kAmbush: return Intro_10_10::create(zone);
    case ZoneScript::kSweeping: return Intro_07_10::create(zone);
    case ZoneScript::kCannonFire: return Intro_08_10::create(zone);
    case ZoneScript::kAmbushForEasy: return Intro_10_10::create_forEasy(zone);
    case ZoneScript::kBridge: return Level001_10_09::create(zone);
    case ZoneScript::kEnding01: return Ending01::create(zone);
    case ZoneScript::kEnding02: return Ending02::create(zone);
    case ZoneScript::kEnding03: return Ending03::create(zone);
    case ZoneScript::kEnding04: return Ending04::create(zone);
    case ZoneScript::kEnding05: return Ending05::create(zone);
    case ZoneScript::kEnding10: return Ending10::create(zone);
    case ZoneScript::kEnding11: return Ending11::create(zone);
    case ZoneScript::kEnding12: return Ending12::create(zone);
  }
  return std::make_unique<DefaultAI>(zone);
}

}  // namespace AI
