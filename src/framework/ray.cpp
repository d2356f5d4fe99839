/*
 * Casts rays through the Box2D world and hands what they meet to a callback, whose answer decides
 * whether the cast goes on. The blocking test is such a callback: it ends the cast at the first
 * fixture that matches.
 */
#include "framework/ray.h"

#include "framework/body_builder.h"
#include "framework/game_object_manager.h"
#include "framework/physics_world.h"

namespace zald {
namespace {

class Reporter : public b2RayCastCallback {
 public:
  explicit Reporter(const std::function<bool(const RayHit&)>& report) : report_(report) {}

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float) override {
    // Box2D takes -1 as "skip this fixture": the ray keeps its full length, so nearer and farther
    // fixtures are still reported. A 0 ends the cast.
    constexpr float kGoOn = -1;
    constexpr float kStop = 0;
    const RayHit hit{nodeOf(fixture->GetBody()), filterOf(*fixture), fixture->IsSensor(), toVec2(point),
                     toVec2(normal)};
    return report_(hit) ? kGoOn : kStop;
  }

 private:
  const std::function<bool(const RayHit&)>& report_;
};

}  // namespace

void castRay(Vec2 from, Vec2 to, const std::function<bool(const RayHit&)>& report) {
  const PhysicsWorld* world = common::gameObjectManager::getB2World();
  // Box2D aborts on a ray without length. The ends are compared as rounded: floats are coarse far out.
  if (!world || !std::isnormal((to - from).lengthSquared())) return;
  Reporter reporter(report);
  world->RayCast(&reporter, toB2(from), toB2(to));
}

bool isRayBlocked(Vec2 from, Vec2 to, unsigned categoryBits) {
  bool blocked = false;
  castRay(from, to, [&](const RayHit& hit) {
    // Each hit overwrites the flag, but a blocking one ends the cast, so no later hit can clear
    // it.
    blocked = hit.filter.group == 0 && (hit.filter.category & categoryBits);
    return !blocked;
  });
  return blocked;
}

}  // namespace zald
