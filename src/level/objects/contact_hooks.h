#pragma once

#include <functional>

#include "framework/b2_node.h"

namespace zald {

// A node whose behaviours listen to its contacts. There are two pairs of hooks, so that two engines can.
class ContactHookNode : public zaldB2Node {
 public:
  // An empty one clears the hook.
  using Hook = std::function<void(Node* other)>;

  void setContactBeginCallback(Hook hook) { contactBeginCallback = std::move(hook); }
  void setContactEndCallback(Hook hook) { contactEndCallback = std::move(hook); }
  void setContactBeginCallback2(Hook hook) { contactBeginCallback2 = std::move(hook); }
  void setContactEndCallback2(Hook hook) { contactEndCallback2 = std::move(hook); }

  void contactBegin(Node* other) override { call(contactBeginCallback, contactBeginCallback2, other); }
  void contactEnd(Node* other) override { call(contactEndCallback, contactEndCallback2, other); }

 private:
  static void call(const Hook& first, const Hook& second, Node* other) {
    if (first) first(other);
    if (second) second(other);
  }

  Hook contactBeginCallback;
  Hook contactEndCallback;
  Hook contactBeginCallback2;
  Hook contactEndCallback2;
};

}  // namespace zald
