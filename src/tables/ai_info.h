#pragma once

#include "tables/table.h"

namespace common {

// Free data for a behaviour. None of the present behaviours needs any.
struct aiInfo {
  static constexpr const char* kPath = "data/ai.json";
  static aiInfo create(const Json& row) { return {row["idx"].asInt(), row["data"].embedded()}; }

  int idx = 0;
  Json data;
};
using aiInfoTable = Table<aiInfo>;

}  // namespace common
