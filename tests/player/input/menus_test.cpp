/*
 * Drives the pause and settings menus of a played region by tapping nodes and the Start button.
 * open() enters an arena with the wanted menu type and swaps the region's engines for one that
 * writes each exit request into a list, so leaving is observed and not carried out. The tests
 * compare that list, the director's pause state, the visible layouts and the stored settings.
 * tap() and tapStart() let two ticks pass, so results can be checked right after them.
 */
#include "player/input/menus.h"

#include <gmock/gmock.h>

#include "level/region_flow.h"
#include "player/input/touch_layouts.h"
#include "support/played_game.h"
#include "support/test_input.h"

using enum zald::UserSetting::eUserSetting_ControllerType;
using testing::ElementsAre;
using zald::UserSetting;
using Layout = zald::Input_Touch_AnalogStickBase;
using PauseMenu = zald::Input_Touch_PauseMenu;
using ArrowAdjust = zald::Input_Touch_MainMenu_ArrowAdjust;
using ControllerSelect = zald::Input_Touch_MainMenu_ControllerSelect;

namespace {

using Exits = std::vector<std::optional<ExitType>>;

// Stands in for the region's flow, and notes each request to leave.
class NoteExits : public FSM::State {
 public:
  explicit NoteExits(Exits& exits) : exits_(exits) {}
  void onEvent(const FSM::Event& event) override {
    if (event.message != Message::EXIT_REGION) return;
    // A request without a value stays nullopt, which the tests tell apart from every ExitType.
    exits_.emplace_back();
    if (event.value1) exits_.back() = static_cast<ExitType>(event.value1->getIntValue());
  }

 private:
  Exits& exits_;
};

// Searches depth first and returns the first match, or null when there is none. The root's own tag
// is not compared.
Node* findByTag(Node* root, int tag) {
  for (Node* child : root->getChildren()) {
    if (Node* found = child->getTag() == tag ? child : findByTag(child, tag)) return found;
  }
  return nullptr;
}

struct Menus : testing::Test, test::PlayedGame {
  void open(int menuType) {
    const bool selects = menuType == 3 || menuType == 5;
    enterArenas({{}}, R"("uiconfig": {"mainMenuType": )" + std::to_string(menuType) +
                          R"(, "controllerSelect": )" + (selects ? "true" : "false") + "},");
    // One test opens six menus in a row, so the requests of the previous menu are dropped first.
    exits.clear();
    auto flow = std::make_unique<FSM::Engine>();
    flow->root().addState(new NoteExits(exits), true);
    region().clearEngines();
    region().addEngine(std::move(flow));
    region().enter();
  }

  static Node* find(int tag) { return findByTag(&region(), tag); }

  void tap(int tag) {
    test::tap(find(tag));
    tick(2);
  }

  void tapStart() {
    test::tap(PadButton::kStart);
    tick(2);
  }

  static std::vector<int> shownLayouts() {
    std::vector<int> tags;
    for (const int tag : {Layout::kType00Tag, Layout::kType01Tag, Layout::kType02Tag}) {
      // A layout counts only when it both exists and is visible, and the tags come out in the
      // order of this list.
      if (find(tag) && find(tag)->isVisible()) tags.push_back(tag);
    }
    return tags;
  }

  Exits exits;
};

TEST_F(Menus, PausingFreezesTheHeroUntilPlayOrStart) {
  open(1);
  // Before the pause, a tap on the exit button asks for nothing, and the click count at the end
  // shows that it makes no sound either.
  tap(PauseMenu::kExitButtonTag);
  EXPECT_TRUE(exits.empty());

  tap(PauseMenu::kPauseButtonTag);
  const Vec2 position = hero().getPosition();
  // The key goes down during the pause and stays down, so the hero sets off after Play without a
  // new press.
  test::press(KeyCode::kRight);
  run(0.3f);
  EXPECT_EQ(hero().getPosition(), position);
  tap(PauseMenu::kPlayButtonTag);
  run(0.3f);
  EXPECT_GT(hero().getPositionX(), position.x);

  tapStart();
  EXPECT_TRUE(director.isPaused() && find(PauseMenu::kPauseLayerTag)->isVisible());
  tapStart();
  EXPECT_FALSE(director.isPaused() || find(PauseMenu::kPauseLayerTag)->isVisible());
  // Pause, Play and the two Starts make the four clicks.
  EXPECT_EQ(audio.count("click"), 4);
}

TEST_F(Menus, EachMenuAsksForItsOwnWayOutOnce) {
  const Exits expected{std::nullopt,
                       ExitType::kTitle,
                       ExitType::kSettings,
                       ExitType::kSettings,
                       ExitType::kFirstStartSettings,
                       ExitType::kFirstStartSettings};
  for (int type = 1; type <= 6; ++type) {
    open(type);
    tapStart();
    const bool pauses = type <= 2;
    EXPECT_EQ(director.isPaused(), pauses) << type;
    if (!pauses) tap(ArrowAdjust::kExitButtonTag);
    tap(pauses ? int{PauseMenu::kExitButtonTag} : ArrowAdjust::kExitButtonTag);
    // The list begins with type 1, hence the - 1. Matching exactly one element also shows that the
    // two taps given to types 3 to 6 make a single request.
    EXPECT_THAT(exits, ElementsAre(expected[type - 1])) << type;
    EXPECT_FALSE(director.isPaused() || region().physicsRunning) << type;
  }
}

TEST_F(Menus, PickingALayoutStoresAndShowsIt) {
  open(3);
  EXPECT_THAT(shownLayouts(), ElementsAre(Layout::kType01Tag));
  tap(ControllerSelect::kFixedButtonTag);
  EXPECT_EQ(UserSetting::getControllerType(), kType00);
  EXPECT_THAT(shownLayouts(), ElementsAre(Layout::kType00Tag));
  tap(ControllerSelect::kJumpingButtonTag);
  EXPECT_THAT(shownLayouts(), ElementsAre(Layout::kType02Tag));

  // After the exit has been tapped the choice is closed, and the dragged button no longer changes
  // the stored type.
  tap(ControllerSelect::kExitButtonTag);
  tap(ControllerSelect::kDraggedButtonTag);
  EXPECT_EQ(UserSetting::getControllerType(), kType02);
}

TEST_F(Menus, TheHandleMovesThePadWithinItsRangeWhichIsStoredOnLeaving) {
  const Vec2 home = UserSetting::getArrowPos();
  // The finger goes up by 500, but the pad's centre stops 45 short of 384, at 339. Sideways it
  // follows the full 40.
  const Vec2 moved{home.x + 40, 384 - 45};
  open(4);
  const Vec2 handle = test::centerOf(find(ArrowAdjust::kHandleTag));
  test::touchDown(handle);
  test::touchMove(handle + Vec2{40, 500});
  test::touchUp(handle + Vec2{40, 500});
  tick(2);
  EXPECT_LT(find(Layout::kArrowTag)->getPosition().distance(moved), 0.01f);
  // The pad has moved while the setting still holds the old place. The new one is stored by the
  // time show() returns.
  EXPECT_EQ(UserSetting::getArrowPos(), home);

  show();
  EXPECT_LT(UserSetting::getArrowPos().distance(moved), 0.01f);
}

}  // namespace
