#pragma once
// The key the mediator files handlers under: the type of an event class in
// practice, or any other value (a name, a number, an object's address) for the
// free-form sender.

#include <cstdint>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>

namespace cw {

class Qel_EventSystem_EventKey {
 public:
  Qel_EventSystem_EventKey(std::type_index type) : value_(type) {}
  Qel_EventSystem_EventKey(std::string_view name) : value_(std::string(name)) {}
  Qel_EventSystem_EventKey(const char* name) : value_(std::string(name)) {}
  Qel_EventSystem_EventKey(std::int64_t number) : value_(number) {}
  Qel_EventSystem_EventKey(int number) : value_(static_cast<std::int64_t>(number)) {}
  Qel_EventSystem_EventKey(const void* address) : value_(address) {}

  template <class T>
  static Qel_EventSystem_EventKey Of() {
    return Qel_EventSystem_EventKey(std::type_index(typeid(T)));
  }

  friend bool operator==(const Qel_EventSystem_EventKey&,
                         const Qel_EventSystem_EventKey&) = default;

  struct Hash {
    std::size_t operator()(const Qel_EventSystem_EventKey& key) const {
      return std::hash<Value>{}(key.value_);
    }
  };

 private:
  using Value = std::variant<std::type_index, std::string, std::int64_t, const void*>;
  Value value_;
};

}  // namespace cw
