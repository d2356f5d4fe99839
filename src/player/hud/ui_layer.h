#pragma once

#include "platform/input.h"
#include "platform/node.h"
#include "player/hud/readouts.h"
#include "player/hud/ui_config.h"

class playerNode;
namespace zald {
class inputLayer;
class SubWeapon;
class Weapon;
struct RegionClearResult;
namespace UI {
class RegionBanner;
class SkillStackViewer;
class SubWeaponViewer;
class weaponIcon;
}  // namespace UI
}  // namespace zald

// What uiLayer::uiEffect can lay over the whole screen.
namespace ScreenEffect {
enum : int { kWhiteBlink = 1, kWhiteOut = 2, kThunderFlash = 3, kFadeFromBlack = 4, kFadeToBlack = 5 };
}

// The heads-up display. The inventory tells it of every change, and the hero asks it for the player's input.
class uiLayer : public Node {
 public:
  // Numbers are coloured by how they compare with the result stored for the region. Null without a scene.
  static uiLayer* create(const zald::UI::Config& config, Scene* scene, int regionIdx, const playerNode* hero);

  // Shows the whole state of the run.
  void applyStat(const playerNode* hero);
  void setVisible_forPlay(bool visible) { playHud_->setVisible(visible); }

  // In half hearts.
  void updateMaxHP(int hitPoints) { maxHearts_.show(hitPoints); }
  void updateHP(int hitPoints) { hearts_.show(hitPoints); }
  // Each takes the new total.
  void pickupGem(int gems) { gems_.show(gems); }
  void pickupMoney(int money) { money_.show(money, money); }
  void pickupKey(int keys) { keys_.show(keys, keys); }
  // The stat is written, and the run's bonus to it gives the colour.
  void updateUI_atkStat(int stat, int bonus) { attack_.show(stat, bonus); }
  void updateUI_atkSpdStat(int stat, int bonus) { attackSpeed_.show(stat, bonus); }
  void updateUI_moveSpdStat(int stat, int bonus) { moveSpeed_.show(stat, bonus); }

  void pickupWeapon(const std::shared_ptr<zald::Weapon>& weapon);
  void updateWeaponAtkReinforce(int level);
  // `usesStack`: the skill key spends the stack.
  void updateSkillStack(int max, int current, bool usesStack);
  void updateSkillPoint(int perStack, int points);

  // With the effect, its icon flies from the hero to its slot.
  void pickupSubWeapon(const std::shared_ptr<zald::SubWeapon>& subWeapon, bool withEffect);
  void dropFirstSubWeapon();
  void updateFirstSubWeaponQuantity(int quantity);
  void updateLastSubWeaponQuantity(int quantity);

  // Both fly a picture from a point on the screen to its place in the HUD.
  void addPickupWeaponEffect(Vec2 from);
  void addPickupItemEffect(int itemIdx, Vec2 from);
  // Takes a ScreenEffect.
  void uiEffect(int kind);
  // The banner with the floor's number. It is shown once.
  void startFirstZoneAlert(int number);

  // Where the region takes no input, nothing is pressed.
  bool isKeyPressed(KeyCode key) const;
  bool isKeyReleased(KeyCode key) const;
  bool AttackKeyPressed() const;
  bool SubWeaponKeyPressed() const;
  bool SkillKeyPressed() const;
  Vec2 getInputDir() const;
  void selectController(int layout);

 private:
  void buildUI(const zald::RegionClearResult& reference);
  // The left side is built downwards; each of these two returns the height at which the next piece starts.
  float buildWeaponFrame(float top, int referenceLevel);
  float buildSubWeaponRow(float top);
  void buildStats(float top, const zald::RegionClearResult& reference);
  void buildCounters(Vec2 topRight, const zald::RegionClearResult& reference);
  void buildInputUI(const zald::UI::Config& config);
  void buildEndingUI(bool visible);

  Node* playHud_ = nullptr;
  zald::UI::HeartStrip maxHearts_;
  zald::UI::HeartStrip hearts_;
  zald::UI::Readout gems_;
  zald::UI::Readout money_;
  zald::UI::Readout keys_;
  zald::UI::Readout attack_;
  zald::UI::Readout attackSpeed_;
  zald::UI::Readout moveSpeed_;
  zald::UI::Readout reinforce_;
  Vec2 weaponHome_;
  zald::UI::weaponIcon* weaponIcon_ = nullptr;
  zald::UI::SkillStackViewer* skillStack_ = nullptr;
  zald::UI::SubWeaponViewer* subWeapons_ = nullptr;
  zald::UI::RegionBanner* banner_ = nullptr;
  zald::inputLayer* input_ = nullptr;
};
