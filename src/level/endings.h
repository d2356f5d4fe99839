#pragma once

#include "level/region_file.h"
#include "save/difficulty.h"

// Where and how a run ended.
struct RunEnd {
  int regionIdx = 0;
  ZoneCoords zone;
  bool heroAlive = false;
  zald::Difficulty difficulty = zald::DIFFICULTY_EASY;
};

struct Ending {
  const char* worldFile;
  bool clearsRegion = false;  // The run is saved as the result of the region it ended in.
  bool isPlayed = false;      // The hero goes on as he is.
};

// Nothing when the run simply leads back to the lobby.
std::optional<Ending> findEnding(const RunEnd& end);
