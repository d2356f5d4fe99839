#pragma once

#include <array>

#include "platform/node.h"

namespace zald::UI {

// Greets the hero on a new floor: two signs and the floor's number fade in one after another, then fade
// out together. It plays once.
class RegionBanner : public Node {
 public:
  // While it plays, this only changes a number that is not yet written.
  void start(int number);
  void update(float dt) override;

 private:
  enum class Step {
    kAddDoorway,
    kFadeInDoorway,
    kAddArrow,
    kFadeInArrow,
    kAddNumber,
    kFadeInNumber,
    kFadeOut,
    kRemove,
    kDone,
  };
  enum Piece { kDoorway, kArrow, kNumber };

  void add(Piece piece, Node* node);
  // Runs the clock of a fade that lasts so long, and tells how far it has come, from 0 to 255.
  std::uint8_t fade(float dt, float seconds);
  void setPieceOpacity(Piece piece, std::uint8_t opacity);
  void removePieces();
  void nextStep();

  Step step_ = Step::kAddDoorway;
  float clock_ = 0;
  int number_ = 0;
  std::array<Node*, 3> pieces_{};
};

}  // namespace zald::UI
