#pragma once

// What a gameplay node is. Contact handlers and damage rules branch on it.
namespace gameNodeTag {

enum : int {
  NONE = 0,  // A flag door once it has applied its state.
  PLAYER = 1,
  ACTOR = 2,  // Enemies and NPCs.
  OBJECT = 3,
  TREASURE_BOX = 4,
  EFFECT = 5,
  PLAYER_WEAPON_BULLET = 6,
  PLAYER_BULLET = 7,  // Sub-weapons and bombs.
  ENEMY_BULLET = 8,
  SENSOR = 9,
  ITEM = 10,
  AMOUNT_LABEL = 11,
  GATE = 12,
  WARP = 13,
  DOOR_ZONE_CLEAR = 14,
  DOOR_KEY = 15,
  DOOR_ONLY_CLOSE = 16,
  DOOR_EVENT_OPEN = 17,
  DOOR_EVENT_CLOSE = 18,
  DOOR_GAME_FLAG = 19,
  DOOR_REGION_FLAG = 21,
  TRIGGER = 22,
  SPAWNER = 23,
  TILE_MAP = 24,
  ZONE = 25,
};

}  // namespace gameNodeTag
