#pragma once

#include "framework/patterns/singleton_mono.h"
#include "framework/saving/save_utility.h"

namespace cw::qel::data {

// The front door through which all game code reads and writes records.
class UserDataController : public qel::patterns::SingletonMono<UserDataController> {
  CW_COMPONENT(UserDataController, "Qel_DataControl_UserDataController")
 public:
  template <SaveRecordClass T>
  static T ReadData(std::string_view extraId = {}) {
    return qel::saving::SavingManager::ReadData<T>(extraId);
  }
  // True when the record reached the disk; a failure is logged.
  template <SaveRecordClass T>
  static bool SaveData(const T& saveData, std::string_view extraId = {}) {
    return qel::saving::SavingManager::SaveData(saveData, extraId);
  }
};

}  // namespace cw::qel::data
