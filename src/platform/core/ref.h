#pragma once
// Weak handles. Every engine object owns a small shared liveness record; a Ref
// keeps that record alive (never the object) and reads as empty the moment the
// object is destroyed, even though the memory is reclaimed only at the end of
// the frame.

#include <cassert>
#include <concepts>
#include <cstddef>
#include <memory>

namespace cw {

struct Lifetime {
  bool alive = true;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : ptr_(object) {
    if (object != nullptr) life_ = object->lifetime();
  }
  Ref(T& object) : Ref(&object) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : ptr_(other.get()), life_(other.get() ? other.lifetime() : nullptr) {}

  T* get() const noexcept { return (life_ && life_->alive) ? ptr_ : nullptr; }
  T* operator->() const noexcept {
    assert(get() != nullptr && "dereferencing a destroyed or empty Ref");
    return get();
  }
  T& operator*() const noexcept { return *operator->(); }
  explicit operator bool() const noexcept { return get() != nullptr; }
  bool IsAlive() const noexcept { return get() != nullptr; }

  void reset() noexcept {
    ptr_ = nullptr;
    life_.reset();
  }

  const std::shared_ptr<Lifetime>& lifetime() const noexcept { return life_; }

  friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) noexcept { return a.get() == b; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<Lifetime> life_;
};

}  // namespace cw
