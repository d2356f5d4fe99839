/*
 * Tests how keyboard, gamepad and touch input merge in one input layer. The fixture loads a
 * headless game, stores a layout and a pad position, and only then creates the layer, so a test
 * calls start() before it sends input. Simulated events go in through the test helpers, while
 * direction() and held() let a tick pass and read back the steering vector and the pressed keys.
 * The touch tests also follow where the on-screen pad moves.
 */
#include <numbers>

#include <gmock/gmock.h>

#include "player/hud/ui_config.h"
#include "player/input/input_layer.h"
#include "player/input/touch_layouts.h"
#include "save/user_setting.h"
#include "support/headless_game.h"
#include "support/test_input.h"

using enum zald::UserSetting::eUserSetting_ControllerType;
using zald::UserSetting;
using Layout = zald::Input_Touch_AnalogStickBase;

namespace {

constexpr Vec2 kHome{100, 100};
constexpr Vec2 kAttackButton{480, 30};
constexpr Vec2 kSkillButton{490, 100};
constexpr Vec2 kSubWeaponButton{410, 30};

MATCHER_P(IsNear, expected, "") {
  *result_listener << arg.x << ", " << arg.y;
  return arg.distance(expected) < 0.001f;
}

// Measures clockwise from straight up, hence the minus sign: 0 gives {0, 1} and 90 gives {1, 0}.
Vec2 towards(float degrees) { return Vec2{0, 1}.rotated(-degrees * std::numbers::pi_v<float> / 180); }

struct Devices : testing::Test, test::HeadlessGame {
  void start(UserSetting::eUserSetting_ControllerType type = kType00) {
    load();
    UserSetting::setControllerType(type);
    UserSetting::setArrowPos(kHome);
    input = zald::inputLayer::create({});
    director.getRunningScene()->addChild(input);
    // The layout's tag is kType00Tag plus the value of the type, so the layout tags must run in
    // the order of the enum.
    pad = input->getChildByTag(Layout::kType00Tag + static_cast<int>(type))->getChildByTag(Layout::kArrowTag);
  }

  Vec2 direction() {
    tick();
    return input->getInputDir();
  }

  // The arrows as U, R, D and L, and the actions as A (attack), S (skill) and T (throw).
  std::string held() {
    tick();
    // This order fixes the order of the letters, so up with left reads UL and not LU.
    const std::pair<bool, char> keys[] = {
        {input->isKeyPressed(KeyCode::kUp), 'U'},   {input->isKeyPressed(KeyCode::kRight), 'R'},
        {input->isKeyPressed(KeyCode::kDown), 'D'}, {input->isKeyPressed(KeyCode::kLeft), 'L'},
        {input->AttackKeyPressed(), 'A'},           {input->SkillKeyPressed(), 'S'},
        {input->SubWeaponKeyPressed(), 'T'}};
    std::string letters;
    for (const auto& [pressed, letter] : keys) {
      if (pressed) letters += letter;
    }
    return letters;
  }

  zald::inputLayer* input = nullptr;
  Node* pad = nullptr;
};

TEST_F(Devices, DirectionsAddUpAcrossArrowsAndDevices) {
  start();
  test::press(KeyCode::kLeft);
  test::press(KeyCode::kRight);
  EXPECT_THAT(direction(), IsNear(Vec2{}));
  test::release(KeyCode::kLeft);
  test::press(PadButton::kRight);
  test::press(PadButton::kUp);
  // Right on the keyboard and right on the pad count separately, 1 + 1 = 2, and the sum is neither
  // capped nor normalised.
  EXPECT_THAT(direction(), IsNear(Vec2{2, 1}));
}

TEST_F(Devices, TheStickOverrulesTheDPadUntilThePadIsUnplugged) {
  start();
  test::press(PadButton::kUp);
  test::press(PadButton::kX);
  test::pushStick({-0.4f, -0.9f});
  // Each axis of the stick snaps to a full step, -0.4 as well as -0.9, and the D-pad's up drops
  // out of the direction. The key states still merge both, so U stands beside D and L in the next
  // check.
  EXPECT_THAT(direction(), IsNear(Vec2{-1, -1}));
  EXPECT_EQ(held(), "UDLA");
  test::unplugPad();
  EXPECT_THAT(direction(), IsNear(Vec2{}));
  EXPECT_EQ(held(), "");
}

TEST_F(Devices, ThePadButNotTheKeyboardWaitsForASkillOrASubWeapon) {
  start();
  test::press(PadButton::kA);
  test::press(PadButton::kB);
  EXPECT_EQ(held(), "ST");
  input->skillActive(false);
  input->subweaponActive(false);
  EXPECT_EQ(held(), "");
  test::press(KeyCode::kA);
  // The sub-weapon is still inactive here, yet its key on the keyboard reports as pressed.
  EXPECT_EQ(held(), "T");
}

TEST_F(Devices, AFingerSteersInStepsOfTenDegreesAndPressesArrowsInEighths) {
  // The vector is rounded to ten degrees, with 45 going down to 40 and 46 up to 50. The arrows
  // come from the unrounded angle: 22.4 and 22.6 both steer at 20, but only the second is past the
  // boundary at 22.5 and adds R.
  const struct {
    Vec2 offset;
    float degrees;
    const char* keys;
  } cases[] = {{{0, 30}, 0, "U"},      {towards(22.4f) * 30, 20, "U"}, {towards(22.6f) * 30, 20, "UR"},
               {{30, 30}, 40, "UR"},   {towards(46) * 30, 50, "UR"},   {{30, 0}, 90, "R"},
               {{30, -30}, 130, "RD"}, {{0, -30}, 180, "D"},           {{-30, -30}, 220, "DL"},
               {{-30, 0}, 270, "L"},   {{-30, 30}, 310, "UL"},         {towards(356) * 30, 0, "U"}};
  start();
  test::touchDown(kHome + Vec2{1, 1});
  // One unit off the centre on both axes is too little to steer.
  EXPECT_EQ(held(), "");
  for (const auto& [offset, degrees, keys] : cases) {
    test::touchMove(kHome + offset);
    EXPECT_THAT(direction(), IsNear(towards(degrees))) << degrees;
    EXPECT_EQ(held(), keys) << degrees;
  }

  test::touchMove(kHome);
  EXPECT_THAT(direction(), IsNear(Vec2{}));
  EXPECT_EQ(held(), "");
}

TEST_F(Devices, LiftingTheSteeringFingerLeavesTheOtherOnItsButton) {
  start();
  test::touchDown(kHome + Vec2{30, 0}, 1);
  test::touchDown(kAttackButton, 2);
  EXPECT_EQ(held(), "RA");
  // Both fingers are now far from where they came down. The finger's number, not its place,
  // decides what is let go and what stays held.
  test::touchUp({400, 300}, 1);
  test::touchMove({400, 300}, 2);
  EXPECT_EQ(held(), "A");
  test::touchUp({400, 300}, 2);
  EXPECT_EQ(held(), "");
}

TEST_F(Devices, TheSkillAndSubWeaponButtonsComeAndGo) {
  start();
  const auto pressBoth = [] {
    test::touchDown(kSkillButton, 1);
    test::touchDown(kSubWeaponButton, 2);
  };
  const auto activateBoth = [this] {
    input->skillActive(true);
    input->subweaponActive(true);
  };
  pressBoth();
  EXPECT_EQ(held(), "");
  activateBoth();
  pressBoth();
  EXPECT_EQ(held(), "ST");
  // Activating the skill again drops the press on its button, while the press on the sub-weapon's
  // button survives.
  activateBoth();
  EXPECT_EQ(held(), "T");
  input->subweaponActive(false);
  EXPECT_EQ(held(), "");
}

TEST_F(Devices, TheDraggedPadTrailsTheFingerWithinItsHalfOfTheScreen) {
  start(kType01);
  test::touchDown({10, 200});
  EXPECT_EQ(held(), "");
  // The pad's centre keeps 45 away from the edge, so a touch at x = 10 puts it at 45. The touch
  // alone does not steer; that takes a move, even one to the same spot.
  EXPECT_THAT(pad->getPosition(), IsNear(Vec2{45, 200}));
  // The finger stays beyond the edge, and steers from the pad that stopped there.
  test::touchMove({10, 200});
  EXPECT_EQ(held(), "L");
  test::touchMove({200, 200});
  EXPECT_EQ(held(), "R");
  // The pad trails the finger by 0.4 of its own width, until it stops at 256 - 45 = 211 further
  // down.
  EXPECT_THAT(pad->getPosition(), IsNear(Vec2{200 - 0.4f * pad->getContentSize().width, 200}));
  test::touchMove({500, 200});
  tick();
  EXPECT_THAT(pad->getPosition(), IsNear(Vec2{256 - 45, 200}));
  test::touchUp({500, 200});
  EXPECT_EQ(held(), "");
  EXPECT_THAT(pad->getPosition(), IsNear(kHome));
}

TEST_F(Devices, TheJumpingPadStaysWhereTheFingerCameDown) {
  start(kType02);
  test::touchDown({150, 300});
  test::touchMove({150, 20});
  EXPECT_EQ(held(), "D");
  // The finger went down by 280, but this pad does not follow it. Losing the focus lets go and
  // sends the pad home.
  EXPECT_THAT(pad->getPosition(), IsNear(Vec2{150, 300}));
  test::loseFocus();
  EXPECT_EQ(held(), "");
  EXPECT_THAT(pad->getPosition(), IsNear(kHome));
}

}  // namespace
