#pragma once

#include "framework/b2_node.h"

namespace tmx {
struct Map;
}

namespace zald {

// All walls of a room on one static body: the polylines of its map's "col" group, or else its border.
class CollideObject : public zaldB2Node {
 public:
  static CollideObject* create(Vec2 origin, const tmx::Map& map) {
    return makeNode<CollideObject>(origin, map);
  }
  CollideObject(Vec2 origin, const tmx::Map& map);

 private:
  void initPhysics(const tmx::Map& map);
  // False when the map draws no walls of its own.
  bool initPhysicsCustom(const tmx::Map& map);
  void initPhysicsBasic(const tmx::Map& map);
};

}  // namespace zald
