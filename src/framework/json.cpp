/*
 * Parses text with RapidJSON and hands out values that share ownership of the parsed document. The
 * load functions read a file and pass its text to parseFile, which checks the syntax and the kind
 * of root. The index operators then make handles that point at a nested value but own the whole
 * document, so a row outlives the root handle it came from. The typed readers check the type
 * before they read.
 */
#include "framework/json.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "platform/host.h"
#include "platform/log.h"
#include "platform/plausible.h"

namespace {

using rapidjson::Value;

// RapidJSON asserts on every wrong guess about a type, so each access below checks first.
const Value& valueOf(const std::shared_ptr<const void>& pointer) {
  // Stands in for an absent value, so isNull() is true both for a missing key and for a JSON null.
  // has() and asBool() look at the pointer itself and do tell them apart.
  static const Value kNull;
  return pointer ? *static_cast<const Value*>(pointer.get()) : kNull;
}

std::shared_ptr<const rapidjson::Document> parseDocument(std::string_view text) {
  auto document = std::make_shared<rapidjson::Document>();
  // The recursive parser would let a deeply nested file overflow the stack.
  document->Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
  // A syntax error is only recorded in the document, so callers must test HasParseError() before
  // they use the root.
  return document;
}

}  // namespace

Json Json::parse(std::string_view text) {
  const auto document = parseDocument(text);
  // The pointer goes through Value before it becomes void, because valueOf casts it back to Value.
  // The shared deleter still destroys the whole Document.
  return document->HasParseError() ? Json() : Json(std::shared_ptr<const Value>(document));
}

Json Json::parseFile(const std::string& name, const std::optional<std::string>& text, bool wantArray) {
  if (!text) return {};  // The file system has logged why.

  const auto document = parseDocument(*text);
  if (document->HasParseError()) {
    platform::logBadFile(name, std::string(rapidjson::GetParseError_En(document->GetParseError())) +
                                   " (byte " + std::to_string(document->GetErrorOffset()) + ")");
    return {};
  }
  if (wantArray ? !document->IsArray() : !document->IsObject()) {
    platform::logBadFile(name, wantArray ? "not a JSON array" : "not a JSON object");
    return {};
  }
  return Json(std::shared_ptr<const Value>(document));
}

Json Json::loadObject(const std::string& assetPath) {
  return parseFile(assetPath, platform::files().readAsset(assetPath), false);
}

Json Json::loadArray(const std::string& assetPath) {
  return parseFile(assetPath, platform::files().readAsset(assetPath), true);
}

Json Json::loadSavedObject(const std::string& saveName) {
  return parseFile(saveName, platform::files().readSave(saveName), false);
}

Json Json::operator[](std::string_view key) const {
  if (!isObject()) return {};
  // RapidJSON's own lookup asserts on a missing key, hence the scan. Of duplicate keys the first
  // wins: "a" in {"a":1,"a":2} reads 1.
  for (const auto& member : valueOf(value_).GetObject()) {
    if (key == std::string_view(member.name.GetString(), member.name.GetStringLength())) {
      return Json({value_, &member.value});
    }
  }
  return {};
}

Json Json::operator[](int index) const {
  // size() is 0 for anything but an array, so this also turns away the wrong types.
  if (index < 0 || index >= size()) return {};
  return Json({value_, &valueOf(value_)[index]});
}

// Parses again on each call, and the result owns a document of its own.
Json Json::embedded() const { return parse(asString()); }

bool Json::isNull() const { return valueOf(value_).IsNull(); }
bool Json::isObject() const { return valueOf(value_).IsObject(); }
bool Json::isArray() const { return valueOf(value_).IsArray(); }

std::optional<int> Json::tryInt() const {
  const Value& value = valueOf(value_);
  // 3.0 and 3000000000 are not ints to RapidJSON, so asInt() gives its fallback for them and does
  // not round or wrap.
  return value.IsInt() ? std::optional(value.GetInt()) : std::nullopt;
}

std::optional<double> Json::tryDouble() const {
  const Value& value = valueOf(value_);
  // Integers pass as well. tryFloat() reads through here, so it turns down the same values.
  if (!value.IsNumber() || !platform::isPlausibleMeasure(value.GetDouble())) return std::nullopt;
  return value.GetDouble();
}

std::optional<float> Json::tryFloat() const {
  const auto number = tryDouble();
  return number ? std::optional(static_cast<float>(*number)) : std::nullopt;
}

std::optional<std::string> Json::tryString() const {
  const Value& value = valueOf(value_);
  if (!value.IsString()) return std::nullopt;
  return std::string(value.GetString(), value.GetStringLength());
}

bool Json::asBool(bool whenAbsent) const { return value_ ? valueOf(value_).IsTrue() : whenAbsent; }

std::vector<int> Json::asInts() const {
  std::vector<int> numbers;
  for (const Json& element : *this) {
    // Other elements are skipped, so [1, "a", 3] gives two numbers and later positions shift.
    if (const auto number = element.tryInt()) numbers.push_back(*number);
  }
  return numbers;
}

int Json::size() const { return isArray() ? static_cast<int>(valueOf(value_).Size()) : 0; }

std::string writeJsonObject(
    std::initializer_list<std::pair<const char*, std::variant<int, double>>> members) {
  rapidjson::StringBuffer text;
  rapidjson::Writer writer(text);
  writer.StartObject();
  for (const auto& [key, number] : members) {
    writer.Key(key);
    // Wrapping the number in a Value lets its type choose the output: an int 5 is written as 5, a
    // double 5 as 5.0.
    std::visit([&](auto value) { Value(value).Accept(writer); }, number);
  }
  writer.EndObject();
  return text.GetString();
}
