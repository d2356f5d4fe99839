#pragma once

#include <utility>

// The base of reference-counted objects. Hold them through RefPtr.
class Ref {
 public:
  Ref() = default;
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref() = default;

  int getReferenceCount() const { return references_; }

 private:
  template <class T>
  friend class RefPtr;

  int references_ = 0;
};

// Keeps an object alive. It converts to and from a plain pointer, and can be declared, copied and
// destroyed where T is only forward-declared.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}
  RefPtr(T* object) : object_(object), counted_(object) { retain(); }
  RefPtr(const RefPtr& other) : object_(other.object_), counted_(other.counted_) { retain(); }
  RefPtr(RefPtr&& other) noexcept { swap(other); }
  ~RefPtr() {
    if (counted_ && --counted_->references_ == 0) delete counted_;
  }

  // By value: the new object is retained before the old one is released.
  RefPtr& operator=(RefPtr other) noexcept {
    swap(other);
    return *this;
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  operator T*() const { return object_; }

 private:
  void retain() {
    if (counted_) ++counted_->references_;
  }
  void swap(RefPtr& other) noexcept {
    std::swap(object_, other.object_);
    std::swap(counted_, other.counted_);
  }

  T* object_ = nullptr;
  Ref* counted_ = nullptr;
};

// Keeps the object alive until the end of the tick.
void autorelease(Ref* object);

// A new node that lives to the end of the tick, and beyond once a parent or a RefPtr holds it.
template <class T, class... Args>
T* makeNode(Args&&... args) {
  T* node = new T(std::forward<Args>(args)...);
  autorelease(node);
  return node;
}

// The same for a node whose making can fail: the arguments go to its init(), and false gives null.
template <class T, class... Args>
T* createNode(Args&&... args) {
  T* node = makeNode<T>();
  return node->init(std::forward<Args>(args)...) ? node : nullptr;
}
