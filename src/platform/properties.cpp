/*
 * Looks up stored text by key and converts it on each read, with a missing key treated as empty
 * text.
 */
#include "platform/properties.h"

#include <charconv>

#include "platform/plausible.h"

namespace {

template <class Number>
Number leadingNumber(std::string_view text) {
  while (text.starts_with(' ') || text.starts_with('+')) text.remove_prefix(1);
  // from_chars takes neither spaces nor a plus sign, hence the skipping above. It leaves the 0 in
  // place when nothing parses or the value overflows, and ignores what follows the number: "12.7"
  // reads as the int 12.
  Number number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

}  // namespace

const std::string& Properties::getText(std::string_view key) const {
  static const std::string kMissing;
  const auto found = values_.find(key);
  return found != values_.end() ? found->second : kMissing;
}

int Properties::getInt(std::string_view key) const { return leadingNumber<int>(getText(key)); }

float Properties::getFloat(std::string_view key) const {
  const float number = leadingNumber<float>(getText(key));
  // NaN fails both comparisons and so gives 0 too.
  return platform::isPlausibleMeasure(number) ? number : 0;
}

bool Properties::getBool(std::string_view key) const {
  const std::string& text = getText(key);
  return !text.empty() && text != "0" && text != "false";
}
