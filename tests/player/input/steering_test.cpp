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

void dragRight() {
  test::touchDown(UserSetting::getArrowPos(), 1);
  test::touchMove(UserSetting::getArrowPos() + Vec2{30, 0}, 1);
}

void tapAttackButton() { test::tap(Vec2{480, 30}); }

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

struct Steering : testing::TestWithParam<Hands>, test::PlayedGame {};

TEST_P(Steering, TheHeroWalksAndAttacks) {
  UserSetting::setControllerType(GetParam().layout);
  enterArena();
  const Vec2 start = inRoom(hero());
  GetParam().walkRight();
  run(0.5f);
  EXPECT_GT(inRoom(hero()).x, start.x + 20);
  EXPECT_NEAR(inRoom(hero()).y, start.y, 0.5f);

  const auto swings = [] { return !tagged(gameNodeTag::PLAYER_WEAPON_BULLET).empty(); };
  EXPECT_FALSE(swings());
  GetParam().attack();
  EXPECT_TRUE(runUntil(swings, 1));
}

INSTANTIATE_TEST_SUITE_P(Devices, Steering, testing::ValuesIn(kHands),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
