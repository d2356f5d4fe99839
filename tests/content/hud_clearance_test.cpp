// The HUD and the touch controls are drawn over the play area: nothing that the player has to see may lie
// under them, wherever the hero stands and the camera with him.

#include <set>

#include "content/campaign.h"
#include "enemies/enemy.h"
#include "framework/effect.h"
#include "level/game_camera.h"
#include "level/objects/gate.h"
#include "level/objects/object.h"
#include "level/objects/warp.h"
#include "platform/director.h"
#include "platform/label.h"
#include "platform/widget.h"
#include "player/hud/clear_result_viewer.h"
#include "player/hud/region_banner.h"
#include "player/hud/ui_layer.h"
#include "player/input/menus.h"
#include "player/input/touch_layouts.h"
#include "player/items/inventory.h"
#include "player/items/item.h"
#include "save/user_setting.h"
#include "support/bot/floor_plan.h"
#include "tables/item_info.h"
#include "tables/object_info.h"

namespace {

using enum common::objectInfo::TYPE;
using test::Area;
using test::FloorPlan;

// A rectangle on the screen, in points from the bottom left.
struct Box {
  bool overlaps(const Area& area) const {
    return area.center.x + area.extent().x > low.x && area.center.x - area.extent().x < high.x &&
           area.center.y + area.extent().y > low.y && area.center.y - area.extent().y < high.y;
  }
  std::string what;
  Vec2 low;
  Vec2 high;
};

Box screenBoxOf(const Node& node, std::string what) {
  const Size size = node.getContentSize();
  const Transform toScreen = node.getWorldTransform();
  Vec2 low{INFINITY, INFINITY};
  Vec2 high{-INFINITY, -INFINITY};
  for (const Vec2 corner :
       {Vec2{}, Vec2{size.width, 0}, Vec2{0, size.height}, Vec2{size.width, size.height}}) {
    const Vec2 at = toScreen.apply(corner);
    low = {std::min(low.x, at.x), std::min(low.y, at.y)};
    high = {std::max(high.x, at.x), std::max(high.y, at.y)};
  }
  const auto point = [](Vec2 at) { return std::to_string(int(at.x)) + ", " + std::to_string(int(at.y)); };
  return {std::move(what) + " from " + point(low) + " to " + point(high), low, high};
}

// Whether the pad that steers, and the handle that moves it on the settings screen, count as cover. The
// player places them, so they hide nothing for good; but they stand at their place whenever nobody steers.
enum class Pad { kLeftOut, kCovers };

// The pictures of the HUD that hide what lies under them. The skill and sub-weapon buttons count while
// they wait for a weapon that uses them; the steering half, the banner and passing effects do not.
void collectCover(const Node& node, Pad pad, std::vector<Box>& cover) {
  const bool isActionButton =
      dynamic_cast<const Widget*>(&node) &&
      dynamic_cast<const zald::Input_Touch_AnalogStickBase*>(node.getParent()) &&
      std::ranges::any_of(node.getChildren(), [](const Node* child) {
        return dynamic_cast<const Sprite*>(child) && !dynamic_cast<const zald::Effect*>(child);
      });
  if (!node.isVisible() && !isActionButton) return;
  const bool isPad = node.getTag() == zald::Input_Touch_AnalogStickBase::kArrowTag ||
                     node.getTag() == zald::Input_Touch_MainMenu_ArrowAdjust::kHandleTag;
  if (dynamic_cast<const zald::UI::RegionBanner*>(&node) || dynamic_cast<const zald::Effect*>(&node) ||
      (isPad && pad == Pad::kLeftOut))
    return;
  const char* what = isActionButton ? "a touch button" : "the HUD";
  if (const auto* picture = dynamic_cast<const Sprite*>(&node); picture && picture->getOpacity() > 0)
    cover.push_back(screenBoxOf(node, isPad ? "the touch pad" : what));
  if (isActionButton) cover.push_back(screenBoxOf(node, "a touch button"));
  for (const Node* child : node.getChildren()) collectCover(*child, pad, cover);
}

struct HudClearance : Campaign {
  // The settings screens show the touch controls over a room of their own.
  void forEachRegionAndSettingsScreen(const std::function<void()>& check) {
    forEachRegion(check);
    for (const char* screen : {"world/settingControllerSelect.json", "world/settingArrowAdjust.json"}) {
      SCOPED_TRACE(screen);
      enterRegion(screen);
      check();
    }
  }

  static std::vector<Box> coverOfTheHud(Pad pad = Pad::kLeftOut) {
    std::vector<Box> cover;
    collectCover(*Play::getUILayer(), pad, cover);
    return cover;
  }

  // Something to see, where it is, and where the hero sees it from besides the spots near it.
  struct Thing {
    std::string what;
    Area area;
    std::vector<Vec2> seenFrom;
  };

  // Everything that the hero has to find, take, open, break, press or fight, and where it is. A foe that
  // a spawner calls in appears while he stands on the trigger that calls it, and a nest lets its foes out
  // from the moment he comes in.
  static std::vector<Thing> thingsIn(const Zone& room, const std::vector<Vec2>& arrivals,
                                     const std::vector<Vec2>& spots) {
    std::vector<Thing> things;
    for (const MapObject& placed : objectsOf(room)) {
      const PlacedType type{placed.getInt("type")};
      if (type == PlacedType::kEnemy || type == PlacedType::kNpc)
        things.push_back({"the spawn point of " + placed.getText("name"),
                          Area{room.getOrigin() + placed.getPosition()},
                          {}});
    }
    for (const zaldB2Node* node : nodesOf<zaldB2Node>(room)) {
      if (const auto* spawner = dynamic_cast<const zald::Object*>(node)) {
        const auto type = spawner->getInfo().type;
        if (type == kDelayedMonsterSpawner)
          things.push_back(
              {"the foes let out by " + spawner->getName(), Area{spawner->getPosition()}, arrivals});
        if (type == kTriggeredMonsterSpawner)
          things.push_back({"the foe called in by " + spawner->getName(), Area{spawner->getPosition()},
                            triggerSpots(room, spawner->getName(), spots)});
      }
      if (!counts(*node) || !node->getBody()) continue;
      const auto area = test::areaOf(*node, {0xffff, 0xffff}, test::Fixture::kAny);
      if (area) things.push_back({describe(*node), *area, {}});
    }
    return things;
  }

  // The spots from which the hero sets off a trigger that names the target.
  static std::vector<Vec2> triggerSpots(const Zone& room, const std::string& target,
                                        const std::vector<Vec2>& spots) {
    std::vector<Vec2> found;
    for (const auto* trigger : nodesOf<zald::Object>(room)) {
      if (trigger->getInfo().type != kSendEventTrigger) continue;
      bool names = false;
      for (const Json& name : Json::parse(placementOf(room, *trigger).getText("data")))
        names = names || name.asString() == target;
      if (!names) continue;
      const auto area = test::areaOf(*trigger, {0xffff, 0xffff}, test::Fixture::kAny);
      if (!area) continue;
      for (const Vec2 spot : spots) {
        if (area->gapTo(spot) < test::kHeroRadius) found.push_back(spot);
      }
    }
    return found;
  }

  static bool counts(const zaldB2Node& node) {
    if (dynamic_cast<const zald::Item*>(&node) || dynamic_cast<const Warp*>(&node)) return true;
    const auto* object = dynamic_cast<const zald::Object*>(&node);
    if (!object) return false;
    switch (object->getInfo().type) {
      case kDestructible:
      case kTouchBox:
      case kIndestructibleBox:
      case kDestructibleBox:
      case kCoinBox:
      case kTorchBox: return true;
      default:
        return (object->getInfo().type >= kZoneClearDoor && object->getInfo().type <= kRegionFlagDoor) ||
               (object->getInfo().type >= kRegionFlagTrigger && object->getInfo().type <= kShopSpot);
    }
  }

  static std::string describe(const zaldB2Node& node) {
    if (const auto* object = dynamic_cast<const zald::Object*>(&node))
      return "the " + object->getInfo().animation.base;
    if (const auto* item = dynamic_cast<const zald::Item*>(&node))
      return "the " + item->getItemInfo()->animation.base;
    return "a warp";
  }

  // The record panels and floor labels by the portals and the price labels of what is for sale, which
  // are read whole, and where they stand in the world.
  static std::vector<Box> signsIn(const Zone& room, Vec2 screenOffsetNow) {
    std::vector<Box> signs;
    const auto add = [&](const Node& sign, std::string what) {
      std::vector<Box> pieces;
      collectPictures(sign, pieces);
      if (pieces.empty()) return;
      Box whole{std::move(what), {INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
      for (const Box& piece : pieces) {
        whole.low = {std::min(whole.low.x, piece.low.x), std::min(whole.low.y, piece.low.y)};
        whole.high = {std::max(whole.high.x, piece.high.x), std::max(whole.high.y, piece.high.y)};
      }
      whole.low -= screenOffsetNow;
      whole.high -= screenOffsetNow;
      signs.push_back(std::move(whole));
    };
    for (const auto* panel : nodesOf<zald::UI::ClearResultViewer>(room)) add(*panel, "the record panel");
    for (const auto* plate : nodesOf<Label>(room)) {
      const auto names = [&](const Warp* warp) {
        return warp->getPosition().distance(plate->getPosition()) < 40;
      };
      if (std::ranges::any_of(nodesOf<Warp>(room), names))
        add(*plate, "the floor label " + plate->getString());
      // A shop spot's price stands just below it.
      const auto prices = [&](const zald::Object* object) {
        return object->getInfo().type == kShopSpot &&
               object->getPosition().distance(plate->getPosition()) < 24;
      };
      if (std::ranges::any_of(nodesOf<zald::Object>(room), prices))
        add(*plate, "the price label " + plate->getString());
    }
    for (const auto* offer : nodesOf<zald::Item>(room)) {
      if (const auto* price = dynamic_cast<const Label*>(offer->getChildByTag(gameNodeTag::AMOUNT_LABEL));
          price && offer->getCost() > 0)
        add(*price, "the price label " + price->getString());
    }
    return signs;
  }

  static void collectPictures(const Node& node, std::vector<Box>& pieces) {
    if (!node.isVisible()) return;
    if (dynamic_cast<const Sprite*>(&node) || dynamic_cast<const Label*>(&node))
      pieces.push_back(screenBoxOf(node, ""));
    for (const Node* child : node.getChildren()) collectPictures(*child, pieces);
  }

  // Where the hero's body can be: the floor around the lasting obstacles, reached from where he arrives,
  // and short of the gates and warps that would take him away.
  static std::vector<Vec2> standingSpots(const Zone& room, const std::vector<Vec2>& arrivals) {
    std::vector<FloorPlan::Solid> solids;
    for (const zaldB2Node* node : nodesOf<zaldB2Node>(room)) {
      const auto* object = dynamic_cast<const zald::Object*>(node);
      const bool lasts =
          object && (object->getInfo().type == kIndestructibleBox || object->getInfo().type == kTorchBox ||
                     object->getInfo().type == kDamageBlock || object->getInfo().type == kAnimatedBlock ||
                     object->getInfo().type == kStaticBlock);
      const bool leads = dynamic_cast<const Gate*>(node) || dynamic_cast<const Warp*>(node);
      const auto area =
          test::areaOf(*node, Filters::kHeroBody, leads ? test::Fixture::kAny : test::Fixture::kSolid);
      if (area && (lasts || leads)) solids.push_back({node, *area});
    }
    const FloorPlan floor(room, solids);

    FloorPlan::Field field = floor.emptyField();
    std::vector<std::pair<int, Vec2>> free;
    const Vec2 roomSize{room.getColumns() * room.getTileSize().width,
                        room.getRows() * room.getTileSize().height};
    floor.forSpotsAround({room.getOrigin() + roomSize / 2, roomSize / 2}, 0, [&](int spot, Vec2 position) {
      free.emplace_back(spot, position);
      for (const Vec2 arrival : arrivals) {
        if (position.distance(arrival) < 12) field[spot] = 0;
      }
    });
    floor.spread(field);
    std::vector<Vec2> spots;
    for (const auto& [spot, position] : free) {
      if (field[spot] != test::kUnreachable) spots.push_back(position);
    }
    return spots;
  }

  static std::string cellOf(const Zone& room, Vec2 position) {
    const GridCell cell = room.positionToGridIdx(position);
    return "column " + std::to_string(cell.x) + ", row " + std::to_string(room.getRows() - 1 - cell.y);
  }

  // The hero's body, and what he goes up to, are clear of the HUD while he stands there.
  static void expectClear(const Zone& room, const std::vector<Vec2>& arrivals) {
    const std::vector<Box> cover = coverOfTheHud();
    const gameCamera& camera = *Play::getGameCamera();
    const Vec2 heroOffset = hero().getPosition() - hero().getBodyAreaCenter();
    const auto screenOffset = [&](Vec2 bodyAt) {
      return camera.calculateCameraPosition_withWorldPosition(bodyAt + heroOffset);
    };
    const auto coverOver = [&](Area area) -> const Box* {
      const auto found = std::ranges::find_if(cover, [&](const Box& box) { return box.overlaps(area); });
      return found == cover.end() ? nullptr : &*found;
    };

    const std::vector<Vec2> spots = standingSpots(room, arrivals);
    ASSERT_FALSE(spots.empty()) << nameOf(room);
    std::set<std::string> hidden;
    for (const Vec2 spot : spots) {
      if (const Box* box = coverOver({spot + screenOffset(spot), {}, test::kHeroRadius}))
        hidden.insert("the hero at " + cellOf(room, spot) + " is under " + box->what);
    }
    for (auto& [what, area, seenFrom] : thingsIn(room, arrivals, spots)) {
      float nearest = INFINITY;
      for (const Vec2 spot : spots) nearest = std::min(nearest, area.gapTo(spot));
      for (const Vec2 spot : spots) {
        if (area.gapTo(spot) <= std::max(nearest + 16, FloorPlan::kLastStep)) seenFrom.push_back(spot);
      }
      for (const Vec2 spot : seenFrom) {
        Area seen = area;
        seen.center += screenOffset(spot);
        if (const Box* box = coverOver(seen)) {
          hidden.insert(what + " at " + cellOf(room, area.center) + " is under " + box->what + " seen from " +
                        cellOf(room, spot));
          break;
        }
      }
    }
    // A sign is read whole from beside its portal, and the HUD never lies over it.
    const Size screen = ::director().getVisibleSize();
    for (const Box& sign : signsIn(room, screenOffset(hero().getBodyAreaCenter()))) {
      const Area inWorld{(sign.low + sign.high) / 2, (sign.high - sign.low) / 2};
      for (const Vec2 spot : spots) {
        Area seen = inWorld;
        seen.center += screenOffset(spot);
        if (const Box* box = coverOver(seen)) {
          hidden.insert(sign.what + " is under " + box->what + " seen from " + cellOf(room, spot));
          break;
        }
        const bool beside = std::abs(spot.x - inWorld.center.x) < inWorld.half.x &&
                            spot.y < inWorld.center.y - inWorld.half.y + 48;
        const Vec2 low = seen.center - seen.half;
        const Vec2 high = seen.center + seen.half;
        if (beside && (low.x < 0 || low.y < 0 || high.x > screen.width || high.y > screen.height)) {
          hidden.insert(sign.what + " is cut off by the edge of the screen seen from " + cellOf(room, spot));
          break;
        }
      }
    }
    EXPECT_THAT(hidden, testing::IsEmpty()) << nameOf(room);
  }

  // The start point and each gate, by which the hero can come into the room.
  static std::vector<int> waysInto(const Zone& room) {
    std::vector<int> ways{Zone::kStartPoint};
    for (const Gate* gate : nodesOf<Gate>(room)) ways.push_back(gate->getIdx());
    return ways;
  }

  static void expectEveryRoomClear() {
    for (const auto& [coords, room] : region().getZones()) {
      std::vector<Vec2> arrivals;
      for (const int way : waysInto(*room)) {
        region().requestMoveNextZone(coords, way);
        arrivals.push_back(hero().getBodyAreaCenter());
      }
      expectClear(*room, arrivals);
    }
  }

  // Each foe that the room's map places, by the areas of its body and of its hit where the map puts it.
  // An enemy of the same kind lends its shape, since the one placed there may have moved already.
  struct Foe {
    std::string what;
    Vec2 placedAt;
    std::vector<Area> areas;
  };

  static std::vector<Foe> placedFoesOf(const Zone& room) {
    const std::vector<Enemy*> enemies = nodesOf<Enemy>(room);
    std::vector<Foe> foes;
    for (const MapObject& placed : objectsOf(room)) {
      if (PlacedType{placed.getInt("type")} != PlacedType::kEnemy) continue;
      const auto kin = std::ranges::find(enemies, placed.getInt("idx"),
                                         [](const Enemy* enemy) { return enemy->getInfo().idx; });
      // Without a record and a stat row for this difficulty, the line makes no enemy.
      if (kin == enemies.end()) continue;
      // The map's point is the middle of the body in height.
      const Vec2 kinPlacedAt = (*kin)->getPosition() + Vec2{0, (*kin)->getInfo().bodyRect.origin.y};
      Foe foe{"the " + placed.getText("name"), room.getOrigin() + placed.getPosition(), {}};
      for (const auto fixture : {test::Fixture::kSolid, test::Fixture::kSensor}) {
        if (auto area = test::areaOf(**kin, {0xffff, 0xffff}, fixture)) {
          area->center += foe.placedAt - kinPlacedAt;
          foe.areas.push_back(*area);
        }
      }
      foes.push_back(std::move(foe));
    }
    return foes;
  }

  // What the player sees as the hero comes into the room: the HUD, cut to the screen, and the camera's
  // offset from the world to the screen. A move into a room snaps the camera to the hero, kept within the
  // room's bounds, so it stands where it does when he arrives.
  struct View {
    std::string arrival;
    std::vector<Box> cover;
    Vec2 toScreen;
  };

  static View viewOnArrival(const Zone& room, int way) {
    View view{(way == Zone::kStartPoint ? "at the start" : "by gate " + std::to_string(way)) + ", at " +
                  cellOf(room, hero().getBodyAreaCenter()),
              coverOfTheHud(Pad::kCovers), Play::getGameCamera()->getPosition()};
    // What lies beyond the edge of the screen hides nothing.
    const Size screen = ::director().getVisibleSize();
    for (Box& box : view.cover) {
      box.low = {std::max(box.low.x, 0.f), std::max(box.low.y, 0.f)};
      box.high = {std::min(box.high.x, screen.width), std::min(box.high.y, screen.height)};
    }
    std::erase_if(view.cover,
                  [](const Box& box) { return box.low.x >= box.high.x || box.low.y >= box.high.y; });
    return view;
  }

  static const Box* coverOver(const Foe& foe, const View& view) {
    for (Area seen : foe.areas) {
      seen.center += view.toScreen;
      const auto box = std::ranges::find_if(view.cover, [&](const Box& box) { return box.overlaps(seen); });
      if (box != view.cover.end()) return &*box;
    }
    return nullptr;
  }

  // As the camera stands when the hero has just come in, every foe that the map places and that is on
  // the screen is clear of the HUD and of the touch pad at its place.
  static void expectFoesInSightOnArrival() {
    // Every room has a start point, but the hero only starts in the room where the region begins.
    const Zone* first = &zone();
    for (const auto& [coords, room] : region().getZones()) {
      std::vector<View> views;
      for (const int way : waysInto(*room)) {
        if (way == Zone::kStartPoint && room != first) continue;
        region().requestMoveNextZone(coords, way);
        views.push_back(viewOnArrival(*room, way));
        ASSERT_TRUE(std::ranges::any_of(views.back().cover,
                                        [](const Box& box) { return box.what.starts_with("the touch pad"); }))
            << "no touch pad in " << nameOf(*room);
      }
      std::set<std::string> hidden;
      for (const Foe& foe : placedFoesOf(*room)) {
        for (const View& view : views) {
          if (const Box* box = coverOver(foe, view))
            hidden.insert(foe.what + " at " + cellOf(*room, foe.placedAt) + " is under " + box->what +
                          " when the hero comes in " + view.arrival);
        }
      }
      EXPECT_THAT(hidden, testing::IsEmpty()) << nameOf(*room);
    }
  }
};

TEST_P(HudClearance, NothingToSeeLiesUnderTheHudInAnyRoom) {
  // Every shortcut shows its record panel once the floor before it has been cleared.
  for (const int region : kRegions) zald::Inventory::SaveRegionClearData(region);
  forEachRegionAndSettingsScreen(expectEveryRoomClear);
}

TEST_P(HudClearance, NoFoeIsUnderTheHudOrThePadWhenTheHeroComesIn) {
  // A new player's settings: the default touch layout, with the pad at its default place.
  zald::UserSetting::load();
  forEachRegionAndSettingsScreen(expectFoesInSightOnArrival);
}

INSTANTIATE_TEST_SUITE_P(Difficulty, HudClearance, kBothDifficulties);

}  // namespace
