#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/ani.h"
#include "platform/geometry.h"

class Json;

namespace zald {

struct animationFrameInfo {
  static std::shared_ptr<const animationFrameInfo> create(const Json& entry);

  float delay = 0;  // Seconds per frame.
  std::vector<std::string> frames;
};

// How a record looks: the sprite it starts with, where that sits on its node, and its animations.
struct animationControllerInfo {
  static animationControllerInfo load(const Json& description);

  std::string plist;
  std::string base;
  float width = 0;  // Of the owning node; 0 takes the sprite's size.
  float scale = 1;
  float alpha = 1;
  float rot = 0;
  Vec2 anchor;
  Vec2 pos;
  std::map<ani::eIdx, std::shared_ptr<const animationFrameInfo>> animations;
};

}  // namespace zald
