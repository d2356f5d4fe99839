#pragma once

#include "platform/input.h"

class Node;

// What a player's hands do. Each call posts platform events, which the next tick delivers.
// A tap is held for one tick, and let go in the tick after.
namespace test {

void press(KeyCode key);
void release(KeyCode key);
void tap(KeyCode key);

void press(PadButton button);
void release(PadButton button);
void tap(PadButton button);
// With y up, as on the screen.
void pushStick(Vec2 direction);
void unplugPad();

void touchDown(Vec2 location, int finger = 0);
void touchMove(Vec2 location, int finger = 0);
void touchUp(Vec2 location, int finger = 0);
void tap(Vec2 location);
// Where on the screen the middle of the node is.
Vec2 centerOf(const Node* node);
void tap(const Node* node);

void loseFocus();

}  // namespace test
