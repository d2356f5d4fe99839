/*
 * Builds the display over the rooms and passes changes in the game on to its parts. `create` first
 * lays out the play HUD, then adds the input layer and the stop button if the region wants them,
 * and last fills everything in from the inventory. After that, the `pickup` and `update` methods
 * change single parts, and the key queries are answered by the input layer. `input_` and
 * `weaponIcon_` can be null and are checked; the banner, the skill gauges and the sub-weapon row
 * are made in `buildUI` and used without a check.
 */
#include "player/hud/ui_layer.h"

#include "framework/effect.h"
#include "platform/director.h"
#include "platform/sprite.h"
#include "player/hero/player_node.h"
#include "player/hud/ending_ui.h"
#include "player/hud/region_banner.h"
#include "player/hud/skill_stack_viewer.h"
#include "player/hud/sub_weapon_viewer.h"
#include "player/hud/weapon_icon.h"
#include "player/input/input_layer.h"
#include "player/items/inventory.h"
#include "player/items/sub_weapon.h"
#include "player/items/weapon.h"
#include "save/region_clear_results.h"
#include "tables/item_info.h"

using namespace zald::UI;
using zald::Inventory;

namespace {

// Higher values lie over lower ones. The thunder flash covers the HUD and the input but not the
// stop button, while the veil covers that as well.
enum Depth {
  kBannerDepth = 0,
  kPlayHudDepth = 1,
  kInputDepth = 2,
  kFlyingPickupDepth = 3,
  kThunderDepth = 9,
  kEndingDepth = 20,
  kVeilDepth = 30,
};

// Within the play HUD.
enum PlayDepth { kBackDepth, kFrontDepth, kIconDepth, kOverIconDepth };

constexpr float kMargin = 5;
constexpr float kLarge = 2;
// From a frame's corner to the middle of its first sign or slot.
constexpr float kSignInset = 12;

// A missing picture counts as empty, so the layout below it moves up instead of failing.
Size sizeOf(const Sprite* sprite) { return sprite ? sprite->getContentSize() : Size{}; }

// `sign` becomes the readout's `flyTarget`, and `reference` is what later values are coloured
// against.
Readout addReadout(Node& parent, Vec2 bottomCenter, int reference, Vec2 sign) {
  return {addFigures(parent, "0", {bottomCenter, Anchor::kBottom, kFrontDepth, kLarge}), reference, sign};
}

}  // namespace

uiLayer* uiLayer::create(const Config& config, Scene* scene, int regionIdx, const playerNode* hero) {
  if (!scene) return nullptr;
  auto* hud = makeNode<uiLayer>();
  hud->buildUI(zald::RegionClearResults::get(regionIdx));
  hud->setVisible_forPlay(config.showGameHUD);
  // Has to come before `applyStat`, which also switches the skill and sub-weapon buttons on or
  // off.
  if (config.needInputHUD) hud->buildInputUI(config);
  if (config.needEndingUI) hud->buildEndingUI(config.showEndingUI);
  hud->applyStat(hero);
  return hud;
}

// `reference` is the clear result that the figures are coloured against. The left column is
// stacked from the top: each frame returns the height at which the next one begins.
void uiLayer::buildUI(const zald::RegionClearResult& reference) {
  banner_ = makeNode<RegionBanner>();
  addChild(banner_, kBannerDepth);
  playHud_ = makeNode<Node>();
  addChild(playHud_, kPlayHudDepth);

  const Vec2 topRight = director().getVisibleSize().toVec2() - Vec2{kMargin, kMargin};
  const float subWeaponTop = buildWeaponFrame(topRight.y, reference.weaponREINFORCE);
  const float statTop = buildSubWeaponRow(subWeaponTop);
  buildStats(statTop, reference);

  // The corner itself is left to the pause button.
  constexpr float kCorner = 30;
  const Vec2 heartsEnd = topRight - Vec2{kCorner, 0};
  // Both strips hang from the same top right corner with the filled one in front, so the hearts he
  // has lost show through as empty ones at the left.
  maxHearts_ =
      HeartStrip(addPicture(*playHud_, "hpAndSlot_01.png", {heartsEnd, Anchor::kTopRight, kBackDepth}));
  hearts_ =
      HeartStrip(addPicture(*playHud_, "hpAndSlot_02.png", {heartsEnd, Anchor::kTopRight, kFrontDepth}));
  buildCounters(topRight - Vec2{0, kCorner}, reference);
}

float uiLayer::buildWeaponFrame(float top, int referenceLevel) {
  constexpr Vec2 kLevelInset{-2, -2};
  constexpr Vec2 kGaugeOffset{4, -80};

  const Size size =
      sizeOf(addPicture(*playHud_, "weaponGuide.png", {{kMargin, top}, Anchor::kTopLeft, kFrontDepth}));
  const Vec2 topRight{kMargin + size.width, top};
  // The middle of the frame: half its width to the left and half its height down from the corner.
  weaponHome_ = topRight - size.center();
  reinforce_ = {
      addFigures(*playHud_, "-", {topRight + kLevelInset, Anchor::kTopRight, kOverIconDepth, kLarge}),
      referenceLevel};

  skillStack_ = SkillStackViewer::create();
  skillStack_->setPosition(topRight + kGaugeOffset);
  playHud_->addChild(skillStack_);
  // With the top at 315 and a frame 80 high, the next one starts at 315 - 80 - 5 = 230.
  return top - size.height - kMargin;
}

float uiLayer::buildSubWeaponRow(float top) {
  const Vec2 topLeft{kMargin, top};
  const Size size =
      sizeOf(addPicture(*playHud_, "subweaponGuide.png", {topLeft, Anchor::kTopLeft, kFrontDepth}));

  subWeapons_ = SubWeaponViewer::create();
  // The row's origin is its first slot; the later ones follow to the right.
  subWeapons_->setPosition(topLeft + Vec2{kSignInset, -kSignInset});
  playHud_->addChild(subWeapons_, kIconDepth);
  return top - size.height - kMargin;
}

void uiLayer::buildStats(float top, const zald::RegionClearResult& reference) {
  constexpr float kRowPitch = 28;
  constexpr Vec2 kFigureOffset{60, -23};

  addPicture(*playHud_, "statGuide.png", {{kMargin, top}, Anchor::kTopLeft, kBackDepth});
  // With the top at 200, row 1 has its corner at 172, its figure's lower edge at 149 and the
  // middle of its sign at 160.
  const auto row = [&](int index, int referenceBonus) {
    const Vec2 corner{kMargin, top - kRowPitch * index};
    return addReadout(*playHud_, corner + kFigureOffset, referenceBonus,
                      corner + Vec2{kSignInset, -kSignInset});
  };
  attack_ = row(0, reference.instantATK);
  attackSpeed_ = row(1, reference.instantATKSPD);
  moveSpeed_ = row(2, reference.instantMOVESPD);
}

// Like `buildStats`, but measured from the right edge, so the offsets point left.
void uiLayer::buildCounters(Vec2 topRight, const zald::RegionClearResult& reference) {
  constexpr float kRowPitch = 30;
  constexpr Vec2 kFigureOffset{-68, -23};

  addPicture(*playHud_, "quantity.png", {topRight, Anchor::kTopRight, kBackDepth});
  const auto row = [&](int index, int referenceCount) {
    const Vec2 corner = topRight - Vec2{0, kRowPitch * index};
    return addReadout(*playHud_, corner + kFigureOffset, referenceCount,
                      corner - Vec2{kSignInset, kSignInset});
  };
  // Gems have no count in the reference that is used here, so theirs is 0.
  gems_ = row(0, 0);
  money_ = row(1, reference.remainGOLD);
  keys_ = row(2, reference.remainKEY);
}

void uiLayer::buildInputUI(const Config& config) {
  input_ = zald::inputLayer::create(config);
  // A hidden input layer still exists and goes on answering the key queries.
  input_->setVisible(config.showInputHUD);
  addChild(input_, kInputDepth);
}

void uiLayer::buildEndingUI(bool visible) {
  endingUI* stopButton = endingUI::create();
  stopButton->setVisible(visible);
  addChild(stopButton, kEndingDepth);
}

// Meant for a HUD just built: the sub-weapons are appended, so a second call would list them
// twice. A null hero leaves the three stats at "0".
void uiLayer::applyStat(const playerNode* hero) {
  updateMaxHP(Inventory::getMaxHp());
  updateHP(Inventory::getHp());
  pickupWeapon(Inventory::getWeapon());
  // He already carries these, so they appear in their slots without flying in.
  for (const auto& subWeapon : Inventory::getSubWeapons()) pickupSubWeapon(subWeapon, false);
  pickupGem(Inventory::getGemAmount());
  pickupMoney(Inventory::getMoney());
  pickupKey(Inventory::getKeys());
  if (!hero) return;
  // The total goes along with the bonus alone, because the reference from `buildStats` is a bonus
  // too.
  updateUI_atkStat(hero->getAtkStat(), Inventory::getInstantAtk());
  updateUI_atkSpdStat(hero->getAtkSpdStat(), Inventory::getInstantAtkSpd());
  updateUI_moveSpdStat(hero->getMoveSpdStat(), Inventory::getInstantMoveSpd());
}

void uiLayer::pickupWeapon(const std::shared_ptr<zald::Weapon>& weapon) {
  // Without a weapon only the level is reset.
  if (!weapon) return updateWeaponAtkReinforce(0);

  // The first weapon creates the icon; later ones change its picture, so there is never a second
  // icon in the frame.
  if (weaponIcon_) {
    weaponIcon_->change(weapon->getItemInfo());
  } else if (auto* icon = weaponIcon::createForWeapon(weapon->getItemInfo(), weaponHome_)) {
    weaponIcon_ = icon;
    weaponIcon_->setScale(kLarge);
    weaponIcon_->setPosition(weaponHome_);
    playHud_->addChild(weaponIcon_, kIconDepth);
  }
  updateWeaponAtkReinforce(weapon->getStat().reinforceLevel);
  // The stack goes first: it empties the gauge in progress and chooses the one that the points
  // then fill.
  updateSkillStack(weapon->getMaxSkillStack(), weapon->getSkillStack(),
                   weapon->getSkillUseType() == zald::Weapon::SkillUseType::kKey);
  updateSkillPoint(weapon->getSkillPointPerStack(), weapon->getSkillPoint());
}

void uiLayer::updateWeaponAtkReinforce(int level) {
  // Level 3 reads "+3" and level 0 reads "-".
  reinforce_.show(level == 0 ? "-" : '+' + std::to_string(level), level);
}

void uiLayer::updateSkillStack(int max, int current, bool usesStack) {
  skillStack_->updateMaxSkillStack(max);
  skillStack_->updateCurrentSkillStack(current);
  // The button is active only for a skill that is used by key, and only with a stack ready.
  if (input_) input_->skillActive(usesStack && current != 0);
}

void uiLayer::updateSkillPoint(int perStack, int points) { skillStack_->updateSkillPoint(perStack, points); }

void uiLayer::pickupSubWeapon(const std::shared_ptr<zald::SubWeapon>& subWeapon, bool withEffect) {
  if (subWeapon) subWeapons_->add(subWeapon->getItemInfo(), subWeapon->getQuantity(), withEffect);
  // A null adds no slot but still switches the button off.
  if (input_) input_->subweaponActive(subWeapon != nullptr);
}

void uiLayer::dropFirstSubWeapon() {
  subWeapons_->removeFirst();
  // The button stays active as long as another sub-weapon has moved up.
  if (input_) input_->subweaponActive(!subWeapons_->isEmpty());
}

void uiLayer::updateFirstSubWeaponQuantity(int quantity) { subWeapons_->updateFirst(quantity); }

void uiLayer::updateLastSubWeaponQuantity(int quantity) { subWeapons_->updateLast(quantity); }

// Needs the icon that `pickupWeapon` makes, so that has to be called first. `from` is in the
// coordinates of the play HUD, the icon's parent.
void uiLayer::addPickupWeaponEffect(Vec2 from) {
  if (!weaponIcon_) return;
  weaponIcon_->setPosition(from);
  weaponIcon_->send(Message::TRIGGER, from);
}

void uiLayer::addPickupItemEffect(int itemIdx, Vec2 from) {
  namespace Item = common::ItemIdx;
  // The effect is a child of the HUD itself, while its target was measured within `playHud_`. The
  // two agree because `playHud_` is left at the origin.
  const auto fly = [&](EffectId effect, const Readout& to) {
    addChild(zald::Effect::create(from, effect, nullptr, to.flyTarget), kFlyingPickupDepth);
  };
  switch (itemIdx) {
    case Item::kCoin: return fly(EffectId::kFlyingCoin, money_);
    case Item::kCoins: return fly(EffectId::kFlyingCoins, money_);
    case Item::kHoard: return fly(EffectId::kFlyingHoard, money_);
    case Item::kGem: return fly(EffectId::kFlyingGem, gems_);
    case Item::kFinalGem: return fly(EffectId::kFlyingGreatGem, gems_);
    case Item::kKey: return fly(EffectId::kFlyingKey, keys_);
    // Upgrade, bonus and gamble differ in their picture but fly to the same row.
    case Item::kAttackUpgrade: return fly(EffectId::kFlyingAttackForGood, attack_);
    case Item::kAttackBonus: return fly(EffectId::kFlyingAttackUp, attack_);
    case Item::kAttackGamble: return fly(EffectId::kFlyingAttackDown, attack_);
    case Item::kAttackSpeedBonus: return fly(EffectId::kFlyingHasteUp, attackSpeed_);
    case Item::kAttackSpeedGamble: return fly(EffectId::kFlyingHasteDown, attackSpeed_);
    case Item::kMoveSpeedBonus: return fly(EffectId::kFlyingSpeedUp, moveSpeed_);
    case Item::kMoveSpeedGamble: return fly(EffectId::kFlyingSpeedDown, moveSpeed_);
    // Other items add no effect.
    default: return;
  }
}

void uiLayer::uiEffect(int kind) {
  // The thunder flash takes a lower depth than the rest, hence the second parameter.
  const auto cover = [this](EffectId effect, Depth depth) {
    addChild(zald::Effect::create({}, effect), depth);
  };
  switch (kind) {
    case ScreenEffect::kWhiteBlink: return cover(EffectId::kWhiteBlink, kVeilDepth);
    case ScreenEffect::kWhiteOut: return cover(EffectId::kWhiteOut, kVeilDepth);
    case ScreenEffect::kThunderFlash: return cover(EffectId::kThunderFlash, kThunderDepth);
    case ScreenEffect::kFadeFromBlack: return cover(EffectId::kFadeFromBlack, kVeilDepth);
    case ScreenEffect::kFadeToBlack: return cover(EffectId::kFadeToBlack, kVeilDepth);
    default: return;
  }
}

void uiLayer::startFirstZoneAlert(int number) { banner_->start(number); }

bool uiLayer::isKeyPressed(KeyCode key) const { return input_ && input_->isKeyPressed(key); }
// Without an input layer this is false as well, so it is not the opposite of `isKeyPressed`.
bool uiLayer::isKeyReleased(KeyCode key) const { return input_ && input_->isKeyReleased(key); }
bool uiLayer::AttackKeyPressed() const { return input_ && input_->AttackKeyPressed(); }
bool uiLayer::SubWeaponKeyPressed() const { return input_ && input_->SubWeaponKeyPressed(); }
bool uiLayer::SkillKeyPressed() const { return input_ && input_->SkillKeyPressed(); }
// Without an input layer the direction is zero, as if nothing were held.
Vec2 uiLayer::getInputDir() const { return input_ ? input_->getInputDir() : Vec2{}; }

void uiLayer::selectController(int layout) {
  if (input_) input_->selectController(layout);
}
