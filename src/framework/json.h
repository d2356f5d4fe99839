#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/geometry.h"

// A read-only JSON value that keeps its document alive. Nothing it is asked can fail: what is absent is
// null, and a value of the wrong type reads as if it were absent. `row["anchor"]["x"].asFloat()` is safe
// on any row.
class Json {
 public:
  class Iterator;

  Json() = default;

  // Null when the text does not parse.
  static Json parse(std::string_view text);
  // Null when the file is missing, broken or has another kind of root; the log then names it, once.
  static Json loadObject(const std::string& assetPath);
  static Json loadArray(const std::string& assetPath);
  static Json loadSavedObject(const std::string& saveName);

  Json operator[](std::string_view key) const;
  Json operator[](int index) const;
  bool has(std::string_view key) const { return (*this)[key].value_ != nullptr; }

  // The document that this string holds as text, which is how table rows and map properties nest.
  Json embedded() const;

  bool isNull() const;
  bool isObject() const;
  bool isArray() const;

  std::optional<int> tryInt() const;
  std::optional<double> tryDouble() const;
  std::optional<float> tryFloat() const;
  std::optional<std::string> tryString() const;

  int asInt(int fallback = 0) const { return tryInt().value_or(fallback); }
  double asDouble(double fallback = 0) const { return tryDouble().value_or(fallback); }
  float asFloat(float fallback = 0) const { return tryFloat().value_or(fallback); }
  std::string asString(const std::string& fallback = {}) const { return tryString().value_or(fallback); }
  // Whatever is present but is not `true` is false.
  bool asBool(bool whenAbsent = false) const;
  template <class Enum>
  Enum asEnum() const {
    return static_cast<Enum>(asInt());
  }
  // From {"x": .., "y": ..}.
  Vec2 asVec2() const { return {(*this)["x"].asFloat(), (*this)["y"].asFloat()}; }
  // The integers of an array.
  std::vector<int> asInts() const;

  // Anything but an array is an empty range.
  int size() const;
  bool empty() const { return size() == 0; }
  Iterator begin() const;
  Iterator end() const;

 private:
  explicit Json(std::shared_ptr<const void> value) : value_(std::move(value)) {}

  static Json parseFile(const std::string& name, const std::optional<std::string>& text, bool wantArray);

  std::shared_ptr<const void> value_;
};

class Json::Iterator {
 public:
  Iterator(Json array, int index) : array_(std::move(array)), index_(index) {}

  Json operator*() const { return array_[index_]; }
  Iterator& operator++() {
    ++index_;
    return *this;
  }
  bool operator==(const Iterator& other) const { return index_ == other.index_; }

 private:
  Json array_;
  int index_;
};

inline Json::Iterator Json::begin() const { return {*this, 0}; }
inline Json::Iterator Json::end() const { return {*this, size()}; }

// A compact JSON object of numbers, with its members in the order given.
std::string writeJsonObject(std::initializer_list<std::pair<const char*, std::variant<int, double>>> members);
