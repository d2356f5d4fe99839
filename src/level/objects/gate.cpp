/*
 * Builds a gate from its table record and its place on the map, and turns the first contact with
 * it into a request to change zones. Creation sets the position and picture first, then the route,
 * and last the sensor body. A contact only sets a latch and schedules the request, which raises
 * the gate's region flag and hands the target zone and gate number to the running region. Entering
 * the scene again clears the latch.
 */
#include "level/objects/gate.h"

#include "framework/body_builder.h"
#include "framework/effect.h"
#include "framework/game_object_manager.h"
#include "level/objects/flags.h"
#include "level/objects/tmx_object.h"
#include "level/region.h"
#include "level/zone.h"
#include "platform/sprite.h"

using enum common::gateInfo::eTYPE;

namespace {

constexpr int kDefaultRecord = 1;
constexpr int kEdgeOffsetZ = 36;

enum class Decoration { kEffect = 1, kTiles = 2 };

// To half points, so that a gate nudged in the map editor leaves no seam beside the tiles.
float snapped(float value) {
  // For example 10.97 becomes 11, 10.47 becomes 10.5 and 10.3 becomes 10.
  const float whole = std::trunc(value);
  const float fraction = value - whole;
  return whole + (fraction > 0.95f ? 1 : fraction > 0.45f ? 0.5f : 0);
}

}  // namespace

Gate* Gate::create(Vec2 mapPosition, const MapObject& placed) {
  auto info = common::gateInfoTable::get(placed.has("tableidx") ? placed.getInt("tableidx") : kDefaultRecord);
  if (!info) return nullptr;

  auto* gate = makeNode<Gate>(std::move(info));
  gate->init(mapPosition, placed);
  gate->initData(placed);
  gate->setTag(gameNodeTag::GATE);
  gate->initPhysics();
  gate->markPivot();
  return gate;
}

void Gate::init(Vec2 mapPosition, const MapObject& placed) {
  const Vec2 position = mapPosition + placed.getPosition();
  setPosition({snapped(position.x), snapped(position.y)});
  addChild(createDecoration(placed));
}

void Gate::initData(const MapObject& placed) {
  route_ = readRoute(placed);
  alias = placed.getText("alias");
  if (isEdge()) offsetZ = kEdgeOffsetZ;
}

// This range test relies on the four edge types standing next to each other in the enum, from
// kEdgeUp to kEdgeRight.
bool Gate::isEdge() const { return info_->type >= kEdgeUp && info_->type <= kEdgeRight; }

// An edge gate in zone (2, 3) with the step (0, 1) leads to (2, 4). For other gates the route
// holds the zone's own coordinates, and the argument is ignored.
ZoneCoords Gate::getTargetZone(ZoneCoords own) const {
  const ZoneCoords base = isEdge() ? own : ZoneCoords{};
  return {base.x + route_.targetmapIdxX, base.y + route_.targetmapIdxY};
}

Gate::Route Gate::readRoute(const MapObject& placed) const {
  // Edge gates take no numbers from the map: each is numbered by its side and leads to the
  // opposite side next door. So kEdgeUp is gate 0, adds 1 to y and arrives at gate 1.
  enum EdgeIdx { kTop, kBottom, kLeft, kRight };

  switch (info_->type) {
    case kEdgeUp: return {kTop, 0, 1, kBottom, {0, -1}};
    case kEdgeDown: return {kBottom, 0, -1, kTop, {0, 1}};
    case kEdgeLeft: return {kLeft, -1, 0, kRight, {1, 0}};
    case kEdgeRight: return {kRight, 1, 0, kLeft, {-1, 0}};
    case kArrival:
    case kTeleportArrival: return {.idx = placed.getInt("idx")};
    case kFree:
    case kTeleport:
      return {.idx = placed.getInt("idx"),
              .targetmapIdxX = placed.getInt("targetmapIdxX"),
              .targetmapIdxY = placed.getInt("targetmapIdxY"),
              .targetgate = placed.getInt("targetgate"),
              .dir = {placed.getFloat("dirX"), placed.getFloat("dirY")}};
  }
  return {};
}

Node* Gate::createDecoration(const MapObject& placed) const {
  const Json& resource = info_->resource;
  switch (resource["type"].asEnum<Decoration>()) {
    case Decoration::kEffect: return zald::Effect::create({}, resource["idx"].asEnum<EffectId>());
    case Decoration::kTiles: {
      // The first picture is for a gate at the very start of its wall, the second for any other.
      constexpr float kCornerEnds = 47;
      const bool runsAcross = info_->type == kEdgeUp || info_->type == kEdgeDown;
      const Vec2 inMap = placed.getPosition();
      const bool inCorner = (runsAcross ? inMap.x : inMap.y) < kCornerEnds;
      Node* tiles = zald::TmxObject::create({}, resource["idx"][inCorner ? 0 : 1].asInt());
      if (tiles) tiles->setRotation(resource["rot"].asFloat());
      return tiles;
    }
  }
  return nullptr;
}

void Gate::initPhysics() {
  const Rect& area = info_->bodyRect;
  // A record with an empty area gives a gate without a body, which nothing can touch.
  if (area.size.width == 0 || area.size.height == 0) return;
  zald::BodyBuilder(*this, {.type = b2_staticBody})
      .box(area.origin, area.size, {.filter = Filters::kGateArea, .sensor = true});
}

void Gate::onEnter() {
  zaldB2Node::onEnter();
  moveRequested = false;
}

void Gate::contactBegin(Node*) {
  // Further contacts are ignored until onEnter() clears the latch, so one crossing makes one
  // request.
  if (std::exchange(moveRequested, true)) return;
  // Zones cannot be switched inside the physics step.
  scheduleOnce("requestMoveZone", 0, [this] { requestMoveZone(); });
}

void Gate::requestMoveZone() {
  Region* region = Region::running();
  if (!region) return;
  raiseFlag(FlagScope::kRegion, alias);

  // Only a doorway counts from the zone that it stands in.
  const Zone* zone = Play::getPlayZone();
  if (isEdge() && !zone) return;
  const auto [x, y] = getTargetZone(isEdge() ? zone->getCoords() : ZoneCoords{});
  if (info_->type == kTeleport) {
    region->send(Message::MOVE_ZONE, zald::makeValueVector(x, y, route_.targetgate));
  } else {
    region->requestMoveNextZone({x, y}, route_.targetgate);
  }
}
