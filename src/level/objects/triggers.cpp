/*
 * Runs the things that act when the hero steps on them. A waiting state listens for the touch, a
 * firing state does the work, and actOnce joins the two. Triggers remember their use by a region
 * or zone flag filed under the object's name, while a shop spot goes by the very progress flag it
 * sells. The shop's two states share one Ware, which holds the price and the nodes on show. The
 * flag viewer has no touch to wait for and just displays a flag.
 */
#include "level/objects/triggers.h"

#include <algorithm>

#include "framework/effect.h"
#include "framework/fonts.h"
#include "framework/game_object_manager.h"
#include "framework/sound.h"
#include "framework/utilities.h"
#include "level/objects/act_once.h"
#include "level/objects/flags.h"
#include "level/play_layer.h"
#include "platform/label.h"
#include "player/hud/weapon_icon.h"
#include "player/items/inventory.h"
#include "save/game_flags.h"
#include "tables/item_info.h"

namespace AI {
namespace {

namespace ani = zald::ani;
using zald::GameFlags;
using zald::Inventory;

// Waits for the hero's step, unless the trigger was used on an earlier visit.
class WaitState : public FSM::StateOf<zald::Object> {
 public:
  void onEnter() override {
    touched_ = false;
    done_ = wasUsed();
    owner().setActiveB2Body(!done_);
    owner().runAniOnce(done_ ? ani::kDie : ani::kSleep);
    // The touch is noted here and acted on in update, because Box2D allows no body to be switched
    // off during a contact callback, and the firing state does just that.
    if (!done_) owner().setContactBeginCallback([this](Node*) { touched_ = touched_ || acceptsHero(); });
  }

  void update(float dt) override {
    if (done_) return onTransition(WaitExit::kActedBefore);
    if (touched_) return onTransition(WaitExit::kAct);
    State::update(dt);
  }

  void onExit() override {
    State::onExit();
    // The callback holds a pointer to this state; clearing it keeps a later contact from reaching
    // a state that is no longer running.
    owner().setContactBeginCallback({});
  }

 private:
  virtual bool wasUsed() const = 0;
  virtual bool acceptsHero() const { return true; }

  bool touched_ = false;
  bool done_ = false;
};

struct FireState : FSM::StateOf<zald::Object> {
  void onEnter() override {
    owner().runAniOnce(ani::kWakeup);
    owner().setActiveB2Body(false);
    playFX(Sound::fx_Impact);
  }
};

template <FlagScope kScope>
class FlagWaitState : public WaitState {
  // The name is the key, so triggers of one name in the same scope count as used together.
  bool wasUsed() const override { return isFlagRaised(kScope, owner().getName()); }
};

}  // namespace

namespace RegionTrigger {

using WaitState = FlagWaitState<FlagScope::kRegion>;

struct SetupGlobalFlagState : FireState {
  void onEnter() override {
    FireState::onEnter();
    raiseFlag(FlagScope::kRegion, owner().getName());
  }
};

}  // namespace RegionTrigger

namespace ZoneTrigger {

using WaitState = FlagWaitState<FlagScope::kZone>;

class sendEventToTargetName : public FireState {
 public:
  explicit sendEventToTargetName(Json targets) : targets_(std::move(targets)) {}

  void onEnter() override {
    FireState::onEnter();
    raiseFlag(FlagScope::kZone, owner().getName());
    // The exchange empties the list, so a second entry would send nothing. Names that match no
    // node are skipped.
    for (const Json& name : std::exchange(targets_, {})) {
      if (zaldNode* target = PlayLayer::named(name.asString())) target->send(Message::TRIGGER);
    }
  }

 private:
  Json targets_;
};

}  // namespace ZoneTrigger

namespace RegionTrigger {

struct WaitState_forGlobalFlagViewer : FSM::StateOf<zald::Object> {
  void onEnter() override {
    owner().runAniOnce(isFlagRaised(FlagScope::kRegion, owner().getName()) ? ani::kWakeup : ani::kSleep);
  }
};

}  // namespace RegionTrigger

namespace GameFlagTrigger {

// What a shop spot sells, and how it is shown: a silhouette over its price, or in colour and afloat once
// sold.
class Ware {
 public:
  static constexpr float kSoldLift = 6;

  explicit Ware(const Properties& properties) {
    const Json flag = Json::parse(properties.getText("data"));
    const Json item = Json::parse(properties.getText("item"));
    flagType_ = flag["flagType"].asEnum<GameFlags::eProgressType>();
    flagIdx_ = flag["flagIdx"].asInt();
    itemIdx_ = item["idx"].asInt();
    price_ = item["price"].asInt();
  }

  bool isSold() const { return GameFlags::get(flagType_, flagIdx_); }
  bool isAffordable() const { return Inventory::getGemAmount() >= price_; }

  void display(Vec2 spot) {
    // Entering the waiting state again calls this again; without the guard, icons and price labels
    // would pile up.
    if (std::exchange(displayed_, true)) return;
    addIcon(spot);
    addPriceLabel(spot);
    showSold(isSold());
    lift(isSold() ? kSoldLift : 0);
  }

  bool sell() {
    // Payment comes first: if the gems cannot be spent, the flag stays as it was and nothing on
    // show changes.
    if (!Inventory::spendGem(price_)) return false;
    GameFlags::set(flagType_, flagIdx_, true);
    showSold(true);
    return true;
  }

  void lift(float height) {
    // Half the picture's height is added to the lift: with a height of 20, a lift of 6 puts the
    // view at 16.
    if (icon_) icon_->setViewPositionY(icon_->getViewSize().height / 2 + height);
  }

 private:
  enum Depth { kShadowDepth = 0, kPictureDepth = 10, kMarkDepth = 11 };

  void addIcon(Vec2 spot) {
    constexpr Vec2 kMarkPosition{0, 14};
    constexpr float kShadowShare = 0.8f;

    const auto item = common::itemInfoTable::get(itemIdx_);
    icon_ = item ? zald::UI::weaponIcon::create(item) : nullptr;
    // Without an icon the mark and the shadow are skipped too. The price is still shown and the
    // ware can still be sold, since lift and showSold test for missing nodes.
    if (!icon_) return;
    icon_->getView()->setZOrder(kPictureDepth);
    icon_->setPosition(spot);
    Play::addChildToPlayZone(icon_);

    mark_ = zald::Effect::create(kMarkPosition, EffectId::kUnknownWare);
    icon_->addChild(mark_, kMarkDepth);

    if (Sprite* shadow = Sprite::createFromFrame("moneyShadow.png")) {
      const float wanted = icon_->getViewSize().width * kShadowShare;
      const float width = shadow->getContentSize().width;
      // Fits the shadow to 0.8 of the icon's width: an icon 20 wide wants 16, so a shadow 32 wide
      // is scaled by 0.5. The test also avoids a division by zero.
      if (wanted > 0 && width > 0) shadow->setScaleX(wanted / width);
      icon_->addChild(shadow, kShadowDepth);
    }
  }

  void addPriceLabel(Vec2 spot) {
    constexpr char kGemSign[] = "A";
    constexpr Vec2 kBelow{0, -16};

    priceLabel_ = Label::create(Fonts::kPrice, kGemSign + std::to_string(price_));
    if (!priceLabel_) return;
    priceLabel_->setName(common::NameGenerator::make("O"));
    priceLabel_->setPixelSharp();
    priceLabel_->enableShadow(kBlack, {1, -1});
    priceLabel_->setAnchorPoint({0.5f, 0});
    priceLabel_->setPosition(spot + kBelow);
    Play::addChildToPlayZone(priceLabel_);
  }

  void showSold(bool sold) {
    if (icon_) icon_->getView()->setColor(sold ? kWhite : kBlack);
    if (mark_) mark_->setVisible(!sold);
    if (priceLabel_) priceLabel_->setVisible(!sold);
  }

  GameFlags::eProgressType flagType_;
  int flagIdx_;
  int itemIdx_;
  int price_;
  bool displayed_ = false;
  RefPtr<zald::UI::weaponIcon> icon_;
  RefPtr<Node> mark_;
  RefPtr<Label> priceLabel_;
};

class GameShop_WaitState : public WaitState {
 public:
  explicit GameShop_WaitState(const Properties& properties) : ware(properties) {}

  void onEnter() override {
    ware.display(owner().getPosition());
    WaitState::onEnter();
  }

  // Public because the firing state works on this same object through a reference. The waiting
  // state must therefore be built first and outlive the other.
  Ware ware;

 private:
  bool wasUsed() const override { return ware.isSold(); }
  // With too few gems the touch counts for nothing; the hero has to step on the spot anew once he
  // has enough.
  bool acceptsHero() const override { return ware.isAffordable(); }
};

class GameShop_SetupGameFlagState : public FireState {
 public:
  explicit GameShop_SetupGameFlagState(Ware& ware) : ware_(ware) {}

  void onEnter() override {
    // A second entry must neither charge again nor replay the effects.
    if (std::exchange(entered_, true)) return;
    FireState::onEnter();
    sold_ = ware_.sell();
  }

  void update(float dt) override {
    constexpr float kRiseSpeed = 6;
    if (!sold_) return;
    // Rising 6 a second from 0, the icon reaches kSoldLift after one second, and min holds it
    // there.
    height_ = std::min(height_ + dt * kRiseSpeed, Ware::kSoldLift);
    ware_.lift(height_);
  }

  void onExit() override {
    State::onExit();
    // Leaving before the rise is over sets the full height, the same that display gives a ware
    // sold earlier.
    if (sold_) ware_.lift(Ware::kSoldLift);
  }

 private:
  Ware& ware_;
  bool entered_ = false;
  bool sold_ = false;
  float height_ = 0;
};

}  // namespace GameFlagTrigger

namespace TriggerEngine {

FSM::EnginePtr createRegionTrigger_SetupGlobalFlag(zald::Object& trigger) {
  auto* fire = new RegionTrigger::SetupGlobalFlagState;
  // A time of 0 lets the state go as soon as it has fired, as raising the flag is all it does.
  fire->addTimerTransition(FSM::kLeave, 0);
  return actOnce(trigger, new RegionTrigger::WaitState, fire);
}

FSM::EnginePtr createZoneTrigger_SendEventToTargetName(zald::Object& trigger, const Properties& properties) {
  return actOnce(trigger, new ZoneTrigger::WaitState,
                 new ZoneTrigger::sendEventToTargetName(Json::parse(properties.getText("data"))));
}

FSM::EnginePtr create_gameShopTrigger(zald::Object& spot, const Properties& properties) {
  auto* wait = new GameFlagTrigger::GameShop_WaitState(properties);
  return actOnce(spot, wait, new GameFlagTrigger::GameShop_SetupGameFlagState(wait->ware));
}

FSM::EnginePtr create_globalFlagViewer(zald::Object& viewer) {
  auto engine = std::make_unique<FSM::Engine>(&viewer);
  engine->root().addState(new RegionTrigger::WaitState_forGlobalFlagViewer, true);
  return engine;
}

}  // namespace TriggerEngine
}  // namespace AI
