/*
 * Runs the same walking and attacking checks for each way of playing: keyboard, stick and three
 * touch layouts. Each entry of kHands supplies a layout and two plain functions, which the tests
 * call without knowing the device. The layout is stored before the arena is entered. Success is
 * read from the game itself, by the hero's place in the room and the weapon bullets in it.
 */
#include <gtest/gtest.h>

#include "framework/node_tag.h"
#include "save/user_setting.h"
#include "support/played_game.h"
#include "support/test_input.h"

using enum zald::UserSetting::eUserSetting_ControllerType;
using zald::UserSetting;

namespace {

struct Hands {
  const char* name;
  UserSetting::eUserSetting_ControllerType layout;
  void (*walkRight)();
  void (*attack)();
};

// The finger stays down, so the walk goes on until something lets go of the input.
void dragRight() {
  test::touchDown(UserSetting::getArrowPos(), 1);
  test::touchMove(UserSetting::getArrowPos() + Vec2{30, 0}, 1);
}

constexpr Vec2 kAttackButton{480, 30};

void tapAttackButton() { test::tap(kAttackButton); }

const Hands kHands[] = {
    {"Keyboard", kType01, [] { test::press(KeyCode::kRight); }, [] { test::tap(KeyCode::kSpace); }},
    {"Stick", kType01,
     [] {
       test::pushStick({1, 0});
     },
     [] { test::tap(PadButton::kX); }},
    {"FixedPad", kType00, dragRight, tapAttackButton},
    {"DraggedPad", kType01, dragRight, tapAttackButton},
    {"JumpingPad", kType02, dragRight, tapAttackButton},
};

struct Steering : testing::TestWithParam<Hands>, test::PlayedGame {
  static bool swings() { return !tagged(gameNodeTag::PLAYER_WEAPON_BULLET).empty(); }

  void expectHeComesToRest() {
    // The first stretch lets him stop and a swing under way end. Only after it must a whole second
    // pass without a move or a swing.
    run(1.5f);
    const Vec2 rest = inRoom(hero());
    EXPECT_FALSE(runUntil(swings, 1));
    EXPECT_EQ(inRoom(hero()), rest);
  }

  void expectHeWalksRight() {
    const Vec2 start = inRoom(hero());
    GetParam().walkRight();
    run(0.5f);
    EXPECT_GT(inRoom(hero()).x, start.x + 20);
    EXPECT_NEAR(inRoom(hero()).y, start.y, 0.5f);
  }
};

TEST_P(Steering, TheHeroWalksAndAttacks) {
  UserSetting::setControllerType(GetParam().layout);
  enterArena();
  expectHeWalksRight();

  EXPECT_FALSE(swings());
  GetParam().attack();
  EXPECT_TRUE(runUntil(swings, 1));
}

TEST_P(Steering, NothingStaysHeldAfterMinimisingOrUnplugging) {
  UserSetting::setControllerType(GetParam().layout);
  enterArena();
  expectHeWalksRight();
  // Attack is held on three devices at once, on top of the walk, so any one that is not let go
  // shows up as a swing.
  test::press(KeyCode::kSpace);
  test::press(PadButton::kX);
  test::touchDown(kAttackButton);
  tick();
  test::loseFocus();
  application.onEnterBackground();
  application.onEnterForeground();
  expectHeComesToRest();

  test::pushStick({-1, 0});
  test::press(PadButton::kX);
  tick();
  test::unplugPad();
  expectHeComesToRest();
  // Walking again shows that the input was let go and not switched off.
  expectHeWalksRight();
}

// GoogleTest needs these names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Devices, Steering, testing::ValuesIn(kHands),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
