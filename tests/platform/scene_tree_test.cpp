/*
 * Checks the life of nodes in a running scene: entering and leaving, updates, timers, actions,
 * draw order, placement and saving. Probe nodes write what happens to them into a shared trace and
 * can run a reaction at that moment, which lets a test change the tree in the middle of a walk.
 * Most of the expectations compare the trace of one tick, because scene changes, callbacks and the
 * release of unheld nodes happen there, so the order of lines matters as much as their presence.
 */
#include <climits>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/actions.h"
#include "platform/sprite.h"
#include "platform/sprite_cache.h"
#include "support/test_host.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

// Notes what happens to it, and does whatever a test hangs on that.
template <class Base>
struct Probe : Base {
  Probe(Trace& trace, const std::string& name) : trace(trace) { this->setName(name); }
  ~Probe() override { note("gone"); }

  void onEnter() override {
    Base::onEnter();
    note("enter");
  }
  void onExit() override {
    Base::onExit();
    note("exit");
  }
  void update(float) override { note("update"); }

  void note(const std::string& what) {
    trace.push_back(this->getName() + ' ' + what);
    // The reaction is copied out of the map before it runs, so it may change the map or drop its
    // own node without destroying the function being executed.
    if (const auto reaction = on[what]) reaction();
  }

  Trace& trace;
  std::map<std::string, std::function<void()>> on;
};

// A base listed before TestHost is built earlier and destroyed later, so nodes that die with the
// host can still write their "gone" into the trace.
struct WithTrace {
  Trace trace;
};

struct SceneTree : testing::Test, WithTrace, test::TestHost {
  Probe<Node>* add(Node* parent, const std::string& name) {
    auto* node = makeNode<Probe<Node>>(trace, name);
    parent->addChild(node);
    return node;
  }
  std::function<void()> noting(const std::string& what) {
    return [=, this] { trace.push_back(what); };
  }
  Trace traceOfTick() {
    trace.clear();
    tick();
    return trace;
  }
};

TEST_F(SceneTree, ANodeNobodyHoldsGoesAtTheEndOfTheTick) {
  const RefPtr<Node> held = makeNode<Probe<Node>>(trace, "held");
  makeNode<Probe<Node>>(trace, "loose");
  EXPECT_THAT(traceOfTick(), ElementsAre("loose gone"));
  EXPECT_EQ(held->getReferenceCount(), 1);
}

TEST_F(SceneTree, NodesAddedOrRemovedDuringTheEntryWalkEnterOnceOrNever) {
  auto* scene = makeNode<Scene>();
  auto* first = add(scene, "first");
  auto* removed = add(scene, "removed");
  // The walk is still under way here: "late" joins in time to enter, while "removed" goes before
  // its turn and so gets neither an enter nor an exit, just its release at the end of the tick.
  first->on["enter"] = [&] {
    EXPECT_EQ(director.getRunningScene(), scene);
    add(scene, "late");
    removed->removeFromParent();
  };
  director.replaceScene(scene);
  EXPECT_THAT(traceOfTick(), ElementsAre("first enter", "late enter", "removed gone"));
}

TEST_F(SceneTree, TheOldSceneIsGoneBeforeTheNewOneEnters) {
  Scene* old = show(makeNode<Probe<Scene>>(trace, "old"));
  add(old, "child")->on["exit"] = [&] { EXPECT_FALSE(director.getRunningScene()->isRunning()); };
  director.replaceScene(makeNode<Probe<Scene>>(trace, "new"));
  EXPECT_EQ(director.getRunningScene(), old);
  // A parent notes "gone" before its child because the body of its destructor runs first and the
  // base class lets go of the children afterwards.
  EXPECT_THAT(traceOfTick(), ElementsAre("child exit", "old exit", "old gone", "child gone", "new enter"));
}

TEST_F(SceneTree, OneShotsFireAfterTheNextTicksUpdatesInTheOrderScheduled) {
  Scene* scene = show(makeNode<Probe<Scene>>(trace, "scene"));
  auto* node = add(scene, "node");
  node->scheduleUpdate();
  node->scheduleUpdate();
  scene->scheduleUpdate();
  node->on["update"] = [&] {
    // The delays do not sort these: "loot" has the longest but was scheduled first. Removing the
    // node then cancels "late". The second tick's update schedules the same names again, which
    // must not postpone the ones already waiting.
    node->scheduleOnce("loot", 0.0001f, noting("loot"));
    node->scheduleOnce("remove", 0, [node] { node->removeFromParent(); });
    node->scheduleOnce("late", 0, noting("too late"));
  };
  EXPECT_THAT(traceOfTick(), ElementsAre("scene update", "node update"));
  EXPECT_THAT(traceOfTick(), ElementsAre("scene update", "node update", "loot", "node exit", "node gone"));
}

TEST_F(SceneTree, ARepeatingTimerIsNotRestartedAndMayEndItself) {
  Node* node = add(show(), "node");
  int calls = 0;
  for (int i = 0; i < 20; ++i) {
    // The timer needs four ticks of 0.25 to reach its interval, so if scheduling it again
    // restarted the count, it would not fire at all. The loop breaks after the third call because
    // another round would start the timer anew.
    node->schedule("beat", 1, [&](float) {
      if (++calls == 3) node->unschedule("beat");
    });
    tick(1, 0.25f);
    if (calls == 3) break;
  }
  tick(20, 0.25f);
  EXPECT_EQ(calls, 3);
}

TEST_F(SceneTree, CallbacksWaitWhileDetachedAndAreCancelledByCleaningUp) {
  Scene* scene = show();
  const RefPtr<Node> branch = add(scene, "branch");
  Node* leaf = add(branch, "leaf");
  for (const bool cleanUp : {false, true}) {
    leaf->scheduleOnce("timer", 0, noting("timer"));
    leaf->runAction(actions::call(noting("action")));
    branch->removeFromParent(cleanUp);
    EXPECT_THAT(traceOfTick(), IsEmpty());
    scene->addChild(branch);
    EXPECT_EQ(traceOfTick(), (cleanUp ? Trace{} : Trace{"action", "timer"}));
  }
}

TEST_F(SceneTree, AnUpdateMayRemoveAnAncestorWithNodesStillToCome) {
  Node* branch = add(show(), "branch");
  auto* first = add(branch, "first");
  first->scheduleUpdate();
  add(branch, "second")->scheduleUpdate();
  tick();
  first->on["update"] = [branch] { branch->removeFromParent(); };
  EXPECT_THAT(traceOfTick(), testing::AllOf(testing::Contains("first gone"),
                                            testing::Not(testing::Contains("second update"))));
}

TEST_F(SceneTree, PausingStopsUpdatesTimersAndActions) {
  Node* node = add(show(), "node");
  node->scheduleUpdate();
  node->scheduleOnce("timer", 0, noting("timer"));
  node->runAction(actions::call(noting("action")));
  director.pause();
  EXPECT_THAT(traceOfTick(), IsEmpty());
  director.resume();
  EXPECT_THAT(traceOfTick(), ElementsAre("action", "node update", "timer"));
}

// The depths sit at the top of the range, where adding to them or subtracting a negative would
// overflow. In the second half a ties with c, and a comes first because it was added first,
// although c was given that depth earlier.
TEST_F(SceneTree, DepthsNearTheLargestIntKeepTheirOrderAndTiesTheOrderAdded) {
  Scene* scene = show();
  Node* a = add(scene, "a");
  Node* b = add(scene, "b");
  Node* c = add(scene, "c");
  c->setZOrder(INT_MAX - 1);
  b->setZOrder(INT_MAX - 2);
  a->setZOrder(INT_MAX);
  EXPECT_THAT(scene->getChildrenInDrawOrder(), ElementsAre(b, c, a));
  a->setZOrder(INT_MAX - 1);
  EXPECT_THAT(scene->getChildrenInDrawOrder(), ElementsAre(b, a, c));
}

TEST_F(SceneTree, PlacementTurnsClockwiseAndStaysExactFarOut) {
  Node* world = add(show(), "world");
  world->setPosition({-320000, -320000});
  Node* node = add(world, "node");
  node->setPosition({320100, 320100});
  node->setRotation(90);
  node->setScale(-2, 1);
  // Scaling turns 0.005, 10 into -0.01, 10, a quarter turn clockwise makes it 10, 0.01, and the
  // two positions add 100, 100. Near 320000 a float moves in steps of 1/32, so the 0.01 would be
  // lost if the large offsets were added in single precision.
  const Vec2 onScreen = node->convertToWorldSpace({0.005f, 10});
  EXPECT_NEAR(onScreen.x, 110, 1e-4);
  EXPECT_NEAR(onScreen.y, 100.01, 1e-4);
  EXPECT_NEAR(node->convertToNodeSpace(onScreen).y, 10, 1e-4);
}

struct Animating : SceneTree {
  Animating() {
    const auto texture = std::make_shared<platform::Texture>(Size{8, 8});
    for (int i = 0; i < 4; ++i) {
      spriteCache().addFrame(std::to_string(i), {texture, {{static_cast<float>(i), 0}, {1, 1}}});
      animation->frames.push_back(spriteCache().getFrame(std::to_string(i)));
    }
    sprite = Sprite::createFromFrame("3");
    show()->addChild(sprite);
  }
  int frame() const { return static_cast<int>(sprite->getTextureRect().origin.x); }

  std::shared_ptr<FrameAnimation> animation = std::make_shared<FrameAnimation>(FrameAnimation{.duration = 1});
  RefPtr<Sprite> sprite;
};

TEST_F(Animating, ALoopCarriesItsRemainderAndSurvivesHavingNoLength) {
  sprite->runAction(actions::repeatForever(actions::animate(animation)), 7);
  EXPECT_EQ(frame(), 0);
  // Four ticks make 1.6, one full loop and 0.6 of the next, and 0.6 of four frames is frame 2.
  // Starting from zero at the third tick would leave 0.4 and frame 1.
  tick(4, 0.4f);
  EXPECT_EQ(frame(), 2);
  animation->duration = 0;
  tick(2);
  EXPECT_TRUE(sprite->isActionRunning(7));
}

TEST_F(Animating, ACallbackMayReplaceItsOwnActionAndAStoppedOneNeverRuns) {
  // Both sequences come due in the same tick. The first callback stops its own sequence while
  // running inside it and also the second one, so "stopped" is not heard, and the action it starts
  // waits for the next tick.
  sprite->runAction(actions::sequence(actions::animate(animation), actions::call([&] {
                                        sprite->stopAllActions();
                                        sprite->runAction(actions::call(noting("next")));
                                      })));
  sprite->runAction(actions::sequence(actions::animate(animation), actions::call(noting("stopped"))));
  tick(2, 0.5f);
  EXPECT_EQ(frame(), 3);
  EXPECT_THAT(trace, IsEmpty());
  EXPECT_THAT(traceOfTick(), ElementsAre("next"));
}

TEST_F(SceneTree, AFailedSaveKeepsTheOldFileAndIsLoggedOnce) {
  ASSERT_TRUE(files.writeSave("slot", "old"));
  // A directory under the temporary name makes the write fail before the old save is touched.
  ASSERT_EQ(mkdir((tempDirectory.path() + "/slot.tmp").c_str(), 0700), 0);
  EXPECT_FALSE(files.writeSave("slot", "new"));
  EXPECT_FALSE(files.writeSave("slot", "newer"));
  EXPECT_EQ(files.readSave("slot"), "old");
  EXPECT_THAT(log.lines, ElementsAre(testing::StartsWith("slot: ")));
}

}  // namespace
