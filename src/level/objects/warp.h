#pragma once

#include "framework/animation_controller.h"
#include "framework/b2_node.h"
#include "level/region_flow.h"
#include "platform/tmx.h"
#include "tables/passage_info.h"

// A way out of the region: stairs, a portal, one of the lobby's shortcuts.
class Warp : public zaldB2Node, public zald::animationController {
 public:
  // The record's "ai".
  enum class Kind { kInstant = 1, kAfterTrigger = 3, kToResult = 101, kWithSceneEffect = 102 };

  // Null when the record or its picture is missing.
  static Warp* create(Vec2 mapPosition, const MapObject& placed);

  explicit Warp(std::shared_ptr<const common::warpInfo> info) : info_(std::move(info)) {}

  void initData(int targetRegion, SceneEffect sceneEffect, RegionMoveType moveType);

  Kind getKind() const { return static_cast<Kind>(info_->behaviourId); }
  int getTargetRegion() const { return targetRegion_; }
  SceneEffect getSceneEffect() const { return sceneEffect_; }
  RegionMoveType getMoveType() const { return moveType_; }
  bool IsShowClearResultViewer() const { return info_->data["showClearResult"].asBool(); }
  bool IsShowFloorLabel() const { return info_->data["showFloorLabel"].asBool(); }

  void contactBegin(Node* /*other*/) override { send(Message::WARP_ENTERED); }
  void onEnter() override;
  void onExit() override;

 private:
  void initPhysics();

  std::shared_ptr<const common::warpInfo> info_;
  int targetRegion_ = 0;
  SceneEffect sceneEffect_{};
  RegionMoveType moveType_{};
};
