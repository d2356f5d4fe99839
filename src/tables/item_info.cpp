/*
 * Turns a row of the item table into a record and answers whether the item may drop at present.
 * create() fixes the condition at load time, while isDropEnable() compares it with the live
 * progress flags on each call, so its answer can change during play.
 */
#include "tables/item_info.h"

namespace common {
namespace {

using zald::GameFlags;

std::bitset<32> readDropCategories(const Json& list) {
  std::bitset<32> categories;
  for (const int category : list.asInts()) {
    // bitset::set throws for a position past the last bit, so the range is tested first: 26 is
    // kept, while 32 or -1 is silently dropped.
    if (category >= 0 && category < static_cast<int>(categories.size())) categories.set(category);
  }
  return categories;
}

// Any document but null is a condition; one that is no object has none of the members, so it reads as 0.
itemInfo::DropCondition readDropCondition(const Json& condition) {
  if (condition.isNull()) return {};
  return {
      .type = condition["type"].asEnum<GameFlags::eProgressType>(),
      .flag = condition["flag"].asInt(),
      .value = condition["value"].asBool(),
  };
}

}  // namespace

itemInfo itemInfo::create(const Json& row) {
  return {
      .idx = row["idx"].asInt(),
      .type = row["type"].asEnum<TYPE>(),
      .dropCategories = readDropCategories(row["dropCategory"].embedded()),
      .dropCondition = readDropCondition(row["dropCondition"].embedded()),
      .bodyRect = readArea(row["bodyArea"].embedded()),
      .animation = zald::animationControllerInfo::load(row["rsc"].embedded()),
      .data = row["data"].embedded(),
  };
}

bool itemInfo::isDropEnable() const {
  // Without a condition the flag number is -1 by default; testing the type first keeps it from
  // reaching GameFlags::get().
  return dropCondition.type == GameFlags::eProgressType::kNoCondition ||
         GameFlags::get(dropCondition.type, dropCondition.flag) == dropCondition.value;
}

}  // namespace common
