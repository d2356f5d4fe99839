/*
 * Builds the items that lie on the floor: a picture and shadow, a sensor box for the pickup, and a
 * caption or price where one is due. The other factories all go through createDefault(), which
 * makes the bare node; a Weapon or SubWeapon is then attached, either freshly rolled or handed
 * over by the caller. A shop's offer is priced last, because the price depends on what is
 * attached. Entering the scene starts the short timer that makes the item ready to be taken.
 */
#include "player/items/item.h"

#include "framework/body_builder.h"
#include "framework/fonts.h"
#include "framework/game_object_manager.h"
#include "framework/random.h"
#include "platform/label.h"
#include "platform/properties.h"
#include "player/items/drop_motion.h"
#include "player/items/price.h"
#include "player/items/sub_weapon.h"
#include "player/items/weapon.h"
#include "tables/item_info.h"

namespace zald {
namespace {

using Type = common::itemInfo::TYPE;

constexpr float kArmingSeconds = 0.1f;
constexpr float kShadowShareOfWidth = 0.8f;
constexpr float kRestitution = 0.7f;
constexpr int kFallsFromSky = 1;  // The record's "dropEffect".
constexpr Color kQuantityColor{255, 255, 0};

// The price font draws these two letters as a coin and a gem.
const char* symbolOf(Item::Currency currency) {
  switch (currency) {
    case Item::Currency::kMoney: return "B";
    case Item::Currency::kGems: return "A";
  }
  return "";
}

}  // namespace

Item* Item::createDefault(int itemIdx, Vec2 position, bool withDropMotion) {
  Item* item = createNode<Item>(common::itemInfoTable::get(itemIdx));
  if (!item) return nullptr;

  item->setPosition(position);
  item->initPhysics(withDropMotion);
  if (withDropMotion) {
    using AI::ItemAI::Drop;
    const bool falls = item->info_->data["dropEffect"].asInt() == kFallsFromSky;
    item->addEngine(falls ? Drop::create_Falling(item) : Drop::create(item));
  }
  return item;
}

Item* Item::create(int itemIdx, Vec2 position, bool withDropMotion) {
  Item* item = createDefault(itemIdx, position, withDropMotion);
  if (!item) return nullptr;

  const auto& info = item->info_;
  if (info->type == Type::WEAPON) {
    // A negative maximum counts as 0, so the range for the random level is never upside down.
    item->setupWeapon(
        Weapon::create(info, common::FreshRandom().nextInt(0, std::max(Play::getReinforceMax(), 0))));
  } else if (info->type == Type::SUB_WEAPON) {
    item->setupSubWeapon(SubWeapon::create(info));
  }
  return item;
}

// The order matters: create() attaches the weapon or stack that the price depends on, paid_ must
// be false before setupCost() or the cost comes out as 0, and the label prints the cost_ just
// worked out.
Item* Item::createForShop(int itemIdx, Vec2 position) {
  Item* item = create(itemIdx, position, false);
  if (!item) return nullptr;

  item->paid_ = false;
  item->setupCost();
  item->addPriceLabel();
  return item;
}

Item* Item::createForMapLoad(Vec2 origin, const Properties& properties) {
  if (!properties.has("idx") || !properties.has("x") || !properties.has("y")) return nullptr;
  return create(properties.getInt("idx"), origin + Vec2{properties.getFloat("x"), properties.getFloat("y")},
                false);
}

// Uses createDefault() and not create(), which would roll a new weapon in place of this one. The
// index is read before the pointer is moved away.
Item* Item::createWithWeaponData(std::shared_ptr<Weapon> weapon, Vec2 position) {
  Item* item = createDefault(weapon->getItemInfo()->idx, position, true);
  if (item) item->setupWeapon(std::move(weapon));
  return item;
}

Item* Item::createWithSubweaponData(std::shared_ptr<SubWeapon> subWeapon, Vec2 position) {
  Item* item = createDefault(subWeapon->getItemInfo()->idx, position, true);
  if (item) item->setupSubWeapon(std::move(subWeapon));
  return item;
}

bool Item::init(std::shared_ptr<const common::itemInfo> info) {
  // The animation has to load before info is moved into info_, and before addShadow(), which
  // measures the picture.
  if (!info || !load(this, info->animation, false)) return false;
  info_ = std::move(info);
  setTag(gameNodeTag::ITEM);
  addShadow();
  return true;
}

void Item::onEnter() {
  runAniRepeat(ani::kIdle);
  zaldB2Node::onEnter();
  scheduleUpdate();
  scheduleOnce("activePickup", kArmingSeconds, [this] { activePickup(); });
}

void Item::pickedUp() {
  setActiveB2Body(false);
  dead();
}

Item::Currency Item::getCurrency() const { return info_->data["currency"].asEnum<Currency>(); }

int Item::calculateCost() const { return paid_ ? 0 : priceOf(*this); }

// The flag comes first: calculateCost() gives 0 only once paid_ is set.
void Item::billing() {
  paid_ = true;
  setupCost();
}

void Item::addShadow() {
  Sprite* shadow = Sprite::createFromFrame("moneyShadow.png");
  if (!shadow) return;

  const float width = getViewContentSize().width;
  const float shadowWidth = shadow->getContentSize().width;
  // A picture 20 wide over a shadow 16 wide gives 20 / 16 * 0.8, a scale of 1. If either width is
  // 0 the scale is left alone, which also avoids a division by zero.
  if (width > 0 && shadowWidth > 0) shadow->setScale(width / shadowWidth * kShadowShareOfWidth);
  addChild(shadow);
  getView()->setZOrder(shadow->getZOrder() + 1);
}

void Item::initPhysics(bool bouncesOffWalls) {
  BodyBuilder body(*this, {.active = isRunning()});
  body.box(info_->bodyRect.origin, info_->bodyRect.size,
           {.filter = Filters::kItemPickup, .sensor = true, .restitution = kRestitution});
  // A sensor reports contacts but does not collide, so an item that is to bounce gets this second,
  // tiny box for its collisions.
  if (bouncesOffWalls) body.box({}, {1, 1}, {.filter = Filters::kItemBody, .restitution = kRestitution});
}

void Item::setupWeapon(std::shared_ptr<Weapon> weapon) {
  weapon_ = std::move(weapon);
  // Level 0 gets no caption; level 2 reads "+2".
  if (const int level = weapon_->getStat().reinforceLevel) addCaption("+" + std::to_string(level), 0, kWhite);
}

void Item::setupSubWeapon(std::shared_ptr<SubWeapon> subWeapon) {
  subWeapon_ = std::move(subWeapon);
  addCaption(std::to_string(subWeapon_->getQuantity()), 1, kQuantityColor);
}

// It stands on the picture, and so hops with it.
void Item::addCaption(const std::string& text, float offsetX, Color color) {
  Label* label = Label::create(Fonts::kCounter, text);
  if (!label) return;

  const Size picture = getViewContentSize();
  label->setPixelSharp();
  label->setColor(color);
  label->setAnchorPoint({0.5f, 0});
  label->setPosition({picture.width / 2 + offsetX, picture.height});
  getView()->addChild(label);
}

void Item::addPriceLabel() {
  Label* label = Label::create(Fonts::kPrice, symbolOf(getCurrency()) + std::to_string(cost_));
  if (!label) return;

  label->setPixelSharp();
  label->enableShadow(kBlack, {1, -1});
  label->setTag(gameNodeTag::AMOUNT_LABEL);
  // Added to the item and not to its picture, so the price does not hop along as a caption does.
  addChild(label, getView()->getZOrder() + 1);
}

}  // namespace zald
