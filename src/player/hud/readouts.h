#pragma once

#include <string>

#include "platform/geometry.h"

class Label;
class Node;
class Sprite;

// The pieces that the HUD and the panels are put together from. A piece whose art is missing is left out.
namespace zald::UI {

namespace Anchor {
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
}  // namespace Anchor

struct Placement {
  Vec2 position;
  Vec2 anchor = Anchor::kCenter;
  int z = 0;
  float scale = 1;
};

// A pixel-sharp frame of the interface's sheet.
Sprite* addPicture(Node& parent, std::string_view frameName, const Placement& placement);
// Pixel-sharp text in the font of the counters.
Label* addFigures(Node& parent, std::string text, const Placement& placement);

// A number that is coloured by whether things stand better or worse than they did.
struct Readout {
  void show(int number) const;
  void show(int number, int compared) const { show(std::to_string(number), compared); }
  void show(std::string text, int compared) const;

  Label* label = nullptr;
  int reference = 0;
  Vec2 flyTarget;  // Where the pickups that change it fly to.
};

// A row of hearts that grows and shrinks at its left end.
class HeartStrip {
 public:
  HeartStrip() = default;
  explicit HeartStrip(Sprite* sprite);

  void show(int halfHearts) const;

 private:
  Sprite* sprite_ = nullptr;
  Rect fullRect_;
};

}  // namespace zald::UI
