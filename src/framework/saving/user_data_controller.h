#pragma once

#include "framework/patterns/singleton_mono.h"
#include "framework/saving/save_utility.h"

namespace cw {

// The front door through which all game code reads and writes records.
class Qel_DataControl_UserDataController
    : public Qel_Patterns_SingletonMono<Qel_DataControl_UserDataController> {
  CW_COMPONENT(Qel_DataControl_UserDataController)
 public:
  template <SaveRecordClass T>
  static T ReadData(std::string_view extraId = {}) {
    return Qel_SavingSystem_SavingManager::ReadData<T>(extraId);
  }
  template <SaveRecordClass T>
  static void SaveData(const T& saveData, std::string_view extraId = {}) {
    Qel_SavingSystem_SavingManager::SaveData(saveData, extraId);
  }
};

}  // namespace cw
