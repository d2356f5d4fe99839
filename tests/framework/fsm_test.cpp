/*
 * Checks the state machine, its coroutine steps, the blackboard values, and how nodes own each
 * other. States write their coming and going into a shared trace, and a test compares that trace
 * after each update. Sending a message only marks a transition; the change itself comes with the
 * next update. The later tests look at shared values and reference counts, where a node's
 * blackboard can hold the node itself.
 */
#include <gmock/gmock.h>

#include "framework/steps.h"
#include "framework/zald_node.h"
#include "support/test_host.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using zald::makeValue;
using Trace = std::vector<std::string>;

// Notes the entry before the base class enters its children and the exit after they have left, so
// the trace shows a parent first on the way in and last on the way out. A value that came with the
// transition is added to the name, as in "+b1".
struct Noting : FSM::Package {
  Noting(Trace& trace, std::string name) : trace(trace), name(std::move(name)) {}

  void onEnter() override {
    trace.push_back('+' + name + (value1() ? std::to_string(value1()->getIntValue()) : ""));
    Package::onEnter();
  }
  void onExit() override {
    Package::onExit();
    trace.push_back('-' + name);
  }

  Trace& trace;
  std::string name;
};

struct StateMachine : testing::Test, FSM::Driver {
  // Transitions name their goal by index, so the states have to be added in this order.
  enum Child { kA, kB, kC };

  StateMachine() {
    addEngine(std::make_unique<FSM::Engine>());
    FSM::Package& root = getEngine(0)->root();
    a = root.addState(new Noting(trace, "a"), true);
    b = root.addState(new Noting(trace, "b"));
    root.addState(new Noting(trace, "c"));
  }
  Trace step(float dt = 0.25f) {
    // What step() returns therefore belongs to this one update.
    trace.clear();
    update(dt);
    return trace;
  }

  Trace trace;
  Noting* a;
  Noting* b;
};

TEST_F(StateMachine, AMessageLatchesWithItsFirstValuesAndBeatsTimers) {
  a->addTimerTransition(kC, 0);
  a->addEventTransition(kB, Message::DAMAGED);
  a->addEventTransition(kC, Message::DIE);
  enter();
  send(Message::DIE);
  send(Message::DAMAGED, 1);
  send(Message::DAMAGED, 2);
  EXPECT_THAT(trace, ElementsAre("+a"));
  // The timer of 0 is due as well, yet the messages win. DIE was sent first, but the transition
  // for DAMAGED was added first and is taken, with the value 1 of its first sending.
  EXPECT_THAT(step(), ElementsAre("-a", "+b1"));
}

TEST_F(StateMachine, LeavingDropsLatchesAndRestartsTimers) {
  a->addNormalTransition(kA);
  a->addEventTransition(kC, Message::DIE);
  a->addTimerTransition(kB, 0.5f);
  enter();
  step();
  send(Message::DIE);
  // Takes the transition from a to itself. That drops the waiting DIE and sets the timer back, so
  // the 0.25 seconds already spent no longer count and two more updates are needed.
  a->onTransition();
  EXPECT_THAT(step(), IsEmpty());
  EXPECT_THAT(step(), ElementsAre("-a", "+b"));
}

TEST_F(StateMachine, ChildrenTickBeforeTheirPackageAndOnlyCurrentStatesHear) {
  a->addState(new Noting(trace, "x"), true)->addEventTransition(FSM::kLeave, Message::DIE);
  a->addEventTransition(kB, Message::DIE);
  b->addEventTransition(kC, Message::DIE);
  enter();
  send(Message::DIE);
  EXPECT_THAT(step(), ElementsAre("-x", "-a", "+b"));
  // The message came while b was not current, so b never heard it and stays.
  EXPECT_THAT(step(), IsEmpty());
}

TEST_F(StateMachine, TransitionsThatLeadNowhereAreIgnored) {
  // There is no child 9, and below there is no transition 1 either.
  a->addNormalTransition(9);
  enter();
  a->onTransition(0);
  a->onTransition(1);
  EXPECT_THAT(trace, ElementsAre("+a"));
}

TEST_F(StateMachine, APausedDriverKeepsItsMessagesForLater) {
  a->addEventTransition(kC, Message::RESUME);
  a->addEventTransition(kB, Message::TRIGGER);
  enter();
  send(Message::PAUSE);
  send(Message::TRIGGER);
  EXPECT_THAT(step(), IsEmpty());
  send(Message::RESUME);
  // RESUME wakes the driver but does not reach the state as an event, or the transition to c,
  // added first, would have been taken.
  EXPECT_THAT(step(), ElementsAre("-a", "+b"));
}

struct Counting : FSM::Stepped<> {
  explicit Counting(Trace& trace) : trace(trace) {}

  FSM::Steps say(std::string word, float after) {
    // Strictly more: with updates of 0.25 seconds a wait of 0.25 is not over when exactly that
    // much has passed. "one" therefore comes in the third update.
    co_await FSM::moreThan(after);
    trace.push_back(word);
  }

  FSM::Steps steps() override {
    co_await say("one", 0.25f);
    // Leaves and enters the parent again while the steps are still running. This run is given up,
    // so "two" must not follow.
    if (interrupts) parent()->onTransition();
    co_await say("two", 0);
    leaveBy(1);
  }

  Trace& trace;
  bool interrupts = false;
};

TEST_F(StateMachine, StepsRunInOrderThenLeaveAndStartOverOnEachStay) {
  auto* counting = a->addState(new Counting(trace), true);
  a->addState(new Noting(trace, "end"));
  // The order gives the numbers: leaveBy(1) takes the second transition, which leads to "end".
  counting->addNormalTransition(FSM::kLeave);
  counting->addNormalTransition(1);
  a->addNormalTransition(kA);
  enter();

  counting->interrupts = true;
  step();
  EXPECT_THAT(step(), IsEmpty());
  EXPECT_THAT(step(), ElementsAre("one", "-a", "+a"));

  counting->interrupts = false;
  step();
  step();
  EXPECT_THAT(step(), ElementsAre("one"));
  EXPECT_THAT(step(), ElementsAre("two", "+end"));
}

FSM::Steps waitTwice(float seconds) {
  co_await FSM::nextUpdate();
  // Counts the time of the update in which the wait begins; the wait after it does not.
  co_await FSM::atLeast(seconds).fromThisUpdate();
  co_await FSM::atLeast(seconds);
}

TEST(Steps, AWaitMayCountTheUpdateInWhichItBegins) {
  // With 1 second, update 2 starts and ends the first wait and update 3 ends the second. With 3
  // seconds the first wait takes updates 2 to 4 and the second 5 to 7.
  for (const auto& [seconds, expected] : {std::pair{1.f, 3}, {3.f, 7}}) {
    FSM::Steps steps = waitTwice(seconds);
    int updates = 1;
    while (!steps.advance(1)) ++updates;
    EXPECT_EQ(updates, expected);
  }
}

TEST(Blackboard, AddingNeverReplacesAndTypesDoNotMix) {
  zald::ValueContainer board;
  // The key keeps this value when it is added again, and the 3 goes to a value outside the board.
  // The float is ignored by an int, so the increment makes 2 of 1.
  const zald::ValuePtr shared = board.addValue("k", 1);
  *board.addValue("k", 2) = 3;
  *shared = 4.5f;
  ++*shared;
  EXPECT_EQ(board["k"].getIntValue(), 2);
  EXPECT_EQ(board["k"].getFloatValue(), 0);
  EXPECT_EQ(board["missing"].getStringValue(), "");

  // set() writes into the value that others share, so shared sees the 7. replace() puts a new
  // value in its place, and shared keeps the old one.
  board.set("k", 7);
  board.replace("k", 8);
  EXPECT_EQ(shared->getIntValue(), 7);
  EXPECT_EQ(board["k"].getIntValue(), 8);
  EXPECT_EQ(zald::elementOf(zald::makeValueVector(1, 2.5f), 1).getFloatValue(), 2.5f);
  EXPECT_EQ(zald::elementOf(shared, 1).getIntValue(), 0);
}

struct GameNode : testing::Test, test::TestHost {};

TEST_F(GameNode, AValueKeepsItsNodeAliveEvenWhenAssignedToItself) {
  const zald::ValuePtr value = makeValue(makeNode<Node>());
  tick();
  *value = value->getNodeValue();
  // After the tick the value holds the one reference. Assigning the node to its own holder must
  // neither free it nor add a second count.
  EXPECT_EQ(value->getNodeValue()->getReferenceCount(), 1);
}

TEST_F(GameNode, RemovalIsDeferredAndOnlyTheScenesEndClearsBlackboards) {
  const RefPtr<zaldNode> node = makeNode<zaldNode>();
  node->addEngine(std::make_unique<FSM::Engine>(node));
  zald::ValueContainer& board = node->getEngine(0)->blackboard();
  // The node now owns an engine whose blackboard holds the node, a circle that keeps it alive
  // until the board is cleared.
  board.addNodeValue("self", node);
  Scene* scene = show();
  scene->addChild(node);

  // Only marks the node; the tick takes it out. The board survives this, so the node can return,
  // and adding it again lifts the mark.
  node->dead();
  EXPECT_EQ(node->getParent(), scene);
  tick();
  EXPECT_EQ(node->getParent(), nullptr);
  EXPECT_TRUE(board.contains("self"));

  scene->addChild(node);
  EXPECT_FALSE(node->isDead());
  show();
  // Showing another scene ended the old one and cleared the board, which leaves the test's own
  // reference.
  EXPECT_EQ(node->getReferenceCount(), 1);
}

}  // namespace
