#include "player/hero/player_node.h"

#include <algorithm>

#include "framework/game_object_manager.h"
#include "framework/sound.h"
#include "platform/director.h"
#include "player/hero/controller.h"
#include "player/hero/damaged_reaction.h"
#include "player/hero/hero_state.h"
#include "player/items/inventory.h"
#include "player/items/item.h"
#include "player/items/weapon.h"

using zald::Inventory;

namespace {

constexpr char kPickupTimer[] = "updatePickupItem";
constexpr float kPickupInterval = 0.1f;

// Each point of attack speed takes a share off the weapon's time and, up to a limit, a fixed amount.
float attackInterval(const zald::Weapon* weapon, int atkSpd) {
  constexpr float kUnarmed = 1.5f;
  constexpr float kSharePerPoint = 0.0153f;
  constexpr float kSecondsPerPoint = 0.0225f;
  constexpr float kMostSecondsOff = 0.225f;
  constexpr float kShortest = 0.1f;
  if (!weapon) return kUnarmed;

  const float base = weapon->getStat().spd;
  const float secondsOff = std::min(atkSpd * kSecondsPerPoint, kMostSecondsOff);
  return std::max(base - base * (atkSpd * kSharePerPoint) - secondsOff, kShortest);
}

bool payFor(zald::Item& item) {
  const int cost = item.getCost();
  if (cost <= 0) return true;
  switch (item.getCurrency()) {
    case zald::Item::Currency::kMoney:
      if (!Inventory::spendMoney(cost)) return false;
      break;
    case zald::Item::Currency::kGems:
      if (!Inventory::spendGem(cost)) return false;
      break;
    default: return true;
  }
  item.billing();
  return true;
}

}  // namespace

playerNode* playerNode::create() {
  const auto info = common::monsterInfoTable::get(common::monsterInfo::kHeroIdx);
  // The table answers a missing row with its all-zero record, which would make a hero of straw.
  const auto baseStats = common::veskStatInfoTable::get(common::veskStatInfo::kHeroIdx);
  if (!info || !baseStats || baseStats == common::veskStatInfoTable::get_Empty()) return nullptr;
  auto* hero = makeNode<playerNode>(info, baseStats);
  if (!hero->init(false)) return nullptr;

  hero->setPosition(director().getVisibleSize().center());
  hero->setTag(gameNodeTag::PLAYER);
  hero->initPhysics(Filters::kHeroBody, Filters::kHeroPickup);
  hero->addEngine(AI::Player::ControllerB::create(hero));
  hero->addEngine(AI::Player::DamagedReaction::create(hero));
  hero->updateAtk();
  hero->updateAtkSpd();
  hero->updateSpd();
  hero->updateAcc();
  hero->markPivot(info->hitRect.origin);

  Play::setPC(hero);
  return hero;
}

playerNode::playerNode(std::shared_ptr<const common::monsterInfo> info,
                       std::shared_ptr<const common::veskStatInfo> baseStats)
    : Actor(std::move(info)), baseStats_(std::move(baseStats)) {}

void playerNode::updateAtk() { atk = std::max(baseStats_->atk + Inventory::getAdditionalAtk(), 1); }

void playerNode::updateAtkSpd() {
  // Each frame of a swing takes a third of the interval, so that the three frames of a swing fill it.
  constexpr float kShareOfFrame = 0.3333334f;
  atkSpdStat_ = baseStats_->atkSpd + Inventory::getInstantAtkSpd();
  const float frameDelay = attackInterval(Inventory::getWeapon().get(), atkSpdStat_) * kShareOfFrame;
  const auto& animations = getInfo().animation.animations;
  const auto [front, side, back] = AI::Player::kAttackAnimations;
  for (const zald::ani::eIdx swing : {front, side, back}) {
    const auto found = animations.find(swing);
    if (found != animations.end())
      setAniDelay(swing, frameDelay * static_cast<float>(found->second->frames.size()));
  }
}

void playerNode::updateSpd() {
  constexpr float kBaseSpeed = 81;
  constexpr float kSpeedPerPoint = 1.63f;
  moveSpdStat_ = std::max(baseStats_->spd + Inventory::getInstantMoveSpd(), 1);
  moveSpeed = moveSpdStat_ * kSpeedPerPoint + kBaseSpeed;
}

void playerNode::updateAcc() {
  constexpr float kLeastAcceleration = 50;
  acceleration = std::max(baseStats_->acc, kLeastAcceleration);
}

unsigned playerNode::getAtk() const {
  const auto& weapon = Inventory::getWeapon();
  return atk + (weapon ? weapon->getStat().atk : 0);
}

void playerNode::onEnter() {
  killed_ = killed_ && Inventory::getHp() <= 0;
  Actor::onEnter();
  // Struck down in a gate, he dies on its other side.
  if (killed_) send(Message::PLAYER_DEAD);
  // What he touched on his way out of the last room is still his.
  if (!pickupQueue_.empty()) schedulePickups();
}

void playerNode::setB2Position(Vec2 position) {
  setPosition(position);
  Actor::setB2Position(position);
}

void playerNode::onDamage(zaldB2Node* attacker) {
  if (damagedSleep_ || killed_) return;
  playFX(Sound::fx_PcDamaged_01);

  // His own bombs and the room's furniture cost half a heart, however strong they are.
  const int tag = attacker->getTag();
  const bool isAccident = tag == gameNodeTag::PLAYER_BULLET || tag == gameNodeTag::OBJECT;
  Inventory::hpDamaged(isAccident ? 1 : static_cast<int>(attacker->getAtk()));

  if (Inventory::getHp() <= 0) {
    killed_ = true;
    return send(Message::PLAYER_DEAD);
  }
  zaldB2Node* shooter = attacker->getAttacker();
  send(Message::DAMAGED, shooter ? shooter : attacker);
}

void playerNode::contactBegin(Node* other) {
  if (killed_ || !other) return;
  switch (other->getTag()) {
    case gameNodeTag::ITEM: return touchItem(static_cast<zald::Item&>(*other));
    case gameNodeTag::DOOR_KEY: return static_cast<zaldNode&>(*other).send(Message::USE_KEY);
    default: return;
  }
}

void playerNode::touchItem(zald::Item& item) {
  // An item that he has touched is hidden, but keeps its body until its turn in the queue comes.
  if (!item.isPickupActive() || !item.isVisible() || !payFor(item)) return;
  item.setVisible(false);
  pickupQueue_.emplace_back(&item);
  schedulePickups();
}

void playerNode::schedulePickups() {
  schedule(kPickupTimer, kPickupInterval, [this](float) { updatePickupItem(); });
}

// One at a time, so that the player hears and sees each of a heap of coins.
void playerNode::updatePickupItem() {
  if (pickupQueue_.empty()) return unschedule(kPickupTimer);
  const RefPtr<zald::Item> item = std::move(pickupQueue_.front());
  pickupQueue_.pop_front();
  Inventory::pickUp(item);
}
