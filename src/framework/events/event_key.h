#pragma once
// The key the mediator files handlers under: the type of an event class in
// practice, or any other value (a name, a number, an object's address) for the
// free-form sender.

#include <cstdint>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>

namespace cw::qel::events {

class EventKey {
 public:
  EventKey(std::type_index type) : value_(type) {}
  EventKey(std::string_view name) : value_(std::string(name)) {}
  EventKey(const char* name) : value_(std::string(name)) {}
  EventKey(std::int64_t number) : value_(number) {}
  EventKey(int number) : value_(static_cast<std::int64_t>(number)) {}
  EventKey(const void* address) : value_(address) {}

  template <class T>
  static EventKey Of() {
    return EventKey(std::type_index(typeid(T)));
  }

  friend bool operator==(const EventKey&, const EventKey&) = default;

  struct Hash {
    std::size_t operator()(const EventKey& key) const { return std::hash<Value>{}(key.value_); }
  };

 private:
  using Value = std::variant<std::type_index, std::string, std::int64_t, const void*>;
  Value value_;
};

}  // namespace cw::qel::events
