/*
 * Builds and colours the rays that show the player where the head is looking. The rays hang in a
 * tagged group on the head's view, and the other methods find that group again by its tag, so the
 * fan itself stays constant data. Without a view or a group they do nothing.
 */
#include "bosses/hungry_eyes/sight_fan.h"

#include "enemies/monster.h"
#include "framework/effect.h"
#include "framework/random.h"

namespace AI::Actor::NS_HungryEyes {
namespace {

void light(Node& ray, bool lit) {
  if (lit) {
    zald::animationOf(&ray)->setViewColor(1, 0, 0.431373f, 0.5f);
  } else {
    zald::animationOf(&ray)->setViewColor(0.1f, 0.1f, 0.1f, 1);
  }
}

}  // namespace

void SightFan::build(const Monster& head) const {
  constexpr float kRayStart = 35;
  constexpr float kRayPictureHeight = 2;
  constexpr int kRayOpacity = 120;
  Sprite* view = head.getView();
  if (!view) return;

  auto* group = makeNode<Node>();
  group->setTag(tag);
  group->setPosition(view->getContentSize().center());
  group->setVisible(false);
  view->addChild(group);
  for (int i = -raysPerSide; i <= raysPerSide; ++i) {
    // Three rays a side, 15 degrees apart, span -45 to 45 degrees. The cosine of 45 is about
    // 0.707, just above that fan's minCosine of 0.7, so the picture matches covers() only while
    // these numbers change together.
    const float degrees = i * degreesApart;
    auto* ray = zald::Effect::create(common::directionOfAngle(degrees) * kRayStart, EffectId::kSightRay);
    if (!ray) continue;
    ray->setViewAngle(degrees);
    // A range of 180 gives (180 - 35) / 2 = 72.5, which stretches the picture over the distance
    // from the ray's start to the range.
    ray->setViewScaleY((range - kRayStart) / kRayPictureHeight);
    light(*ray, true);
    ray->setViewOpacity(kRayOpacity);
    group->addChild(ray);
  }
}

void SightFan::setVisible(const Monster& head, bool visible) const {
  if (Node* group = groupOn(head)) group->setVisible(visible);
  // Showing and hiding both reset the rays to grey, so a fan never reappears still lit from its
  // last use.
  setLit(head, false);
}

void SightFan::setLit(const Monster& head, bool lit) const {
  const Node* group = groupOn(head);
  if (!group) return;
  for (Node* ray : group->getChildren()) light(*ray, lit);
}

Node* SightFan::groupOn(const Monster& head) const {
  return head.getView() ? head.getView()->getChildByTag(tag) : nullptr;
}

}  // namespace AI::Actor::NS_HungryEyes
