/*
 * Checks what the player sees on the screen: the game HUD, the signboard with the results of
 * cleared regions, and the drifting background. Most tests call the HUD's update methods directly
 * and then search the visible nodes for labels, icons and effects, or look at the quads drawn to
 * see which part of a picture was used. Colours depend on the results stored in
 * RegionClearResults, which have to be added before the HUD or the board reads them.
 */
#include <gmock/gmock.h>

#include "framework/effect.h"
#include "framework/utilities.h"
#include "platform/label.h"
#include "platform/sprite_cache.h"
#include "platform/widget.h"
#include "player/hud/clear_result_viewer.h"
#include "player/hud/region_banner.h"
#include "player/hud/skill_stack_viewer.h"
#include "player/hud/sub_weapon_viewer.h"
#include "player/hud/title_pictures.h"
#include "player/hud/ui_layer.h"
#include "player/hud/weapon_icon.h"
#include "player/items/inventory.h"
#include "player/items/sub_weapon.h"
#include "save/region_clear_results.h"
#include "support/played_game.h"
#include "support/recorded_renderer.h"
#include "support/test_input.h"
#include "tables/item_info.h"
#include "tables/region_info.h"

namespace {

using namespace test;
using namespace zald::UI;
using common::Constant;
using testing::ElementsAre;
using testing::IsEmpty;
using zald::RegionClearResults;
namespace RegionIdx = common::RegionIdx;

// The visible nodes of that type below the root, in the order added.
template <class T>
std::vector<T*> shown(const Node& root) {
  std::vector<T*> found;
  // The root itself is neither tested nor returned. A parent comes before its own children, so
  // at(0) is the first match from the top.
  for (Node* child : root.getChildren()) {
    // Skips the whole branch, because children of a hidden node are not seen either.
    if (!child->isVisible()) continue;
    if (auto* match = dynamic_cast<T*>(child)) found.push_back(match);
    std::ranges::copy(shown<T>(*child), std::back_inserter(found));
  }
  return found;
}

std::vector<std::string> texts(const Node& root) {
  std::vector<std::string> strings;
  for (const Label* label : shown<Label>(root)) strings.push_back(label->getString());
  return strings;
}

// Takes the first label with that text. Without one the result is empty and equals no colour, so
// the expectation fails instead of crashing.
std::optional<Color> colorOf(const Node& root, const std::string& text) {
  for (const Label* label : shown<Label>(root)) {
    if (label->getString() == text) return label->getColor();
  }
  return std::nullopt;
}

// What is drawn of a frame, counted from the frame's top left.
std::vector<Rect> drawnOf(const Node& root, std::string_view frameName) {
  const SpriteFrame& frame = *spriteCache().getFrame(frameName);
  std::vector<Rect> parts;
  for (const platform::Quad& quad : quadsOf(root)) {
    // Pictures share a texture, so a quad belongs to the frame in which the centre of its source
    // lies. That also finds quads that show just a part of the frame.
    if (quad.texture == frame.texture.get() && frame.rect.contains(quad.source.center()))
      parts.push_back({quad.source.origin - frame.rect.origin, quad.source.size});
  }
  return parts;
}

Size sizeOf(std::string_view frameName) { return spriteCache().getFrame(frameName)->rect.size; }

struct Hud : testing::Test, PlayedGame {
  static uiLayer& hud() { return *Play::getUILayer(); }
  // The text is a piece of a JSON object, and its closing comma lets further members follow.
  void enterWith(const std::string& uiconfig) { enterArenas({{}}, R"("uiconfig": )" + uiconfig + ","); }
};

TEST_F(Hud, CutsTheHeartsFromTheRightEndOfTheirStrip) {
  enterArena();
  const float strip = sizeOf("hpAndSlot_02.png").width;
  // The strip is cut on its left, so the right edge stays put: for a width of 60 the part starts
  // at strip - 60 and reaches the end.
  const auto rightEnd = [=](float width) { return Rect{{strip - width, 0}, {width, 24}}; };

  hud().updateMaxHP(7);
  hud().updateHP(4);
  EXPECT_THAT(drawnOf(hud(), "hpAndSlot_01.png"), ElementsAre(rightEnd(104)));
  EXPECT_THAT(drawnOf(hud(), "hpAndSlot_02.png"), ElementsAre(rightEnd(60)));
  // Zero must draw no quad at all, and a value beyond the strip shows the whole strip and no more.
  hud().updateHP(0);
  EXPECT_THAT(drawnOf(hud(), "hpAndSlot_02.png"), IsEmpty());
  hud().updateHP(999);
  EXPECT_THAT(drawnOf(hud(), "hpAndSlot_02.png"), ElementsAre(rightEnd(strip)));
}

TEST_F(Hud, ShowsTheRunFromTheStartAndColoursItAgainstTheRegionsStoredResult) {
  // Stored before the arena is entered, because the labels are coloured from the start.
  RegionClearResults::add(RegionIdx::kLevel2, {.remainGOLD = 120, .weaponREINFORCE = 1, .instantATK = 2});
  enterArenas({{}}, R"("id": 400,)");
  EXPECT_THAT(texts(hud()),
              ElementsAre("-", std::to_string(hero().getAtkStat()), std::to_string(hero().getAtkSpdStat()),
                          std::to_string(hero().getMoveSpdStat()), "0", "0", "0"));
  // The dash stands for a weapon without reinforcement, which is below the stored 1.
  EXPECT_EQ(colorOf(hud(), "-"), Constant::getStatColor_Low());

  for (const auto& [money, color] : {std::pair{125, Constant::getStatColor_High()},
                                     {120, Constant::getStatColor_Equal()},
                                     {100, Constant::getStatColor_Low()}}) {
    // The number passed is the new total and not the gain: after 125 the label reads 120, then
    // 100.
    hud().pickupMoney(money);
    EXPECT_EQ(colorOf(hud(), std::to_string(money)), color);
  }
  // A bonus of 1 is below the stored 2, however large the stat beside it is.
  hud().updateUI_atkStat(77, 1);
  EXPECT_EQ(colorOf(hud(), "77"), Constant::getStatColor_Low()) << "the bonus counts, not the stat";
  hud().updateWeaponAtkReinforce(2);
  EXPECT_EQ(colorOf(hud(), "+2"), Constant::getStatColor_High());
}

TEST_F(Hud, FillsTheNextSkillGaugeFromTheBottom) {
  enterArena();
  const Size gauge = sizeOf("skillStackIndicator_03.png");
  hud().updateSkillStack(2, 1, true);
  // One point of four fills a quarter. Source rectangles count from the top, so the lowest quarter
  // starts at 0.75 of the height.
  hud().updateSkillPoint(4, 1);
  EXPECT_EQ(drawnOf(hud(), "skillStackIndicator_01.png").size(), 2u);
  EXPECT_EQ(drawnOf(hud(), "skillStackIndicator_02.png").size(), 1u);
  EXPECT_THAT(drawnOf(hud(), "skillStackIndicator_03.png"),
              ElementsAre(Rect{{0, gauge.height * 0.75f}, {gauge.width, gauge.height / 4}}));

  // With three of three stacks filled there is no next one to charge.
  hud().updateSkillStack(3, 3, true);
  hud().updateSkillPoint(4, 0);
  EXPECT_EQ(drawnOf(hud(), "skillStackIndicator_02.png").size(), 3u);
}

TEST_F(Hud, KeepsTheSubWeaponRowInStep) {
  enterArena();
  const SubWeaponViewer& row = *shown<SubWeaponViewer>(hud()).at(0);
  const auto stack = [](int itemIdx, int quantity) {
    return std::make_shared<zald::SubWeapon>(common::itemInfoTable::get(itemIdx), quantity);
  };
  // The row is still empty, and these calls must do nothing.
  hud().updateFirstSubWeaponQuantity(1);
  hud().updateLastSubWeaponQuantity(1);
  hud().dropFirstSubWeapon();

  // A stack whose item is unknown gets no icon but still holds its place and its number. The first
  // icon in the row therefore belongs to the second stack.
  hud().pickupSubWeapon(stack(-1, 3), false);
  hud().pickupSubWeapon(stack(10011, 5), true);
  const Sprite& picture = *shown<weaponIcon>(row).at(0)->getView();
  // The flag made this icon start at the hero, from where it flies to its place in the row.
  EXPECT_LT(centerOf(&picture).distance(Play::getPlayerWorldPosition()), 0.1f);
  hud().updateFirstSubWeaponQuantity(2);
  hud().updateLastSubWeaponQuantity(9);
  EXPECT_THAT(texts(row), ElementsAre("2", "9"));

  // The remaining stack moves up, so its icon ends at the row's own position, where the first
  // place is.
  hud().dropFirstSubWeapon();
  run(0.5f);
  EXPECT_THAT(texts(row), ElementsAre("9"));
  EXPECT_LT(centerOf(&picture).distance(row.getPosition()), 0.1f);

  const size_t buttons = shown<Widget>(hud()).size();
  // Adds no place to the row, but takes a button away.
  hud().pickupSubWeapon(nullptr, false);
  EXPECT_EQ(shown<Widget>(hud()).size(), buttons - 1) << "nothing to throw";
  EXPECT_THAT(texts(row), ElementsAre("9"));
}

TEST_F(Hud, FliesPickupsToTheirPlaces) {
  enterArena();
  const weaponIcon& weapon = *shown<weaponIcon>(hud()).at(0);
  const Vec2 home = weapon.getPosition();
  hud().addPickupWeaponEffect({300, 100});
  // The icon itself jumps to where the weapon was picked up, moves 50 away from there and then
  // flies home.
  tick(4);
  EXPECT_NEAR(weapon.getPosition().distance({300, 100}), 50, 1);
  // A second pickup during the flight starts over from the new spot, and the icon must still end
  // exactly where it began.
  hud().addPickupWeaponEffect({400, 200});
  tick(3);
  EXPECT_NEAR(weapon.getPosition().distance({400, 200}), 50, 1);
  run(0.5f);
  EXPECT_EQ(weapon.getPosition(), home);

  const Vec2 corner = director.getVisibleSize().toVec2();
  // The signs stand in the top right corner, 17 from the right edge and 30 below one another.
  for (const auto& [itemIdx, sign] : {std::pair{common::ItemIdx::kFinalGem, corner - Vec2{17, 47}},
                                      {common::ItemIdx::kCoins, corner - Vec2{17, 77}},
                                      {common::ItemIdx::kKey, corner - Vec2{17, 107}}}) {
    hud().addPickupItemEffect(itemIdx, {300, 100});
    const Node* flying = shown<zald::Effect>(hud()).at(0);
    EXPECT_TRUE(runUntil([flying, goal = sign] { return flying->getPosition() == goal; }, 1)) << itemIdx;
    // Gives the effect time to disappear, or at(0) would find the old one for the next item.
    run(0.3f);
  }
  // A heart has no sign to fly to, so no effect is made.
  hud().addPickupItemEffect(common::ItemIdx::kHeart, {});
  EXPECT_THAT(shown<zald::Effect>(hud()), IsEmpty());
}

TEST_F(Hud, ShowsTheFloorsBannerOnce) {
  enterArena();
  const RegionBanner& banner = *shown<RegionBanner>(hud()).at(0);
  hud().startFirstZoneAlert(3);
  // The pictures come first. The number joins them by 3.1 seconds after the start, and by 4.3 the
  // banner has removed what it showed.
  run(0.8f);
  EXPECT_EQ(shown<zald::Effect>(banner).size(), 2u);
  EXPECT_THAT(texts(banner), IsEmpty());
  run(2.3f);
  EXPECT_THAT(texts(banner), ElementsAre("3"));
  EXPECT_GT(shown<Label>(banner).at(0)->getOpacity(), 230);
  run(1.2f);
  EXPECT_TRUE(banner.getChildren().empty());

  // The banner has had its one showing, so a second call must not bring it back, not even for
  // another floor.
  hud().startFirstZoneAlert(4);
  run(1.5f);
  EXPECT_TRUE(banner.getChildren().empty());
}

TEST_F(Hud, FollowsTheRegionsConfiguration) {
  // Zero counts as false here, just like the word. Without the input part the keys do not move the
  // hero.
  enterWith(R"({"needInputHUD": 0, "showGameHUD": false})");
  const Vec2 position = hero().getPosition();
  press(KeyCode::kRight);
  run(0.3f);
  EXPECT_EQ(hero().getPosition(), position);
  EXPECT_THAT(quadsOf(hud()), IsEmpty());
  hud().setVisible_forPlay(true);
  EXPECT_THAT(quadsOf(hud()), testing::Not(IsEmpty()));
}

TEST_F(Hud, TheStopButtonLeavesAnEnding) {
  enterWith(R"({"needInputHUD": false, "needEndingUI": true, "showEndingUI": true})");
  // Keeps the region alive, since it is questioned after the game has left it.
  const RefPtr<Region> ending = &region();
  // With the input part switched off, the stop button is the first widget to be found.
  tap(shown<Widget>(hud()).at(0));
  tick();
  // Pressing it halts the physics and removes the button at once, so it cannot be pressed again
  // while the region is on its way out.
  EXPECT_FALSE(ending->physicsRunning);
  EXPECT_THAT(shown<Widget>(hud()), IsEmpty());
  EXPECT_TRUE(runUntil([&] { return !ending->isRunning(); }));
}

struct Panels : testing::Test, PlayedGame {};

TEST_F(Panels, TheSignboardComparesTheLastTwoResults) {
  const auto base = common::veskStatInfoTable::get(common::veskStatInfo::kHeroIdx);
  // The intro's board can be made without results, but the next level's cannot, as it has nothing
  // to show.
  EXPECT_NE(ClearResultViewer::create(RegionIdx::kIntro), nullptr);
  EXPECT_EQ(ClearResultViewer::create(RegionIdx::kLevel1), nullptr);

  RegionClearResults::add(RegionIdx::kIntro, {.remainHP = 2, .remainGOLD = 300, .remainKEY = 41});
  // Subtracting the base stats fixes the totals at 20, 7, 8 and 9, whatever the table holds.
  RegionClearResults::add(RegionIdx::kCastleDungeon, {.remainHP = 5,
                                                      .remainGOLD = 250,
                                                      .remainKEY = 41,
                                                      .weaponID = -7,
                                                      .weaponREINFORCE = 3,
                                                      .instantHP = 20 - base->hpAmount,
                                                      .instantATK = 7 - base->atk,
                                                      .instantATKSPD = 8 - base->atkSpd,
                                                      .instantMOVESPD = 9 - base->spd});
  ClearResultViewer* board = ClearResultViewer::create(RegionIdx::kLevel1);
  ASSERT_NE(board, nullptr);
  // Health is kept in halves, so 5 reads 2.5. The maximum and the three stats remain blank until
  // the board enters a scene.
  EXPECT_THAT(texts(*board), ElementsAre("2.5", "", "41", "250", "3", "", "", ""));

  // Compared with the result as it stands when the board is shown.
  RegionClearResults::add(RegionIdx::kIntro, {.remainHP = 2, .remainGOLD = 200, .remainKEY = 41});
  director.getRunningScene()->addChild(board);
  // The maximum of 20 is halved to 10 as well. The comparison uses the intro's newer result, so
  // 250 is above 200.
  EXPECT_THAT(texts(*board), ElementsAre("2.5", "10", "41", "250", "3", "7", "8", "9"));
  EXPECT_EQ(colorOf(*board, "2.5"), Constant::getStatColor_High());
  EXPECT_EQ(colorOf(*board, "41"), Constant::getStatColor_Equal());
  EXPECT_EQ(colorOf(*board, "250"), Constant::getStatColor_High());

  RegionClearResults::add(RegionIdx::kIntro, {.remainHP = 2, .remainGOLD = 300, .remainKEY = 41});
  board->removeFromParent();
  // Entering again compares again: against 300 the same 250 is now the lower one.
  director.getRunningScene()->addChild(board);
  EXPECT_EQ(colorOf(*board, "250"), Constant::getStatColor_Low());
  EXPECT_THAT(shown<weaponIcon>(*board), IsEmpty()) << "there is no such weapon";
}

TEST_F(Panels, TheDriftingSkyNeverLeavesAGap) {
  BackgroundObject01* background = BackgroundObject01::create();
  director.getRunningScene()->addChild(background);
  // Two copies of the same picture travel side by side. The one that has drifted out leaps to the
  // far side of the other.
  const Node& a = *background->getChildren().at(1);
  const Node& b = *background->getChildren().at(2);
  const float width = a.getScaledSize().width;

  int leaps = 0;
  for (int second = 0; second < 600; ++second) {
    const bool aWasLeft = a.getPositionX() < b.getPositionX();
    // In steps this long a copy overshoots the point where it leaps. The excess must be carried
    // over, or the distance between the two would drift away from one width.
    tick(1, 1);
    leaps += aWasLeft != (a.getPositionX() < b.getPositionX());
    // The braces matter: this form returns copies, while the one with two arguments would return
    // references to temporaries that are gone after this line.
    const auto [left, right] = std::minmax({a.getPositionX(), b.getPositionX()});
    ASSERT_NEAR(right - left, width, 0.01f);
    // Positions are centres, so the pair covers the screen while the left one starts at or before
    // 0 and the right one ends at or beyond the screen's width.
    ASSERT_LE(left - width / 2, 0);
    ASSERT_GE(right + width / 2, director.getWinSize().width);
  }
  // A leap swaps the order of the two, so two swaps show that both copies have had their turn.
  EXPECT_GE(leaps, 2);
}

}  // namespace
