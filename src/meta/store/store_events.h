#pragma once
// Notifications of the shop-room store, raised directly by the upgrade manager.

#include "framework/events/callback_list.h"

namespace cw {

class StoreEvents {
 public:
  StoreEvents() = delete;

  static inline CallbackList<> WallsChanged;
  static inline CallbackList<> FloorChanged;
  static inline CallbackList<> InteriorChanged;
  static inline CallbackList<> SomethingUpgraded;
  static inline CallbackList<> EnteredStore;
  static inline CallbackList<> ExitedStore;
};

}  // namespace cw
