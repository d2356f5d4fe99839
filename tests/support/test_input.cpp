/*
 * Plays the part of the input devices: each helper posts platform events to the director's input
 * queue. A tap posts its press and release back to back, with no tick in between.
 */
#include "support/test_input.h"

#include "platform/director.h"
#include "platform/input_queue.h"

namespace test {
namespace {

using namespace platform;

void post(const InputEvent& event) { director().getInput().post(event); }

}  // namespace

void press(KeyCode key) { post(KeyEvent{key, true}); }
void release(KeyCode key) { post(KeyEvent{key, false}); }
void press(PadButton button) { post(PadButtonEvent{button, true}); }
void release(PadButton button) { post(PadButtonEvent{button, false}); }
void unplugPad() { post(PadDisconnected{}); }
void touchDown(Vec2 location, int finger) { post(TouchEvent{finger, {TouchEventType::kBegan, location}}); }
void touchMove(Vec2 location, int finger) { post(TouchEvent{finger, {TouchEventType::kMoved, location}}); }
void touchUp(Vec2 location, int finger) { post(TouchEvent{finger, {TouchEventType::kEnded, location}}); }
void loseFocus() { post(FocusLost{}); }

void pushStick(Vec2 direction) {
  // Both axes are posted each time, so a zero direction centres the stick. The pad's y axis points
  // the other way: pushing {0, 1} posts -1.
  post(PadAxisEvent{PadAxis::kX, direction.x});
  post(PadAxisEvent{PadAxis::kY, -direction.y});
}

// The centre is taken in the node's own space and then converted, so the node's place in the scene
// counts.
Vec2 centerOf(const Node* node) { return node->convertToWorldSpace(node->getContentSize().center()); }

void tap(KeyCode key) {
  press(key);
  release(key);
}

void tap(PadButton button) {
  press(button);
  release(button);
}

void tap(Vec2 location) {
  touchDown(location);
  touchUp(location);
}

void tap(const Node* node) { tap(centerOf(node)); }

}  // namespace test
