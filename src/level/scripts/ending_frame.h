#pragma once

#include "framework/effect.h"
#include "framework/steps.h"
#include "level/scripts/common_states.h"

// What the endings share: their fades, texts and pictures, and the way out.
namespace AI::ZoneAI {

enum class EndingText {
  kSpecimen = 4011,
  kSwallowed = 4031,
  kBatSlime = 4041,
  kHannibalsGuest = 4051,
  kSoulTaken = 4101,
  kSoulPlanted = 4102,
  kWildBrooms = 4103,
  kGemsChoice = 4111,
  kAwake = 4112,
  kNotAfraid = 4121,
};

// How far up the screen a text stands.
inline constexpr float kBelowPicture = 0.25f;
inline constexpr float kMidScreen = 0.5f;

// Fades in, stays three seconds, and fades out.
ZoneAI_CommonPackage::EndingScriptViewState* passingText(EndingText text, float height = kBelowPicture);
// Fades in for good.
ZoneAI_CommonPackage::EndingScriptViewState_ShowOnly* lastingText(EndingText text,
                                                                  float height = kBelowPicture);
// Fades in after three seconds, and stays while its children run.
ZoneAI_CommonPackage::EndingScriptViewState_ShowOnly* textAfterAWhile(EndingText text);

// A spot given in shares of the screen's width and height.
Vec2 onScreen(float x, float y);
// An effect that is there for as long as the ending, on the HUD unless a parent is given. A missing picture
// gives one that shows nothing.
zald::Effect& addPicture(EffectId id, Vec2 position, int z = 0, Node* parent = nullptr);
// A picture that the ending put on the HUD, or among the children of the parent given.
zald::Effect* findPicture(std::string_view name, const Node* parent = nullptr);
// Scales the picture to seven tenths of the screen's height.
void enlarge(zald::Effect& picture);
// Rates are in whole fades per second.
void fadeIn(Node& picture, float seconds, float rate);
void fadeOut(Node& picture, float seconds, float rate);
// Calls `show` with the time so far in each update, until it answers true.
FSM::Wait overTime(std::function<bool(float)> show);
inline bool isOpaque(const Node& picture) { return picture.getOpacity() == 255; }
inline bool isClear(const Node& picture) { return picture.getOpacity() == 0; }

void openCurtain();
void closeCurtain();
void stopPhysics();

}  // namespace AI::ZoneAI
