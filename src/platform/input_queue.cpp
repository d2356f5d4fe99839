/*
 * Hands queued events to the running scene in the order they came. Keys, buttons and stick moves
 * are broadcast to the listeners in the tree. A touch goes to the topmost widget under it, which
 * then gets that finger's later events, and is broadcast only if there is no such widget. The
 * records of held keys, held buttons and grabs let repeated or stray events be dropped, and a loss
 * of focus uses them to release what is still down.
 */
#include "platform/input_queue.h"

#include <algorithm>
#include <ranges>

#include "platform/director.h"
#include "platform/widget.h"

namespace platform {
namespace {

// Only a release after its own press counts; a press after a release may follow in the same tick.
bool undoes(const KeyEvent& later, const KeyEvent& earlier) {
  return earlier.down && !later.down && earlier.key == later.key;
}

bool undoes(const PadButtonEvent& later, const PadButtonEvent& earlier) {
  return earlier.down && !later.down && earlier.button == later.button;
}

bool undoes(const TouchEvent& later, const TouchEvent& earlier) {
  return earlier.touch.type == TouchEventType::kBegan && later.touch.isLifted() &&
         earlier.finger == later.finger;
}

// Catches the other pairs, mixed types included. The overloads above win where they fit, as they
// are not templates.
bool undoes(const auto&, const auto&) { return false; }

void collectListeners(Node& node, std::vector<RefPtr<Node>>& found) {
  if (!node.getListeners().empty()) found.emplace_back(&node);
  for (Node* child : node.getChildren()) collectListeners(*child, found);
}

// Walks the tree in the reverse of the order it is drawn in.
Widget* topmostWidgetAt(Node& node, Vec2 location) {
  if (!node.isVisible()) return nullptr;
  auto* self = dynamic_cast<Widget*>(&node);
  if (self && !self->takesTouchAt(location)) self = nullptr;
  for (Node* child : node.getChildrenInDrawOrder() | std::views::reverse) {
    // The children still to come lie behind this node, as those with a negative z order are drawn
    // before it.
    if (self && child->getZOrder() < 0) break;
    if (Widget* widget = topmostWidgetAt(*child, location)) return widget;
  }
  return self;
}

// Whether the set changed.
template <class Code>
bool setHeld(std::set<Code>& held, Code code, bool down) {
  // A repeated press, or a release of something not held, changes nothing and gives false.
  return down ? held.insert(code).second : held.erase(code) != 0;
}

}  // namespace

void InputQueue::deliver() {
  std::vector<InputEvent> delivered;
  const auto isUndoneByNext = [this](const InputEvent& event) {
    return std::visit([](const auto& later, const auto& earlier) { return undoes(later, earlier); },
                      events_.front(), event);
  };
  // Stops before an event that would undo one from this tick: with A down and A up both queued,
  // the up waits for the next tick, so the scene's update sees the key held. Once a new scene is
  // due, the rest waits for it.
  while (!events_.empty() && !director_.isReplacingScene() &&
         std::ranges::none_of(delivered, isUndoneByNext)) {
    delivered.push_back(events_.front());
    events_.pop_front();
    std::visit([this](const auto& event) { handle(event); }, delivered.back());
  }
}

template <class Handler, class... Args>
void InputQueue::broadcast(Handler InputListener::*handler, Args... args) {
  // Owning pointers, as a handler may take nodes out of the tree during the walk.
  std::vector<RefPtr<Node>> nodes;
  if (Scene* scene = director_.getRunningScene()) collectListeners(*scene, nodes);
  for (Node* node : nodes) {
    // Copied, since a handler may add or remove listeners; one that is removed hears no more.
    for (const auto& listener : std::vector(node->getListeners())) {
      if (node->isRunning() && std::ranges::count(node->getListeners(), listener) && (*listener).*handler)
        ((*listener).*handler)(args...);
    }
  }
}

void InputQueue::handle(const KeyEvent& event) {
  if (!setHeld(heldKeys_, event.key, event.down)) return;
  broadcast(event.down ? &InputListener::onKeyPressed : &InputListener::onKeyReleased, event.key);
}

void InputQueue::handle(const PadButtonEvent& event) {
  if (!setHeld(heldButtons_, event.button, event.down)) return;
  broadcast(event.down ? &InputListener::onPadButtonDown : &InputListener::onPadButtonUp, event.button);
}

void InputQueue::handle(const PadAxisEvent& event) {
  broadcast(&InputListener::onPadAxis, event.axis, event.value);
}

void InputQueue::handle(const PadDisconnected&) {
  // No releases are sent for these buttons; listeners hear onPadDisconnected instead.
  heldButtons_.clear();
  broadcast(&InputListener::onPadDisconnected);
}

void InputQueue::handle(const TouchEvent& event) {
  if (event.touch.type == TouchEventType::kBegan) return beginTouch(event);

  const auto grab = grabs_.find(event.finger);
  if (grab == grabs_.end()) return;
  // A copy, because erasing the grab below may otherwise drop the last reference before the widget
  // hears of the lift.
  const RefPtr<Widget> widget = grab->second.widget;
  grab->second.location = event.touch.location;
  if (event.touch.isLifted()) grabs_.erase(grab);
  if (widget->isRunning()) widget->receive(event.touch);
}

void InputQueue::beginTouch(const TouchEvent& event) {
  const Vec2 location = event.touch.location;
  // The host may have lost this finger's last release.
  handle(TouchEvent{event.finger, {TouchEventType::kCancelled, location}});

  Scene* scene = director_.getRunningScene();
  const RefPtr<Widget> widget = scene ? topmostWidgetAt(*scene, location) : nullptr;
  if (!widget) return broadcast(&InputListener::onTouchBegan, location);
  // A further finger on a widget that is already held is dropped, not broadcast.
  if (widget->isHeld()) return;
  grabs_[event.finger] = {widget, location};
  widget->receive(event.touch);
}

void InputQueue::handle(const FocusLost&) {
  // The loops walk copies, since handle() erases from the originals. Calling it directly skips the
  // wait in deliver(), so the releases all arrive at once.
  for (const KeyCode key : std::set(heldKeys_)) handle(KeyEvent{key, false});
  for (const PadButton button : std::set(heldButtons_)) handle(PadButtonEvent{button, false});
  for (const PadAxis axis : {PadAxis::kX, PadAxis::kY}) handle(PadAxisEvent{axis, 0});
  for (const auto& [finger, grab] : std::map(grabs_))
    handle(TouchEvent{finger, {TouchEventType::kCancelled, grab.location}});
}

}  // namespace platform
