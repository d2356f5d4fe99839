/*
 * Builds a room full of enemies and shots and keeps it equally busy, tick after tick. The
 * constructor writes the region, loads it, wakes the enemies and runs 600 ticks before it returns.
 * From then on each step is prepareTick(), which moves the hero and counts the missing bullets,
 * followed by tick(), which fires that many and advances the game.
 */
#include "support/busy_room.h"

#include <algorithm>
#include <numbers>

#include "enemies/enemy.h"
#include "level/room_map.h"
#include "level/transition_scenes.h"
#include "player/bullets/bullet.h"
#include "support/played_game.h"
#include "support/test_input.h"

namespace test {
namespace {

constexpr int kMotherGolem = 304;
// Two golems, two eyes, two flies, a guard, a slime, a bulb, a zombie, a spider and three soldiers.
constexpr int kEnemyKinds[] = {300, 303, 1201, 1203, 601, 602, 200, 402, 701, 901, 1001, 101, 103, 105};
constexpr int kShotKinds[] = {Projectile::kSlowShot, Projectile::kFastShot, Projectile::kSlowSaw,
                              Projectile::kFastBolt};
constexpr KeyCode kRound[] = {KeyCode::kRight, KeyCode::kUp, KeyCode::kLeft, KeyCode::kDown};
constexpr int kTicksPerSide = 50;
constexpr int kTicksPerSwing = 20;
constexpr int kTicksOfIntro = 120;
constexpr int kTicksToFullSwing = 600;

constexpr Vec2 kMiddle{320, 240};
// The shots start on an oval just inside the walls, and the enemies on a smaller one.
constexpr Size kOval{300, 220};

// One turn is the whole oval. Half a turn at scale 0.75 lands 225 points to the left of the
// middle, at (95, 240).
Vec2 onOval(float turns, float scale) {
  const Vec2 direction = Vec2{scale, 0}.rotated(turns * 2 * std::numbers::pi_v<float>);
  return kMiddle + Vec2{direction.x * kOval.width, direction.y * kOval.height};
}

std::string writeRegion(TestFiles& files, const Crowd& crowd) {
  Arena room{.objects = {placed(PlacedType::kEnemy, kMotherGolem, kMiddle + Vec2{0, 90})}};
  for (int i = 0; i < crowd.enemies; ++i) {
    // The kinds repeat in order once the crowd outnumbers the list.
    room.objects.push_back(placed(PlacedType::kEnemy, kEnemyKinds[i % std::size(kEnemyKinds)],
                                  onOval(static_cast<float>(i) / crowd.enemies, 0.75f)));
  }
  std::vector<Arena> rooms;
  // One room more than crowd.otherRooms, all with the same contents, laid out six to a row: number
  // 7 gets the coordinates (11, 11).
  for (int i = 0; i <= crowd.otherRooms; ++i) rooms.emplace_back(room).coords = {10 + i % 6, 10 + i / 6};

  const std::string path = writeArena(files, rooms, R"("monterHPRate": {"min": 1e6, "max": 1e6},)");
  // A real window cannot decode the arena's own picture.
  files.assets["arena/tiles.png"] = files.readAsset("textures/title.png");
  return path;
}

int countBullets() {
  return std::ranges::count_if(PlayedGame::tagged(gameNodeTag::ENEMY_BULLET), [](const zaldNode* node) {
    // Without those through which enemies hurt by touch.
    return static_cast<const Bullet*>(node)->getView() != nullptr;
  });
}

}  // namespace

BusyRoom::BusyRoom(TestFiles& files, const Crowd& crowd) : crowd_(crowd) {
  director().replaceScene(zald::gameoverLoadingScene::create(writeRegion(files, crowd)));
  for (int i = 0; i < kTicksOfIntro; ++i) director().tick(kTick);
  // A region that is not running after the intro would leave the calls below without a room to
  // work on.
  if (!Region::running()) throw std::runtime_error("the busy room cannot be built");

  // In place of a floor.
  PlayedGame::zone().getTileMap().getLayer("grid")->setVisible(true);
  PlayedGame::hero().damagedSleepOn();
  for (zaldNode* enemy : PlayedGame::tagged(gameNodeTag::ACTOR))
    enemy->send(Message::TARGET_FOUND, Play::getPlayerNode());
  for (int i = 0; i < kTicksToFullSwing; ++i) {
    prepareTick();
    tick();
  }
}

void BusyRoom::prepareTick() {
  // Every 50 ticks he turns to the next side, so a round takes 200. All four arrows are let go
  // first, so that only one is down.
  if (ticks_ % kTicksPerSide == 0) {
    for (const KeyCode key : kRound) release(key);
    press(kRound[ticks_ / kTicksPerSide % std::size(kRound)]);
  }
  // Down for one tick in 20, so each swing is a fresh press.
  ticks_ % kTicksPerSwing == 0 ? press(KeyCode::kSpace) : release(KeyCode::kSpace);
  ++ticks_;
  // Negative when there are more bullets than asked for, and then tick() fires none.
  missingBullets_ = crowd_.bullets - countBullets();
}

void BusyRoom::tick() {
  // The number stays as it is until the next prepareTick(), so a second tick without one would
  // fire as many again.
  for (int i = 0; i < missingBullets_; ++i) fireFromTheWalls();
  director().tick(kTick);
}

void BusyRoom::fireFromTheWalls() {
  std::uniform_real_distribution<float> turns;
  const Vec2 from = onOval(turns(random_), 1);
  // The aim lies on a smaller oval than the start, so the direction is never zero.
  const Vec2 to = onOval(turns(random_), 0.7f);
  Bullet::fire({.projectile = kShotKinds[random_() % std::size(kShotKinds)],
                .position = PlayedGame::inWorld(from),
                .direction = to - from});
}

}  // namespace test
