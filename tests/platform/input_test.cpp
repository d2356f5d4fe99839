/*
 * Feeds simulated keys, pad buttons and touches to a running scene and checks which nodes and
 * widgets hear them. The test:: helpers queue input that is delivered at the next tick, so a test
 * injects first and then calls hear(), which ticks and hands over the lines the handlers pushed
 * into heard. Since hear() empties that list, an expectation covers just what arrived since the
 * one before.
 */
#include <gmock/gmock.h>

#include "platform/sprite.h"
#include "platform/sprite_cache.h"
#include "platform/widget.h"
#include "support/test_host.h"
#include "support/test_input.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 kSpot{100, 100};
constexpr Vec2 kElsewhere{300, 300};

struct Input : testing::Test, test::TestHost {
  Node* addListener(Node* parent, const std::string& name) {
    auto* node = makeNode<Node>();
    const auto note = [this, name](const char* what) {
      return [this, line = name + what](auto...) { heard.push_back(line); };
    };
    node->listen({.onKeyPressed = note(" key down"),
                  .onKeyReleased = note(" key up"),
                  .onPadButtonDown = note(" button down"),
                  .onPadButtonUp = note(" button up"),
                  .onTouchBegan = note(" touch")});
    parent->addChild(node);
    return node;
  }

  Widget* addWidget(Node* parent, const std::string& name, Vec2 position = kSpot, int z = 0) {
    auto* widget = makeNode<Widget>(Size{20, 20});
    widget->setPosition(position);
    widget->setTouchHandler([this, name](const Touch& touch) {
      constexpr const char* kTypes[] = {" began", " moved", " ended", " cancelled"};
      heard.push_back(name + kTypes[static_cast<int>(touch.type)]);
    });
    parent->addChild(widget, z);
    return widget;
  }

  std::vector<std::string> hear(int ticks = 1) {
    tick(ticks);
    return std::exchange(heard, {});
  }

  // Who hears the start of a tap there.
  std::string tapAt(Vec2 location) {
    test::tap(location);
    const auto began = hear();
    // The end of a tap is held back for one tick, so a second one drains it before it can show up
    // in the next expectation.
    hear();
    return began.size() == 1 ? began[0] : testing::PrintToString(began);
  }

  Scene* scene = show();
  std::vector<std::string> heard;
};

// Space goes down twice, and the second press is dropped as a repeat, as is the release of A,
// which was not down. The release of Space waits for the second tick, even though it was queued
// before the first.
TEST_F(Input, ATapIsHeldForATickAndKeyRepeatsAreDropped) {
  addListener(scene, "a");
  test::press(KeyCode::kSpace);
  test::tap(KeyCode::kSpace);
  test::release(KeyCode::kA);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_THAT(hear(), ElementsAre("a key down"));
  EXPECT_THAT(hear(), ElementsAre("a key up"));
}

TEST_F(Input, ANodeHearsWhileItRunsEvenHiddenOrPaused) {
  addListener(scene, "a")->setVisible(false);
  const RefPtr<Node> detached = addListener(scene, "b");
  detached->removeFromParent();
  director.pause();
  test::press(PadButton::kStart);
  EXPECT_THAT(hear(), ElementsAre("a button down"));

  // b was detached during the press, yet it hears the release: delivery depends on where a node is
  // now, not on what it heard before.
  scene->addChild(detached);
  test::release(PadButton::kStart);
  EXPECT_THAT(hear(), ElementsAre("a button up", "b button up"));
}

TEST_F(Input, AHandlerMayRemoveItselfAndOtherListeners) {
  Node* first = addListener(scene, "a");
  addListener(scene, "b");
  // This listen() takes the place of the one in addListener(), so "a key down" is not heard. The
  // handler still uses its captures after stopListening(), so the callable has to outlive its own
  // removal, and b is gone before its turn.
  first->listen({.onKeyPressed = [this, first](KeyCode) {
    first->stopListening();
    scene->removeAllChildren();
    heard.push_back("cleared");
  }});
  test::press(KeyCode::kA);
  EXPECT_THAT(hear(), ElementsAre("cleared"));
}

TEST_F(Input, ANodeKeepsItsListenersApartAndDropsOneByItsHandle) {
  auto keyNote = [this](std::string line) {
    return InputListener{.onKeyPressed = [this, line](KeyCode) { heard.push_back(line); }};
  };
  const auto keys = scene->addListener(keyNote("keys"));
  scene->addListener(keyNote("more keys"));
  test::press(KeyCode::kA);
  EXPECT_THAT(hear(), ElementsAre("keys", "more keys"));

  scene->removeListener(keys);
  test::press(KeyCode::kS);
  EXPECT_THAT(hear(), ElementsAre("more keys"));
}

// The press handler fires on touch down and asks for the new scene. The key queued behind that
// touch has to wait for the change, or "old" would hear it.
TEST_F(Input, WhatFollowsASceneChangeGoesToTheNewScene) {
  addListener(scene, "old");
  addWidget(scene, "")->setPressHandler([this] {
    auto* next = makeNode<Scene>();
    addListener(next, "new");
    director.replaceScene(next);
  });
  test::touchDown(kSpot);
  test::press(KeyCode::kS);
  test::touchUp(kSpot);
  EXPECT_THAT(hear(2), ElementsAre("new key down"));
}

TEST_F(Input, TheTopmostWidgetThatIsVisibleAndEnabledTakesTheTouch) {
  addListener(scene, "free");
  Widget* top = addWidget(scene, "top", kSpot, 5);
  auto* panel = makeNode<Node>();
  scene->addChild(panel);
  Widget* parent = addWidget(panel, "parent");
  addWidget(parent, "behind", {10, 10}, -1);
  Widget* child = addWidget(parent, "child", {10, 10});

  top->setOpacity(0);
  EXPECT_EQ(tapAt(kSpot), "top began");
  top->setTouchEnabled(false);
  EXPECT_EQ(tapAt(kSpot), "child began");
  child->setScale(0);
  EXPECT_EQ(tapAt(kSpot), "parent began");
  parent->setTouchEnabled(false);
  EXPECT_EQ(tapAt(kSpot), "behind began");
  panel->setScale(2);
  // Doubling the panel moves the widget's centre to 200, 200 and makes it 40 wide, so it covers
  // 180 to 220 and this corner is just inside.
  EXPECT_EQ(tapAt({219, 181}), "behind began");
  panel->setVisible(false);
  EXPECT_EQ(tapAt({219, 181}), "free touch");
}

// Finger 3 lands on a, which finger 1 already holds, so it goes unheard. Finger 1 still belongs to
// a after sliding over b, and lifting it outside a gives a cancel, not an end.
TEST_F(Input, EachWidgetFollowsItsOwnFinger) {
  addWidget(scene, "a");
  addWidget(scene, "b", kElsewhere);
  test::touchDown(kSpot, 1);
  test::touchDown(kElsewhere, 2);
  test::touchDown(kSpot, 3);
  EXPECT_THAT(hear(), ElementsAre("a began", "b began"));

  test::touchUp(kSpot, 3);
  test::touchMove(kElsewhere, 1);
  test::touchUp(kElsewhere, 1);
  test::touchUp(kElsewhere, 2);
  EXPECT_THAT(hear(), ElementsAre("a moved", "a cancelled", "b ended"));
}

TEST_F(Input, ATouchHandlerMayReplaceItselfOrRemoveItsWidget) {
  Widget* widget = addWidget(scene, "");
  // Forty characters are too many for the usual in-place string storage, so the name lives on the
  // heap. Reading it after the handler has replaced itself relies on the running callable being
  // kept alive.
  widget->setTouchHandler([this, widget, name = std::string(40, 'x')](const Touch&) {
    widget->setTouchHandler([this, widget](const Touch&) {
      widget->removeFromParent();
      heard.push_back("second");
    });
    heard.push_back(name.substr(0, 1));
  });
  test::touchDown(kSpot);
  test::touchMove(kSpot);
  test::touchUp(kSpot);
  EXPECT_THAT(hear(2), ElementsAre("x", "second"));
}

TEST_F(Input, LosingFocusLetsGoOfEverything) {
  addListener(scene, "a");
  addWidget(scene, "w");
  test::press(KeyCode::kLeft);
  test::press(PadButton::kX);
  test::touchDown(kSpot);
  hear();
  test::loseFocus();
  // Losing focus has already let these go, so the real releases that follow add no second line.
  test::release(KeyCode::kLeft);
  test::touchUp(kSpot);
  EXPECT_THAT(hear(), ElementsAre("a key up", "a button up", "w cancelled"));
}

TEST_F(Input, AButtonShowsItsState) {
  const auto texture = std::make_shared<platform::Texture>(Size{64, 64});
  float x = 0;
  for (const char* name : {"up", "down", "off"}) spriteCache().addFrame(name, {texture, {{x++, 0}, {16, 8}}});
  EXPECT_FALSE(Button::create("unknown"));
  Button* button = Button::create({"up", "down", "off"});
  button->setPosition(kSpot);
  scene->addChild(button);
  EXPECT_EQ(test::centerOf(button->getPicture()), kSpot);

  test::tap(button);
  tick();
  EXPECT_TRUE(button->getPicture()->showsFrame("down"));
  tick();
  EXPECT_TRUE(button->getPicture()->showsFrame("up"));
  button->setTouchEnabled(false);
  EXPECT_TRUE(button->getPicture()->showsFrame("off"));
}

}  // namespace
