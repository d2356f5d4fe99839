#pragma once

class Node;

// Art faces left, with a few exceptions, and is mirrored to face right. Each of these takes an actor, or
// just its view; null is skipped.
namespace AI {

void setMirrored(Node* node, bool mirrored);
// To the right when the target is further right, and to the left otherwise.
void face(Node* node, float fromX, float targetX);
void faceAtRandom(Node* node);

}  // namespace AI
