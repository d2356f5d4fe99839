#pragma once

#include <map>
#include <memory>

#include "framework/json.h"

namespace common {

// The rows of one data file by "idx". A record names its file (`kPath`) and reads itself (`create`).
template <class Record>
class Table {
 public:
  using Pointer = std::shared_ptr<const Record>;

  // Reads the file unless the table already has rows. Of two rows with one "idx" the first stays.
  static bool load() {
    if (!records_.empty()) return true;
    const Json rows = Json::loadArray(Record::kPath);
    for (const Json& row : rows) {
      if (row.isObject()) records_.emplace(row["idx"].asInt(), std::make_shared<Record>(Record::create(row)));
    }
    return rows.isArray();
  }

  static void clear() { records_.clear(); }

  // Null when there is no such row.
  static Pointer get(int idx) {
    const auto found = records_.find(idx);
    return found != records_.end() ? found->second : nullptr;
  }

  static const std::map<int, Pointer>& all() { return records_; }

 private:
  static inline std::map<int, Pointer> records_;
};

// A table that answers with an all-zero record where a row is missing.
template <class Record>
class StatTable : public Table<Record> {
 public:
  static std::shared_ptr<const Record> get(int idx) {
    const auto record = Table<Record>::get(idx);
    return record ? record : get_Empty();
  }

  static const std::shared_ptr<const Record>& get_Empty() {
    static const auto kEmpty = std::make_shared<const Record>();
    return kEmpty;
  }
};

}  // namespace common
