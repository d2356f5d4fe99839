/*
 * Turns a JSON description into the plain records from which an animation controller is loaded.
 * The top-level load reads the sprite's fields and gathers the animations by id, and each
 * animation entry is parsed by animationFrameInfo::create.
 */
#include "framework/animation_info.h"

#include "framework/json.h"

namespace zald {
namespace {

// Names outside the catalogue are skipped, and of two with one name the first stays.
auto loadAnimations(const Json& description) {
  decltype(animationControllerInfo::animations) animations;
  for (const Json& entry : description["ani"]) {
    const ani::eIdx id = ani::stringTOidx(entry["name"].asString());
    if (id != ani::kNone) animations.emplace(id, animationFrameInfo::create(entry));
  }
  return animations;
}

}  // namespace

std::shared_ptr<const animationFrameInfo> animationFrameInfo::create(const Json& entry) {
  auto animation = std::make_shared<animationFrameInfo>();
  animation->delay = entry["delay"].asFloat();
  for (const Json& frame : entry["frame"]) {
    // An entry that is not a string is dropped, so the list can be shorter than the JSON array.
    if (auto name = frame.tryString()) animation->frames.push_back(std::move(*name));
  }
  return animation;
}

// Scale and alpha name 1 as their fallback, so a description without them gives an opaque sprite
// at its natural size.
animationControllerInfo animationControllerInfo::load(const Json& description) {
  return {
      .plist = description["plist"].asString(),
      .base = description["base"].asString(),
      .width = description["width"].asFloat(),
      .scale = description["scale"].asFloat(1),
      .alpha = description["alpha"].asFloat(1),
      .rot = description["rot"].asFloat(),
      .anchor = description["anchor"].asVec2(),
      .pos = description["pos"].asVec2(),
      .animations = loadAnimations(description),
  };
}

}  // namespace zald
