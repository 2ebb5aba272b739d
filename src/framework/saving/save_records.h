#pragma once
// Every record class the game keeps in a ".save" file. A record's file is named
// after its qualified class name (plus an extra id for per-instance records).

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/serializer.h"

namespace cw {

namespace qel::saving {

// Base of every saved record.
struct SaveData : SaveRecord {};

}  // namespace qel::saving

namespace qel::game {

struct GameSettingsSaveData : qel::saving::SaveData {
  static constexpr std::string_view kQualifiedName = "Core.Qel_GameManagement_GameSettingsSaveData";
  std::string version = "0.0";
  template <class A>
  void Fields(A& a) {
    a("version", version);
  }
};

}  // namespace qel::game

namespace qel::coin {

struct CoinSaveData : qel::saving::SaveData {
  static constexpr std::string_view kQualifiedName = "Core.Qel_Coinsystem_CoinSaveData";
  int coinAmount = 0;
  template <class A>
  void Fields(A& a) {
    a("coinAmount", coinAmount);
  }
};

}  // namespace qel::coin

namespace qel::progression {

struct MainProgressionSaveData : qel::saving::SaveData {
  static constexpr std::string_view kQualifiedName =
      "Core.Qel_ProgressionSystem_MainProgressionSaveData";
  int mainProgression = 0;
  template <class A>
  void Fields(A& a) {
    a("mainProgression", mainProgression);
  }
};

struct CoreProgressionsSaveData : qel::saving::SaveData {
  static constexpr std::string_view kQualifiedName =
      "Core.Qel_ProgressionSystem_CoreProgressionsSaveData";
  std::map<std::string, int> coreProgressions;  // core scene name -> progression index
  template <class A>
  void Fields(A& a) {
    a("coreProgressions", coreProgressions);
  }
};

}  // namespace qel::progression

namespace qel::saving {

struct SettingsSaveData : SaveData {
  static constexpr std::string_view kQualifiedName =
      "Core.SettingsSaveData.Qel_SavingSystem_SettingsSaveData";
  bool isMute = false;
  bool hapticsOn = false;
  template <class A>
  void Fields(A& a) {
    a("isMute", isMute);
    a("hapticsOn", hapticsOn);
  }
};

}  // namespace qel::saving

namespace qel::photo {

struct TextureSaveData : qel::saving::SaveData {
  static constexpr std::string_view kQualifiedName =
      "PhotoSystem.Scripts.Data.Qel_Photo_TextureSaveData";
  std::vector<std::uint8_t> rawTextureData;
  int width = 0;
  int height = 0;
  template <class A>
  void Fields(A& a) {
    a("rawTextureData", rawTextureData);
    a("width", width);
    a("height", height);
  }
};

}  // namespace qel::photo

template <class T>
concept SaveRecordClass = requires {
  { T::kQualifiedName } -> std::convertible_to<std::string_view>;
};

}  // namespace cw
