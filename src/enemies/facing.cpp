/*
 * Turns a node by the sign of its horizontal scale and keeps the size, so 0.5 mirrored is -0.5
 * however often it is asked.
 */
#include "enemies/facing.h"

#include "framework/random.h"
#include "platform/node.h"

namespace AI {

void setMirrored(Node* node, bool mirrored) {
  if (node) node->setScaleX(std::copysign(node->getScaleX(), mirrored ? -1.f : 1.f));
}

void face(Node* node, float fromX, float targetX) { setMirrored(node, fromX < targetX); }

void faceAtRandom(Node* node) { setMirrored(node, !common::ZaldMath::getRandom_Bool()); }

}  // namespace AI
