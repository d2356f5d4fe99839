#pragma once

#include "platform/node.h"
#include "player/hud/readouts.h"

namespace zald {
struct RegionClearResult;
}

namespace zald::UI {

// The signboard over a shortcut: what the hero would take along into that region, coloured by how it
// compares with what he took into the region before.
class ClearResultViewer : public Node {
 public:
  // Null while the region before has not been cleared.
  static ClearResultViewer* create(int regionIdx) { return createNode<ClearResultViewer>(regionIdx); }

  bool init(int regionIdx);
  // The permanent upgrades may have changed since the board was last seen.
  void onEnter() override;

 private:
  void show(const RegionClearResult& shown);

  int regionIdx_ = 0;
  Readout hp_;
  Readout maxHp_;
  Readout keys_;
  Readout money_;
  Readout reinforce_;
  Readout attack_;
  Readout attackSpeed_;
  Readout moveSpeed_;
};

}  // namespace zald::UI
