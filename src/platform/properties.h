#pragma once

#include <map>
#include <string>
#include <string_view>

// Named values kept as text and read as any type. What is missing, or does not read as the type
// asked for, gives 0, false or "".
class Properties {
 public:
  Properties() = default;
  Properties(std::initializer_list<std::pair<const std::string, std::string>> values) : values_(values) {}

  void set(const std::string& key, std::string text) { values_[key] = std::move(text); }
  bool has(std::string_view key) const { return values_.contains(key); }

  const std::string& getText(std::string_view key) const;
  // A fraction is cut off.
  int getInt(std::string_view key) const;
  float getFloat(std::string_view key) const;
  // Any text but "", "0" and "false" is true.
  bool getBool(std::string_view key) const;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};
