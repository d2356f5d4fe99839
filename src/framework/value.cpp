/*
 * Reads and writes shared values through their base type, checking the real type at run time. A
 * mismatch is no error: a read gives the fallback and a write is dropped. Missing values behave
 * the same way, because a null pointer is turned into a typeless value that matches nothing.
 * Callers can therefore chain lookups without testing each step.
 */
#include "framework/value.h"

#include <typeinfo>

#include "platform/node.h"

namespace zald {
namespace {

// The result may be a reference to the fallback itself, so a getter that returns a reference must
// pass one that outlives the call. That is why the string and rectangle getters keep static ones.
template <class T>
const typename Value<T>::Held& read(const iValue& value, const typename Value<T>::Held& otherwise) {
  return typeid(value) == typeid(Value<T>) ? static_cast<const Value<T>&>(value).held : otherwise;
}

template <class T>
iValue& write(iValue& value, const typename Value<T>::Held& content) {
  if (typeid(value) == typeid(Value<T>)) static_cast<Value<T>&>(value).held = content;
  return value;
}

}  // namespace

iValue& iValue::operator=(Node* node) { return write<Node>(*this, node); }
iValue& iValue::operator=(int number) { return write<int>(*this, number); }
iValue& iValue::operator=(float number) { return write<float>(*this, number); }
iValue& iValue::operator=(Vec2 vector) { return write<Vec2>(*this, vector); }
iValue& iValue::operator=(b2Vec2 vector) { return write<b2Vec2>(*this, vector); }
iValue& iValue::operator=(Rect rect) { return write<Rect>(*this, rect); }
iValue& iValue::operator=(bool flag) { return write<bool>(*this, flag); }
iValue& iValue::operator=(const std::string& text) { return write<std::string>(*this, text); }

iValue& iValue::operator++() {
  *this = getIntValue() + 1;
  // At most one of the two writes takes effect. An int 4 becomes 5, and the float write is then
  // ignored. A float 2.5 ignores the int write and becomes 3.5. Other types stay as they are.
  return *this = getFloatValue() + 1;
}

Node* iValue::getNodeValue() const { return read<Node>(*this, nullptr); }
int iValue::getIntValue() const { return read<int>(*this, 0); }
float iValue::getFloatValue() const { return read<float>(*this, 0); }
bool iValue::getBoolValue() const { return read<bool>(*this, false); }
Vec2 iValue::getVec2Value() const { return read<Vec2>(*this, {}); }
b2Vec2 iValue::getb2Vec2Value() const { return read<b2Vec2>(*this, b2Vec2_zero); }
ValueVector* iValue::getValueVector() { return dynamic_cast<ValueVector*>(this); }
ValueList* iValue::getValueList() { return dynamic_cast<ValueList*>(this); }

const std::string& iValue::getStringValue() const {
  static const std::string kEmpty;
  return read<std::string>(*this, kEmpty);
}

const Rect& iValue::getRectValue() const {
  static constexpr Rect kZero;
  return read<Rect>(*this, kZero);
}

ValuePtr makeValue(Node* node) { return std::make_shared<Value<Node>>(node); }
ValuePtr makeValue(int number) { return std::make_shared<Value<int>>(number); }
ValuePtr makeValue(float number) { return std::make_shared<Value<float>>(number); }
ValuePtr makeValue(Vec2 vector) { return std::make_shared<Value<Vec2>>(vector); }
ValuePtr makeValue(b2Vec2 vector) { return std::make_shared<Value<b2Vec2>>(vector); }
ValuePtr makeValue(Rect rect) { return std::make_shared<Value<Rect>>(rect); }
ValuePtr makeValue(bool flag) { return std::make_shared<Value<bool>>(flag); }
ValuePtr makeValue(const std::string& text) { return std::make_shared<Value<std::string>>(text); }

iValue& valueOf(const ValuePtr& value) {
  // One object serves all null pointers. It can be shared because its type matches no write, so it
  // never changes.
  static iValue nothing;
  return value ? *value : nothing;
}

iValue& elementOf(const ValuePtr& vector, size_t index) {
  const ValueVector* elements = valueOf(vector).getValueVector();
  // A null vector, a value of another type, an index past the end and a null element all end in
  // the same empty value. The reference does not keep the element alive; the vector does.
  return valueOf(elements && index < elements->size() ? (*elements)[index] : nullptr);
}

ValuePtr ValueContainer::get(std::string_view key) const {
  const auto found = values_.find(key);
  return found != values_.end() ? found->second : nullptr;
}

ValuePtr ValueContainer::insert(std::string_view key, ValuePtr value) {
  // The value is copied into the map, not moved, because it is also returned.
  if (!contains(key)) values_.emplace(key, value);
  return value;
}

// Dropping a value can destroy a node, so the map is in order again before the value goes.
void ValueContainer::erase(std::string_view key) {
  if (const auto found = values_.find(key); found != values_.end()) values_.extract(found);
}

// The map is empty before the old values die, so code that runs as a node is destroyed finds no
// half-cleared map.
void ValueContainer::clear() { std::exchange(values_, {}); }

}  // namespace zald
