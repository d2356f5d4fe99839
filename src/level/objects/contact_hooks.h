#pragma once

#include <functional>

#include "framework/b2_node.h"

namespace zald {

// A node whose behaviours listen to its contacts. There are two pairs of hooks, so that two engines can.
class ContactHookNode : public zaldB2Node {
 public:
  // An empty one clears the hook.
  using Hook = std::function<void(Node* other)>;

  void setContactBeginCallback(Hook hook) { begin_[0] = std::move(hook); }
  void setContactEndCallback(Hook hook) { end_[0] = std::move(hook); }
  void setContactBeginCallback2(Hook hook) { begin_[1] = std::move(hook); }
  void setContactEndCallback2(Hook hook) { end_[1] = std::move(hook); }

  void contactBegin(Node* other) override { call(begin_, other); }
  void contactEnd(Node* other) override { call(end_, other); }

 private:
  static void call(const Hook (&hooks)[2], Node* other) {
    for (const Hook& hook : hooks) {
      if (hook) hook(other);
    }
  }

  Hook begin_[2];
  Hook end_[2];
};

}  // namespace zald
