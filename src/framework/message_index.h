#pragma once

namespace FSM {

// Every message of the game, with the values it carries.
enum class MessageIndex {
  CAMERA_MOVE_TO_POSITION = 10,  // [position, speed]

  HOLD_PLAYER = 100,  // optional bool
  RELEASE_PLAYER = 101,
  PLAYER_DEAD = 102,

  FOLLOW_GUIDE = 200,  // guide chain
  RETURN_TO_CONTROL = 201,
  SURPRISE_GESTURE = 202,
  CLEANUP_GESTURE = 203,
  ATTACK_GESTURE = 204,
  BUFF_GESTURE = 205,
  DEBUFF_GESTURE = 206,

  DAMAGED = 300,  // attacker; map objects add an int
  TRIGGER = 302,  // optional position
  ZONE_CLEAR = 303,
  DIE = 304,           // optional node
  TARGET_FOUND = 305,  // target
  TARGET_LOST = 306,   // target
  WARP_ENTERED = 307,
  MOVE_ZONE = 308,  // [zone x, zone y, gate]

  ENEMY_REMOVED = 1000,
  ENEMY_ADDED = 1001,

  CHANGE_REGION = 10000,      // [region, scene effect, move type]
  MOVE_RESULT_SCENE = 10001,  // the same
  GAME_OVER = 10002,
  EXIT_REGION = 10003,    // optional exit type
  MOVE_TO_LOBBY = 10004,  // [exit type, fade type]
  PAUSE = 10005,          // taken by the driver itself
  RESUME = 10006,         // the same
  START_ZONE_SCRIPT = 10007,
  USE_KEY = 10008,
  CLOSE_DOOR = 10009,

  CAMERA_SHAKE_REPEAT = 20001,
  CAMERA_SHAKE_STOP = 20002,
  CAMERA_SHAKE_ONCE = 20003,  // optional int

  // Between the parts of the segmented boss.
  PARTS_PATH_INFO = 20004,     // path point
  PARTS_REMOVED = 20005,       // the dying segment
  PARTS_SET_FRONT = 20006,     // name, or "-"
  PARTS_SET_BACK = 20007,      // name, or "-"
  PARTS_FIRE_REQUEST = 20008,  // int
  PARTS_RAGE = 20009,          // float
};

}  // namespace FSM

using Message = FSM::MessageIndex;
