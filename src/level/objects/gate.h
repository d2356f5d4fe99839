#pragma once

#include "framework/b2_node.h"
#include "platform/tmx.h"
#include "tables/passage_info.h"

struct ZoneCoords;

// The way from one zone to another, and the spot at which the hero arrives from there.
class Gate : public zaldB2Node {
 public:
  // Null when the record is missing.
  static Gate* create(Vec2 mapPosition, const MapObject& placed);

  explicit Gate(std::shared_ptr<const common::gateInfo> info) : info_(std::move(info)) {}

  const common::gateInfo& getInfo() const { return *info_; }
  // The number by which the gates of other zones name this one.
  int getIdx() const { return route_.idx; }
  // The side on which an arriving hero is set down.
  Vec2 getDir() const { return route_.dir; }

  // Whether it is a doorway to the neighbouring zone.
  bool isEdge() const;
  // Where it leads from the zone that it stands in.
  ZoneCoords getTargetZone(ZoneCoords own) const;
  int getTargetGate() const { return route_.targetgate; }

  float getOffsetZ() const override { return static_cast<float>(offsetZ); }
  void contactBegin(Node* other) override;
  void onEnter() override;

 private:
  struct Route {
    int idx = 0;
    int targetmapIdxX = 0;  // For an edge gate these two count from its own zone.
    int targetmapIdxY = 0;
    int targetgate = 0;
    Vec2 dir;
  };

  void init(Vec2 mapPosition, const MapObject& placed);
  void initData(const MapObject& placed);
  Route readRoute(const MapObject& placed) const;
  Node* createDecoration(const MapObject& placed) const;
  void initPhysics();
  void requestMoveZone();

  std::shared_ptr<const common::gateInfo> info_;
  Route route_;
  bool moveRequested = false;
  std::string alias;  // A region flag that using the gate raises.
  int offsetZ = 0;
};
