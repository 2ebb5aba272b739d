#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/saving/development_settings.h"
#include "framework/saving/development_settings_provider.h"
#include "framework/saving/main_user_data_saver.h"
#include "framework/saving/save_utility.h"
#include "framework/saving/user_data_controller.h"
#include "meta/photos/photos_taken.h"
#include "meta/store/upgrade_save_data.h"
#include "platform/io/settings.h"
#include "platform/io/storage.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

namespace fs = std::filesystem;
using Saver = Qel_GameManagement_MainUserDataSaver;
using Store = Qel_DataControl_UserDataController;

class SaveSystemTest : public test::WorldTest {
 protected:
  fs::path DataFolder() const { return dataDir() / "data"; }
  void SetSaveVersion(const std::string& v) {
    DevelopmentSettingsProvider::Instance().developmentSetting.saveVersion = v;
  }
};

// One filled-in value of every record class, saved and read back whole.
template <class T>
T Filled();
template <>
Qel_GameManagement_GameSettingsSaveData Filled() {
  Qel_GameManagement_GameSettingsSaveData r;
  r.version = "2.1";
  return r;
}
template <>
Qel_Coinsystem_CoinSaveData Filled() {
  Qel_Coinsystem_CoinSaveData r;
  r.coinAmount = 1250;
  return r;
}
template <>
Qel_ProgressionSystem_MainProgressionSaveData Filled() {
  Qel_ProgressionSystem_MainProgressionSaveData r;
  r.mainProgression = 17;
  return r;
}
template <>
Qel_ProgressionSystem_CoreProgressionsSaveData Filled() {
  Qel_ProgressionSystem_CoreProgressionsSaveData r;
  r.coreProgressions = {{"Core_Sand", 3}, {"Core_Popit", 0}};
  return r;
}
template <>
Qel_SavingSystem_SettingsSaveData Filled() {
  Qel_SavingSystem_SettingsSaveData r;
  r.isMute = true;
  r.hapticsOn = true;
  return r;
}
template <>
UpgradeSaveData Filled() {
  UpgradeSaveData r;
  r.upgradeLevels = {{UpgradeType::Floor, 2}, {UpgradeType::Walls, 5}};
  return r;
}
template <>
PhotosTaken Filled() {
  PhotosTaken r;
  r.takenPhotosList = {"photo_1", "photo_2", ""};
  r.takenPhotoCount = 3;
  return r;
}
template <>
Qel_Photo_TextureSaveData Filled() {
  Qel_Photo_TextureSaveData r;
  r.width = 4;
  r.height = 2;
  for (int i = 0; i < 32; ++i) r.rawTextureData.push_back(static_cast<std::uint8_t>(i * 7));
  return r;
}

template <class T>
class RecordRoundTrip : public SaveSystemTest {};
using RecordClasses =
    ::testing::Types<Qel_GameManagement_GameSettingsSaveData, Qel_Coinsystem_CoinSaveData,
                     Qel_ProgressionSystem_MainProgressionSaveData,
                     Qel_ProgressionSystem_CoreProgressionsSaveData,
                     Qel_SavingSystem_SettingsSaveData, UpgradeSaveData, PhotosTaken,
                     Qel_Photo_TextureSaveData>;
TYPED_TEST_SUITE(RecordRoundTrip, RecordClasses);

TYPED_TEST(RecordRoundTrip, SavesUnderItsQualifiedNameAndReadsBackEqual) {
  Saver::CreateDirectoryIfNotExists();
  EXPECT_EQ(Store::ReadData<TypeParam>(), TypeParam{});  // never saved: defaults
  const TypeParam saved = Filled<TypeParam>();
  Store::SaveData(saved);
  EXPECT_TRUE(fs::exists(this->DataFolder() / (std::string(TypeParam::kQualifiedName) + ".save")));
  EXPECT_EQ(Store::ReadData<TypeParam>(), saved);
}

TEST_F(SaveSystemTest, FileNamesAndDefaultsFollowTheRecordTable) {
  EXPECT_EQ(Qel_SavingSystem_SaveUtility::GetFilePath("Core.Qel_Coinsystem_CoinSaveData"),
            (dataDir() / "data" / "Core.Qel_Coinsystem_CoinSaveData.save").string());
  EXPECT_EQ(Qel_SavingSystem_SavingManager::FileName<Qel_SavingSystem_SettingsSaveData>(),
            "Core.SettingsSaveData.Qel_SavingSystem_SettingsSaveData");
  EXPECT_EQ(Store::ReadData<Qel_GameManagement_GameSettingsSaveData>().version, "0.0");
  EXPECT_EQ(Store::ReadData<Qel_Coinsystem_CoinSaveData>().coinAmount, 0);
  EXPECT_TRUE(Store::ReadData<Qel_ProgressionSystem_CoreProgressionsSaveData>()
                  .coreProgressions.empty());
}

TEST_F(SaveSystemTest, PhotoTexturesWithDifferentIdsGetTheirOwnFiles) {
  Saver::CreateDirectoryIfNotExists();
  auto a = Filled<Qel_Photo_TextureSaveData>();
  auto b = a;
  b.width = 9;
  Store::SaveData(a, "photo_1");
  Store::SaveData(b, "photo_2");
  const std::string base(Qel_Photo_TextureSaveData::kQualifiedName);
  EXPECT_TRUE(fs::exists(DataFolder() / (base + "photo_1.save")));
  EXPECT_TRUE(fs::exists(DataFolder() / (base + "photo_2.save")));
  EXPECT_EQ(Store::ReadData<Qel_Photo_TextureSaveData>("photo_1").width, 4);
  EXPECT_EQ(Store::ReadData<Qel_Photo_TextureSaveData>("photo_2").width, 9);
}

TEST_F(SaveSystemTest, SavingWithoutTheFolderFailsLoudly) {
  EXPECT_THROW(Store::SaveData(Filled<Qel_Coinsystem_CoinSaveData>()), std::runtime_error);
}

TEST_F(SaveSystemTest, DamagedFileReadsAsDefaultsAndIsKeptAside) {
  Saver::CreateDirectoryIfNotExists();
  Store::SaveData(Filled<Qel_Coinsystem_CoinSaveData>());
  const fs::path file = DataFolder() / "Core.Qel_Coinsystem_CoinSaveData.save";
  {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(20);
    f.put('\x7f');
  }
  EXPECT_EQ(Store::ReadData<Qel_Coinsystem_CoinSaveData>().coinAmount, 0);
  EXPECT_TRUE(fs::exists(file.string() + ".corrupt"));
  EXPECT_TRUE(Logged(LogLevel::Warning, "Core.Qel_Coinsystem_CoinSaveData"));
}

TEST_F(SaveSystemTest, DefaultVersionNeverWipesNorWritesTheVersionFile) {
  PlayerPrefs::SetInt("Money", 40);
  EXPECT_FALSE(Saver::DeleteSaveFilesIfOldVersion());
  EXPECT_TRUE(fs::is_directory(DataFolder()));
  EXPECT_FALSE(fs::exists(DataFolder() / "Core.Qel_GameManagement_GameSettingsSaveData.save"));
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 40);
}

TEST_F(SaveSystemTest, NewVersionWipesFilesAndSettingsOnceThenKeepsThem) {
  Saver::CreateDirectoryIfNotExists();
  Store::SaveData(Filled<Qel_Coinsystem_CoinSaveData>());
  Store::SaveData(Filled<PhotosTaken>());
  PlayerPrefs::SetInt("Level", 12);
  PlayerPrefs::SetString("UiLevelLoaderData", "x");

  SetSaveVersion("1.1");
  EXPECT_TRUE(Saver::DeleteSaveFilesIfOldVersion());
  EXPECT_EQ(Store::ReadData<Qel_Coinsystem_CoinSaveData>().coinAmount, 0);
  EXPECT_TRUE(Store::ReadData<PhotosTaken>().takenPhotosList.empty());
  EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
  EXPECT_FALSE(PlayerPrefs::HasKey("UiLevelLoaderData"));
  EXPECT_EQ(Store::ReadData<Qel_GameManagement_GameSettingsSaveData>().version, "1.1");

  Store::SaveData(Filled<Qel_Coinsystem_CoinSaveData>());
  PlayerPrefs::SetInt("Level", 2);
  EXPECT_FALSE(Saver::DeleteSaveFilesIfOldVersion());  // next launch: nothing deleted
  EXPECT_EQ(Store::ReadData<Qel_Coinsystem_CoinSaveData>().coinAmount, 1250);
  EXPECT_EQ(PlayerPrefs::GetInt("Level"), 2);
}

TEST_F(SaveSystemTest, SettingsHelperKeepsBothSwitches) {
  Saver::CreateDirectoryIfNotExists();
  auto s = Qel_SavingSystem_SettingsSaveHelper::GetSettingsSaveData();
  EXPECT_FALSE(s.isMute);
  s.hapticsOn = true;
  Qel_SavingSystem_SettingsSaveHelper::SaveSettingsSaveData(s);
  EXPECT_TRUE(Qel_SavingSystem_SettingsSaveHelper::GetSettingsSaveData().hapticsOn);
}

TEST_F(SaveSystemTest, DevelopmentSettingsAssetAndItsAbsence) {
  test::TempDir assets;
  Storage::SetAssetDir(assets.path());
  auto missing = Qel_GameManagement_DevelopmentSettings::Load();
  EXPECT_EQ(missing.saveVersion, "0.0");
  EXPECT_EQ(missing.applicationMode, ApplicationMode::Development);
  EXPECT_TRUE(Logged(LogLevel::Warning, "DevelopmentSettings"));

  std::ofstream(assets.path() / "DevelopmentSettings.json")
      << R"({"saveVersion": "3.0", "applicationMode": "Release", "debugLevel": 2})";
  auto loaded = Qel_GameManagement_DevelopmentSettings::Load();
  EXPECT_EQ(loaded.saveVersion, "3.0");
  EXPECT_EQ(loaded.applicationMode, ApplicationMode::Release);
  EXPECT_EQ(loaded.debugLevel, DebugLevel::DontShow);
  Storage::ResetAssetDir();

  // The shipped asset: version "0.0", so no build wipes anything yet.
  EXPECT_EQ(DevelopmentSettingsProvider::Instance().developmentSetting.saveVersion, "0.0");
}

}  // namespace
}  // namespace cw
