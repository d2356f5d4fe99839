#pragma once

#include <memory>
#include <vector>

#include "framework/keys.h"
#include "framework/message_index.h"
#include "framework/value.h"

// The hierarchical state machines that every behaviour is made of. A Driver holds a node's Engines,
// an Engine holds a tree of States, and the inner states of that tree are Packages.
namespace FSM {

class Engine;
class Package;

// The target of a transition that leaves the parent package with no current child.
inline constexpr int kLeave = -1;

struct Event {
  MessageIndex message;
  zald::ValuePtr value1;
  zald::ValuePtr value2;

  // Takes up to two plain or shared values: `Event::create(Message::DAMAGED, attacker)`.
  template <class... T>
  static Event create(MessageIndex message, const T&... values) {
    return {message, zald::makeValue(values)...};
  }

  // The node that the first value holds, if any.
  Node* node() const { return zald::valueOf(value1).getNodeValue(); }
};

// A transition's target is the index of a sibling state.
struct Transition {
  int target;
};

struct EventTransition : Transition {
  MessageIndex message;
  bool latched = false;
  zald::ValuePtr value1;
  zald::ValuePtr value2;
};

struct TimerTransition : Transition {
  float limit;
  float elapsed = 0;
};

// Overrides call their base: update() takes the event and timer transitions, onEvent() latches them,
// and onExit() resets them.
class State {
 public:
  State();
  State(const State&) = delete;
  virtual ~State();

  // Normal transitions are numbered in the order added, and taken with onTransition().
  void addNormalTransition(int target);
  // Latches when the message comes, and is taken at the next update with the message's values.
  void addEventTransition(int target, MessageIndex message);
  void addTimerTransition(int target, float seconds);
  // The time is drawn now, once.
  void addTimerTransition_Random(int target, float min, float max);

  virtual void onEnter() {}
  virtual void update(float dt);
  virtual void onExit();
  virtual void onEvent(const Event& event);

  // Takes a normal transition at once. The state has exited by the time this returns.
  void onTransition(unsigned number = 0, zald::ValuePtr value1 = {}, zald::ValuePtr value2 = {});

  bool hasNormalTransition(unsigned number) const { return number < normalTransitions_.size(); }

  Package* parent() const { return parent_; }
  int index() const { return index_; }
  // What a package shares with its children.
  zald::ValueContainer& localValues() { return localValues_; }

 protected:
  // These three work once the state is part of an engine's tree, so not in a constructor.
  Engine& engine() const { return *engine_; }
  zald::ValueContainer& blackboard() const;
  Node* getOwner() const;
  // Adds a node to the owner.
  void addChild(Node* node, int z) const;

  // Handed over by the transition that entered the state.
  const zald::ValuePtr& value1() const { return value1_; }
  const zald::ValuePtr& value2() const { return value2_; }

 private:
  friend class Engine;
  friend class Package;

  virtual void join(Engine* engine) { engine_ = engine; }

  Engine* engine_ = nullptr;
  Package* parent_ = nullptr;
  int index_ = -1;
  zald::ValuePtr value1_;
  zald::ValuePtr value2_;
  zald::ValueContainer localValues_;
  std::vector<Transition> normalTransitions_;
  std::vector<EventTransition> eventTransitions_;
  std::vector<TimerTransition> timerTransitions_;
};

// A state that runs one of its children at a time. It may build them in its constructor.
class Package : public State {
 public:
  // Takes ownership. Children are numbered in the order added.
  template <class T>
  T* addState(T* state, bool makeStart = false) {
    adopt(std::unique_ptr<State>(state), makeStart);
    return state;
  }

  void transitionRequest(const Transition& transition, zald::ValuePtr value1, zald::ValuePtr value2);
  State* currentChild() const { return current_; }

  void onEnter() override;
  void update(float dt) override;
  void onExit() override;
  void onEvent(const Event& event) override;

 private:
  void join(Engine* engine) override;
  void adopt(std::unique_ptr<State> state, bool makeStart);

  std::vector<std::unique_ptr<State>> children_;
  State* start_ = nullptr;
  State* current_ = nullptr;
};

// Gives a package its start child, for trees written in one line.
template <class P>
P* withChild(P* package, State* child) {
  package->addState(child, true);
  return package;
}

// One behaviour of a node.
class Engine {
 public:
  explicit Engine(Node* owner = nullptr, int id = 0);
  Engine(const Engine&) = delete;
  virtual ~Engine();

  Package& root() { return root_; }
  zald::ValueContainer& blackboard() { return blackboard_; }
  Node* getOwner() const { return owner_; }
  void setOwner(Node* owner) { owner_ = owner; }
  int getId() const { return id_; }
  void setId(int id) { id_ = id; }

  virtual void onEnter() { root_.onEnter(); }
  virtual void update(float dt) { root_.update(dt); }
  virtual void onExit() { root_.onExit(); }
  virtual void onEvent(const Event& event) { root_.onEvent(event); }

 private:
  Node* owner_;
  int id_;
  zald::ValueContainer blackboard_;
  Package root_;
};

using EnginePtr = std::unique_ptr<Engine>;

// Gives a state or an engine its owner as the type that the behaviour was built for.
template <class Owner, class Base>
class OwnedBy : public Base {
 public:
  using Base::Base;

 protected:
  Owner& owner() const { return static_cast<Owner&>(*this->getOwner()); }
};

template <class Owner>
using StateOf = OwnedBy<Owner, State>;
template <class Owner>
using PackageOf = OwnedBy<Owner, Package>;

// The engines of a node or a scene, in the order added.
class Driver {
 public:
  // A null engine is skipped.
  void addEngine(EnginePtr engine);
  Engine* getEngine(int id) const;
  bool hasEngines() const { return !engines_.empty(); }
  void clearEngines() { engines_.clear(); }
  void clearEngineValues();

  void enter();
  void update(float dt);
  void exit();

  // A paused driver does not tick, but its messages are still delivered and latch.
  void onEvent(const Event& event);
  template <class... T>
  void send(MessageIndex message, const T&... values) {
    onEvent(Event::create(message, values...));
  }
  bool isPaused() const { return paused_; }

 protected:
  Driver();
  ~Driver();

 private:
  template <class Visit>
  void forEachEngine(Visit visit);

  std::vector<EnginePtr> engines_;
  bool paused_ = false;
};

}  // namespace FSM
