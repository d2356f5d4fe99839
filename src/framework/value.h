#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <box2d/b2_math.h>

#include "platform/geometry.h"
#include "platform/ref.h"

class Node;

namespace zald {

class ValueList;
class ValueVector;

// A shared, typed value of a blackboard or a message. Reading it as another type gives zero, false,
// empty or null, and writing another type does nothing.
class iValue {
 public:
  iValue() = default;
  iValue(const iValue&) = delete;
  virtual ~iValue() = default;

  iValue& operator=(Node* node);
  iValue& operator=(int number);
  iValue& operator=(float number);
  iValue& operator=(Vec2 vector);
  iValue& operator=(b2Vec2 vector);
  iValue& operator=(Rect rect);
  iValue& operator=(bool flag);
  iValue& operator=(const std::string& text);
  iValue& operator=(const char* text) { return *this = std::string(text); }
  iValue& operator++();

  Node* getNodeValue() const;
  int getIntValue() const;
  float getFloatValue() const;
  bool getBoolValue() const;
  const std::string& getStringValue() const;
  Vec2 getVec2Value() const;
  b2Vec2 getb2Vec2Value() const;
  const Rect& getRectValue() const;
  ValueVector* getValueVector();
  ValueList* getValueList();
};

using ValuePtr = std::shared_ptr<iValue>;

template <class T>
class Value final : public iValue {
 public:
  // A node is kept alive for as long as a value holds it.
  using Held = std::conditional_t<std::is_same_v<T, Node>, RefPtr<Node>, T>;

  explicit Value(Held value) : held(std::move(value)) {}

  Held held;
};

class ValueList final : public iValue, public std::list<ValuePtr> {
 public:
  // Both are safe on an empty list.
  ValuePtr front() const { return empty() ? nullptr : list::front(); }
  void pop_front() {
    if (!empty()) list::pop_front();
  }
};

class ValueVector final : public iValue, public std::vector<ValuePtr> {};

ValuePtr makeValue(Node* node);
ValuePtr makeValue(int number);
ValuePtr makeValue(float number);
ValuePtr makeValue(Vec2 vector);
ValuePtr makeValue(b2Vec2 vector);
ValuePtr makeValue(Rect rect);
ValuePtr makeValue(bool flag);
ValuePtr makeValue(const std::string& text);
inline ValuePtr makeValue(const char* text) { return makeValue(std::string(text)); }
inline ValuePtr makeValue(std::nullptr_t) { return makeValue(static_cast<Node*>(nullptr)); }
inline ValuePtr makeValue(ValuePtr value) { return value; }
template <class Enum>
requires std::is_enum_v<Enum> ValuePtr makeValue(Enum value) { return makeValue(static_cast<int>(value)); }

template <class... T>
ValuePtr makeValueVector(const T&... elements) {
  auto vector = std::make_shared<ValueVector>();
  (vector->push_back(makeValue(elements)), ...);
  return vector;
}

// Reads a value that may be missing: `valueOf(event.value1).getNodeValue()`.
iValue& valueOf(const ValuePtr& value);
// The same for an element of a value vector.
iValue& elementOf(const ValuePtr& vector, size_t index);

// A blackboard. One value may sit in several, and a write through one is seen by all.
class ValueContainer {
 public:
  // Empty when the key is missing.
  ValuePtr get(std::string_view key) const;
  // A missing key reads like a value of the wrong type.
  const iValue& operator[](std::string_view key) const { return valueOf(get(key)); }
  bool contains(std::string_view key) const { return values_.contains(key); }

  // Adding never replaces: under a used key the old value stays, and the one returned is stored nowhere.
  template <class T>
  ValuePtr addValue(std::string_view key, const T& value) {
    return insert(key, makeValue(value));
  }
  ValuePtr addNodeValue(std::string_view key, Node* node) { return addValue(key, node); }
  ValuePtr addValueVector(std::string_view key) { return insert(key, std::make_shared<ValueVector>()); }
  ValuePtr addValueList(std::string_view key) { return insert(key, std::make_shared<ValueList>()); }
  ValuePtr insert(std::string_view key, ValuePtr value);

  // Writes through the stored value, so that all who hold it see the change; adds it when it is missing.
  template <class T>
  void set(std::string_view key, const T& value) {
    if (const ValuePtr stored = get(key)) {
      *stored = value;
    } else {
      addValue(key, value);
    }
  }

  // Stores a new value; whoever holds the old one keeps it as it was.
  template <class T>
  ValuePtr replace(std::string_view key, const T& value) {
    ValuePtr fresh = makeValue(value);
    erase(key);
    return insert(key, std::move(fresh));
  }

  void erase(std::string_view key);
  void clear();

 private:
  std::map<std::string, ValuePtr, std::less<>> values_;
};

}  // namespace zald
