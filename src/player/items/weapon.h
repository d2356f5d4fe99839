#pragma once

#include <memory>

#include "platform/geometry.h"

class Node;
namespace common {
struct itemInfo;
}

namespace zald {

// The hero's weapon: turns his attacks into bullets, and keeps the skill stack that the HUD shows.
class Weapon {
 public:
  using ItemInfo = std::shared_ptr<const common::itemInfo>;

  enum class SkillUseType {
    kNone = 0,
    kRandom = 1,     // Now and then the skill takes an attack's place.
    kKey = 2,        // The skill key spends a stack.
    kAutomatic = 3,  // An attack spends a stack and brings the skill with it.
    kFree = 4,       // The skill costs nothing.
  };
  enum class SkillPointRegenType { kNone = 0, kPerHit = 1, kPerFire = 2, kPerTime = 3 };

  struct Stat {
    void init();
    void update(float dt);
    void beginCool() { coolLeft = cool; }
    bool atkReinforce();

    ItemInfo item;
    int reinforceLevel = 0;
    unsigned atk = 0;
    float spd = 0;   // Seconds between attacks, before the hero's own speed.
    float cool = 1;  // Seconds between skills.
    float coolLeft = 0;
  };

  // Empty without a record.
  static std::shared_ptr<Weapon> create(ItemInfo item, int reinforceLevel);
  Weapon(ItemInfo item, int reinforceLevel);

  // Angles are degrees clockwise from up.
  void generateBullet(Node* shooter, Vec2 position, float angleDeg);
  void generateSkillBullet(Node* shooter, Vec2 position, float angleDeg);
  void update(float dt);

  void recoverySkillPoint(unsigned points);
  void skillPointRegenerateWithHit() { regenerate(SkillPointRegenType::kPerHit); }
  void skillPointRegenerateWithFire() { regenerate(SkillPointRegenType::kPerFire); }
  // False at the highest level.
  bool atkReinforce() { return stat_.atkReinforce(); }

  const ItemInfo& getItemInfo() const { return stat_.item; }
  const Stat& getStat() const { return stat_; }
  SkillUseType getSkillUseType() const { return skillUseType_; }
  int getMaxSkillStack() const { return maxSkillStack_; }
  int getSkillStack() const { return skillStack_; }
  int getSkillPointPerStack() const { return skillPointPerStack_; }
  int getSkillPoint() const { return skillPoint_; }
  bool isSkillReady() const { return skillStack_ > 0 && stat_.coolLeft <= 0; }

 private:
  static constexpr int kMostShotsBetweenSkills = 6;

  bool rollRandomSkill();
  bool spendSkillStack();
  void regenerate(SkillPointRegenType cause);
  void fire(const char* projectileKey, Node* shooter, Vec2 position, float angleDeg) const;
  void showSkillStack() const;
  void showSkillPoint() const;

  Stat stat_;
  SkillUseType skillUseType_{};
  SkillPointRegenType skillPointRegenType_{};
  int maxSkillStack_ = 0;
  int skillStack_ = 0;
  int skillPointPerStack_ = 0;
  int skillPoint_ = 0;
  float regenTimer_ = 0;
  // A new weapon shows off its random skill with its first attack.
  int shotsSinceSkill_ = kMostShotsBetweenSkills;
};

}  // namespace zald
