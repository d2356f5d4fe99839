#pragma once

#include "framework/animation_controller.h"
#include "framework/b2_node.h"
#include "tables/monster_info.h"

namespace zald {

// Every living thing on the map: the hero, the enemies and the NPCs.
class Actor : public zaldB2Node, public animationController {
 public:
  explicit Actor(std::shared_ptr<const common::monsterInfo> info) : info_(std::move(info)) {}

  // Loads the record's view.
  bool init(bool customShader);
  // Builds a solid body and a hit sensor from the record's two areas, at the node's position.
  void initPhysics(const Filter& bodyFilter, const Filter& hitFilter);

  const common::monsterInfo& getInfo() const { return *info_; }

  void onEnter() override;
  void onExit() override;
  Vec2 getBodyAreaCenter() const override;
  Vec2 getHitAreaCenter() const override;
  Size getBodyAreaSize() const override;

 private:
  std::shared_ptr<const common::monsterInfo> info_;
};

// An animated figure without a body.
class customAnimationObject : public WithView<zaldNode> {
 public:
  static customAnimationObject* create(const animationControllerInfo& info);
  bool init(const animationControllerInfo& info) { return load(this, info, false); }
};

}  // namespace zald
