#pragma once

#include "platform/label.h"
#include "platform/widget.h"

class ColorLayer;

// The labels, buttons and panels that the scenes outside play have in common. None of these gives null:
// a missing font or frame leaves the thing blank, and the scene works on.
namespace scenes {

inline constexpr char kLeaveFrame[] = "pauseAndResumeButton_03.png";

// Adds the child at the position, and hands it back. A null child is skipped.
template <class T>
T* place(Node* parent, T* child, Vec2 position, int z = 0) {
  if (child) child->setPosition(position);
  parent->addChild(child, z);
  return child;
}

Label* makeLabel(const std::string& fontPath, std::string text);
// In the font of the language, with airy lines.
Label* makeScriptLabel(std::string text);

// As large as its picture, with a text of the interface across the middle.
Widget* makeCaptionedButton(const std::string& frame, int textId);
// A small picture in a square that a thumb can hit.
Widget* makeIconButton(std::string_view frame);

// A black panel in the middle of the window, scaled from the base layout to the window's height...
ColorLayer* makePanel(Size size);
// ...or any layer laid out as one.
void layOutAsPanel(ColorLayer& panel, Size size);

// From 0, invisible, to 1, opaque. A null node is skipped.
void setOpacityShare(Node* node, float share);

}  // namespace scenes
