#pragma once

#include "platform/node.h"

namespace common {
struct itemInfo;
}

namespace zald::UI {

// The row of sub-weapons with their quantities. The first is the one thrown next.
class SubWeaponViewer : public Node {
 public:
  static SubWeaponViewer* create() { return makeNode<SubWeaponViewer>(); }

  // With the effect, the picture starts over the hero and flies into its slot.
  void add(const std::shared_ptr<const common::itemInfo>& item, int quantity, bool withEffect);
  bool isEmpty() const { return getChildren().empty(); }

  // These do nothing to an empty row.
  void removeFirst();
  void updateFirst(int quantity);
  void updateLast(int quantity);

 private:
  void align();
};

}  // namespace zald::UI
