/*
 * Runs trees of states: a Driver passes time and messages to its engines, each engine to its root
 * package, and each package to its current child. A message only latches a transition; the next
 * update takes it by asking the parent package to exit the current child and enter the target.
 * Children update before their package checks its own transitions, so an inner change comes before
 * an outer one.
 */
#include "framework/fsm.h"

#include "framework/random.h"
#include "platform/node.h"

namespace FSM {

State::State() = default;
State::~State() = default;

void State::addNormalTransition(int target) { normalTransitions_.push_back({target}); }

void State::addEventTransition(int target, MessageIndex message) {
  eventTransitions_.push_back({{target}, message});
}

void State::addTimerTransition(int target, float seconds) {
  timerTransitions_.push_back({{target}, seconds});
}

void State::addTimerTransition_Random(int target, float min, float max) {
  addTimerTransition(target, common::ZaldMath::getRandom_Float(min, max));
}

void State::update(float dt) {
  // The root has nowhere to go, and a state that was left earlier in this update must not run its timers.
  if (!parent_ || parent_->currentChild() != this) return;

  for (const EventTransition& transition : eventTransitions_) {
    // Latched events go before timers, and among several the first one added wins. The values are
    // passed as copies because leaving the state resets this very transition before the next state
    // receives them.
    if (transition.latched)
      return parent_->transitionRequest(transition, transition.value1, transition.value2);
  }
  for (TimerTransition& transition : timerTransitions_) {
    transition.elapsed += dt;
    if (transition.limit <= transition.elapsed) return parent_->transitionRequest(transition, {}, {});
  }
}

void State::onExit() {
  for (EventTransition& transition : eventTransitions_)
    transition = {{transition.target}, transition.message};
  for (TimerTransition& transition : timerTransitions_) transition.elapsed = 0;
  value1_ = value2_ = nullptr;
}

void State::onEvent(const Event& event) {
  for (EventTransition& transition : eventTransitions_) {
    // Only the first matching message counts until the state exits; later ones do not replace its
    // values.
    if (transition.latched || transition.message != event.message) continue;
    transition.latched = true;
    transition.value1 = event.value1;
    transition.value2 = event.value2;
  }
}

// A number that was never added is ignored, so a state may lack a way out. Call this only while
// the state is its parent's current child, since the parent exits whichever child is current.
void State::onTransition(unsigned number, zald::ValuePtr value1, zald::ValuePtr value2) {
  if (!parent_ || !hasNormalTransition(number)) return;
  parent_->transitionRequest(normalTransitions_[number], std::move(value1), std::move(value2));
}

zald::ValueContainer& State::blackboard() const { return engine_->blackboard(); }

Node* State::getOwner() const { return engine_->getOwner(); }

void State::addChild(Node* node, int z) const {
  if (Node* owner = getOwner()) owner->addChild(node, z);
}

void Package::adopt(std::unique_ptr<State> state, bool makeStart) {
  state->parent_ = this;
  state->index_ = static_cast<int>(children_.size());
  // The engine is still null when a package builds its children in its constructor. They receive
  // it later, when the package itself is adopted and join() runs down the tree.
  state->join(engine_);
  if (makeStart) start_ = state.get();
  children_.push_back(std::move(state));
}

void Package::join(Engine* engine) {
  State::join(engine);
  for (const auto& child : children_) child->join(engine);
}

void Package::transitionRequest(const Transition& transition, zald::ValuePtr value1, zald::ValuePtr value2) {
  const int target = transition.target;
  if (!current_ || target < kLeave || target >= static_cast<int>(children_.size())) return;

  // The values are handed over after the exit because onExit() clears them and a state may be its
  // own target. Entering comes last, with current_ already switched, so the new state can take a
  // transition while it is being entered.
  current_->onExit();
  current_ = target == kLeave ? nullptr : children_[target].get();
  if (!current_) return;
  current_->value1_ = std::move(value1);
  current_->value2_ = std::move(value2);
  current_->onEnter();
}

void Package::onEnter() {
  if (!start_) return;
  current_ = start_;
  current_->onEnter();
}

void Package::update(float dt) {
  if (current_) current_->update(dt);
  // The child may have made this package leave, in which case the check at the top of
  // State::update() skips the package's own transitions.
  State::update(dt);
}

void Package::onExit() {
  State::onExit();
  if (current_) current_->onExit();
  current_ = nullptr;
}

void Package::onEvent(const Event& event) {
  State::onEvent(event);
  if (current_) current_->onEvent(event);
}

Engine::Engine(Node* owner, int id) : owner_(owner), id_(id) { root_.engine_ = this; }
Engine::~Engine() = default;

Driver::Driver() = default;
Driver::~Driver() = default;

// By index, since an engine may add another.
template <class Visit>
void Driver::forEachEngine(Visit visit) {
  // The size is read again each time, so an engine added during the visit is visited too. Engines
  // must not be cleared meanwhile, as that would destroy the one being visited.
  for (size_t i = 0; i < engines_.size(); ++i) visit(*engines_[i]);
}

void Driver::addEngine(EnginePtr engine) {
  if (engine) engines_.push_back(std::move(engine));
}

Engine* Driver::getEngine(int id) const {
  for (const EnginePtr& engine : engines_) {
    if (engine->getId() == id) return engine.get();
  }
  return nullptr;
}

void Driver::clearEngineValues() {
  forEachEngine([](Engine& engine) { engine.blackboard().clear(); });
}

void Driver::enter() {
  forEachEngine([](Engine& engine) { engine.onEnter(); });
}

void Driver::update(float dt) {
  if (!paused_) forEachEngine([dt](Engine& engine) { engine.update(dt); });
}

void Driver::exit() {
  forEachEngine([](Engine& engine) { engine.onExit(); });
}

void Driver::onEvent(const Event& event) {
  if (event.message == Message::PAUSE || event.message == Message::RESUME) {
    // These two messages stop here and do not reach the engines. The pause is a flag and not a
    // count, so one RESUME ends any number of PAUSEs.
    paused_ = event.message == Message::PAUSE;
  } else {
    forEachEngine([&](Engine& engine) { engine.onEvent(event); });
  }
}

}  // namespace FSM
