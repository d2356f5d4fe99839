#include "level/scripts/zone_scripts.h"

#include "level/scripts/common_states.h"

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
  switch (static_cast<ZoneScript>(ai)) {
    case ZoneScript::kDefault: break;
  }
  return std::make_unique<DefaultAI>(zone);
}

}  // namespace AI
