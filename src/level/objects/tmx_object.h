#pragma once

#include "level/objects/contact_hooks.h"
#include "platform/tmx.h"
#include "tables/object_info.h"

namespace zald {

// Scenery that is drawn from a small tile map of its own, such as a bridge. It has no body.
class TmxObject : public ContactHookNode {
 public:
  // Both give null when the record or its map is missing.
  static TmxObject* create(Vec2 position, int idx, const Properties& properties = {});
  static TmxObject* create(Vec2 mapPosition, const MapObject& placed);

  explicit TmxObject(std::shared_ptr<const common::tmxObjectInfo> info) : info_(std::move(info)) {}

  const common::tmxObjectInfo& getInfo() const { return *info_; }

  Size getContentSize() const override;
  // Tiles cannot be faded.
  void setOpacity(std::uint8_t) override {}
  void onEnter() override;
  void onExit() override;

 private:
  bool init();

  std::shared_ptr<const common::tmxObjectInfo> info_;
  Node* mapNode = nullptr;
};

}  // namespace zald
