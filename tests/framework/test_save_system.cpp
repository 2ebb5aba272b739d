/*
 * Runs the save layer against a real data folder: records are written and read back, then files
 * are damaged, renamed or blocked on disk to see what a read or the version check makes of them.
 * Most tests create the folder, save through Store, change something on disk or in the settings
 * store, then call the check as a launch would and compare records, settings, files and logs. The
 * save version and the storage folder are shared state, so they are set before the calls that
 * depend on them.
 */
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
using Saver = qel::game::MainUserDataSaver;
using Store = qel::data::UserDataController;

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
// The values should differ from a default-constructed record, since a failed read also yields
// defaults and would otherwise pass as a match. The primary template has no body, so a class added
// to RecordClasses without its own specialisation does not build.
template <>
qel::game::GameSettingsSaveData Filled() {
  qel::game::GameSettingsSaveData r;
  r.version = "2.1";
  return r;
}
template <>
qel::coin::CoinSaveData Filled() {
  qel::coin::CoinSaveData r;
  r.coinAmount = 1250;
  return r;
}
template <>
qel::progression::MainProgressionSaveData Filled() {
  qel::progression::MainProgressionSaveData r;
  r.mainProgression = 17;
  return r;
}
template <>
qel::progression::CoreProgressionsSaveData Filled() {
  qel::progression::CoreProgressionsSaveData r;
  r.coreProgressions = {{"Core_Sand", 3}, {"Core_Popit", 0}};
  return r;
}
template <>
qel::saving::SettingsSaveData Filled() {
  qel::saving::SettingsSaveData r;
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
qel::photo::TextureSaveData Filled() {
  qel::photo::TextureSaveData r;
  r.width = 4;
  r.height = 2;
  // 32 bytes are four for each of the 4 x 2 pixels. The values climb in steps of 7 up to 31 * 7 =
  // 217, so they fit a byte without wrapping.
  for (int i = 0; i < 32; ++i) r.rawTextureData.push_back(static_cast<std::uint8_t>(i * 7));
  return r;
}

template <class T>
class RecordRoundTrip : public SaveSystemTest {};
using RecordClasses =
    ::testing::Types<qel::game::GameSettingsSaveData, qel::coin::CoinSaveData,
                     qel::progression::MainProgressionSaveData,
                     qel::progression::CoreProgressionsSaveData, qel::saving::SettingsSaveData,
                     UpgradeSaveData, PhotosTaken, qel::photo::TextureSaveData>;
TYPED_TEST_SUITE(RecordRoundTrip, RecordClasses);

// The read before the save shows that a missing file gives a default record, so the later match
// has to come from the file. Without an id, the file name is the qualified name plus .save.
TYPED_TEST(RecordRoundTrip, SavesUnderItsQualifiedNameAndReadsBackEqual) {
  Saver::CreateDirectoryIfNotExists();
  EXPECT_EQ(Store::ReadData<TypeParam>(), TypeParam{});  // never saved: defaults
  const TypeParam saved = Filled<TypeParam>();
  Store::SaveData(saved);
  EXPECT_TRUE(fs::exists(this->DataFolder() / (std::string(TypeParam::kQualifiedName) + ".save")));
  EXPECT_EQ(Store::ReadData<TypeParam>(), saved);
}

// Pins the names on disk: if one changed, existing saves would no longer be found and would read
// as defaults. The reads here run without a folder having been created.
TEST_F(SaveSystemTest, FileNamesAndDefaultsFollowTheRecordTable) {
  EXPECT_EQ(qel::saving::SaveUtility::GetFilePath("Core.Qel_Coinsystem_CoinSaveData"),
            (dataDir() / "data" / "Core.Qel_Coinsystem_CoinSaveData.save").string());
  EXPECT_EQ(qel::saving::SavingManager::FileName<qel::saving::SettingsSaveData>(),
            "Core.SettingsSaveData.Qel_SavingSystem_SettingsSaveData");
  EXPECT_EQ(Store::ReadData<qel::game::GameSettingsSaveData>().version, "0.0");
  EXPECT_EQ(Store::ReadData<qel::coin::CoinSaveData>().coinAmount, 0);
  EXPECT_TRUE(
      Store::ReadData<qel::progression::CoreProgressionsSaveData>().coreProgressions.empty());
}

// A folder given relative to the working folder (--data-dir run1) names the
// same place for the records as for everything else.
TEST_F(SaveSystemTest, ARelativeDataFolderKeepsItsRecordsWhereItSays) {
  // The working folder belongs to the whole process. It is switched for the save and the read,
  // then put back before the expectations are checked.
  const fs::path previous = fs::current_path();
  fs::current_path(dataDir());
  Storage::SetDataDir("run1");
  Saver::CreateDirectoryIfNotExists();
  const bool saved = Store::SaveData(Filled<qel::coin::CoinSaveData>());
  const auto read = Store::ReadData<qel::coin::CoinSaveData>();
  fs::current_path(previous);
  EXPECT_TRUE(saved);
  EXPECT_EQ(read.coinAmount, 1250);
  EXPECT_EQ(Storage::persistentDataPath(), (dataDir() / "run1").string());
  EXPECT_TRUE(fs::exists(dataDir() / "run1" / "data" / "Core.Qel_Coinsystem_CoinSaveData.save"));
  // A nested run1 would appear if the relative name were applied twice, once when it is set and
  // again when a record's path is built.
  EXPECT_FALSE(fs::exists(dataDir() / "run1" / "run1"));
}

TEST_F(SaveSystemTest, PhotoTexturesWithDifferentIdsGetTheirOwnFiles) {
  Saver::CreateDirectoryIfNotExists();
  auto a = Filled<qel::photo::TextureSaveData>();
  auto b = a;
  b.width = 9;
  Store::SaveData(a, "photo_1");
  Store::SaveData(b, "photo_2");
  const std::string base(qel::photo::TextureSaveData::kQualifiedName);
  EXPECT_TRUE(fs::exists(DataFolder() / (base + "photo_1.save")));
  EXPECT_TRUE(fs::exists(DataFolder() / (base + "photo_2.save")));
  EXPECT_EQ(Store::ReadData<qel::photo::TextureSaveData>("photo_1").width, 4);
  EXPECT_EQ(Store::ReadData<qel::photo::TextureSaveData>("photo_2").width, 9);
}

// SaveData does not create the folder: without CreateDirectoryIfNotExists it returns false and
// logs an error naming the record, which is why other tests create the folder first.
TEST_F(SaveSystemTest, SavingWithoutTheFolderFailsLoudly) {
  EXPECT_FALSE(Store::SaveData(Filled<qel::coin::CoinSaveData>()));
  EXPECT_TRUE(Logged(LogLevel::Error, "Core.Qel_Coinsystem_CoinSaveData"));
}

TEST_F(SaveSystemTest, DamagedFileReadsAsDefaultsAndIsKeptAside) {
  Saver::CreateDirectoryIfNotExists();
  Store::SaveData(Filled<qel::coin::CoinSaveData>());
  const fs::path file = DataFolder() / "Core.Qel_Coinsystem_CoinSaveData.save";
  {
    // Opening for both reading and writing keeps the existing bytes, where output alone would
    // empty the file. The inner scope closes the stream, so the changed byte is on disk before the
    // read.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(20);
    f.put('\x7f');
  }
  // This read is what moves the file aside, so the check for .corrupt has to come after it.
  EXPECT_EQ(Store::ReadData<qel::coin::CoinSaveData>().coinAmount, 0);
  EXPECT_TRUE(fs::exists(file.string() + ".corrupt"));
  EXPECT_TRUE(Logged(LogLevel::Error, "Core.Qel_Coinsystem_CoinSaveData"));
}

// The save version is left at its default. The check then returns false and writes no version
// record, yet it still creates the data folder, which nothing in this test did before.
TEST_F(SaveSystemTest, DefaultVersionNeverWipesNorWritesTheVersionFile) {
  PlayerPrefs::SetInt("Money", 40);
  EXPECT_FALSE(Saver::DeleteSaveFilesIfOldVersion());
  EXPECT_TRUE(fs::is_directory(DataFolder()));
  EXPECT_FALSE(fs::exists(DataFolder() / "Core.Qel_GameManagement_GameSettingsSaveData.save"));
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 40);
}

// No version record is stored, so the stored version reads as 0.0 and 1.1 counts as new. A missing
// record leads to a wipe here because no .corrupt copy lies beside it; with such a copy the record
// is taken as lost to damage and written again.
TEST_F(SaveSystemTest, NewVersionWipesFilesAndSettingsOnceThenKeepsThem) {
  Saver::CreateDirectoryIfNotExists();
  Store::SaveData(Filled<qel::coin::CoinSaveData>());
  Store::SaveData(Filled<PhotosTaken>());
  PlayerPrefs::SetInt("Level", 12);
  PlayerPrefs::SetString("UiLevelLoaderData", "x");

  SetSaveVersion("1.1");
  EXPECT_TRUE(Saver::DeleteSaveFilesIfOldVersion());
  EXPECT_EQ(Store::ReadData<qel::coin::CoinSaveData>().coinAmount, 0);
  EXPECT_TRUE(Store::ReadData<PhotosTaken>().takenPhotosList.empty());
  EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
  EXPECT_FALSE(PlayerPrefs::HasKey("UiLevelLoaderData"));
  EXPECT_EQ(Store::ReadData<qel::game::GameSettingsSaveData>().version, "1.1");

  Store::SaveData(Filled<qel::coin::CoinSaveData>());
  PlayerPrefs::SetInt("Level", 2);
  EXPECT_FALSE(Saver::DeleteSaveFilesIfOldVersion());  // next launch: nothing deleted
  EXPECT_EQ(Store::ReadData<qel::coin::CoinSaveData>().coinAmount, 1250);
  EXPECT_EQ(PlayerPrefs::GetInt("Level"), 2);
}

// The version check against damaged or unusable storage: the player's data is
// never wiped on a guess, and a wipe that cannot finish runs again next launch.
class VersionCheckFaults : public SaveSystemTest {
 protected:
  static constexpr const char* kVersionFile = "Core.Qel_GameManagement_GameSettingsSaveData.save";
  static constexpr const char* kCoinFile = "Core.Qel_Coinsystem_CoinSaveData.save";

  // A player of version `version` with coins and a stored setting.
  void PlantPlayer(const std::string& version) {
    Saver::CreateDirectoryIfNotExists();
    qel::game::GameSettingsSaveData v;
    v.version = version;
    ASSERT_TRUE(Store::SaveData(v));
    ASSERT_TRUE(Store::SaveData(Filled<qel::coin::CoinSaveData>()));
    ASSERT_TRUE(PlayerPrefs::SetInt("Money", 1234));
  }
  // Reading is not passive: a damaged record is moved to its .corrupt copy by the read itself.
  // Call this after the check under test, or the check would meet a different folder.
  std::string StoredVersion() { return Store::ReadData<qel::game::GameSettingsSaveData>().version; }
  void ExpectPlayerKept() {
    EXPECT_EQ(Store::ReadData<qel::coin::CoinSaveData>().coinAmount, 1250);
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 1234);
  }
};

// Stored and current version are both 1.1, so no wipe is due. Taking the damaged record for the
// default 0.0 would make the versions differ and delete the player's data.
TEST_F(VersionCheckFaults, OneFlippedBitInTheVersionRecordWipesNothing) {
  PlantPlayer("1.1");
  SetSaveVersion("1.1");
  const fs::path file = DataFolder() / kVersionFile;
  auto bytes = *Storage::ReadAllBytes(file);
  // The XOR turns over a single bit in the sixth byte from the end and keeps the length, so the
  // damage is in the content and not a truncated file.
  bytes[bytes.size() - 6] ^= 0x04;
  Storage::WriteAllBytesAtomic(file, bytes);

  EXPECT_FALSE(Saver::DeleteSaveFilesIfOldVersion());
  ExpectPlayerKept();
  EXPECT_TRUE(Logged(LogLevel::Error, "could not be decoded"));
  EXPECT_EQ(Storage::ReadAllBytes(file.string() + ".corrupt"), bytes);
  EXPECT_EQ(StoredVersion(), "1.1");  // written again

  ClearLogs();
  EXPECT_FALSE(Saver::DeleteSaveFilesIfOldVersion());
  EXPECT_FALSE(Logged(LogLevel::Error, ""));
  ExpectPlayerKept();
}

TEST_F(VersionCheckFaults, AVersionRecordLostToDamageIsWrittenAgainNotWiped) {
  // An earlier run moved the damaged record aside and could not write it again.
  PlantPlayer("1.1");
  SetSaveVersion("1.1");
  // The .corrupt copy left behind tells damage from a player who has no version record yet, whose
  // data would be wiped.
  fs::rename(DataFolder() / kVersionFile, DataFolder() / (std::string(kVersionFile) + ".corrupt"));
  EXPECT_FALSE(Saver::DeleteSaveFilesIfOldVersion());
  ExpectPlayerKept();
  EXPECT_EQ(StoredVersion(), "1.1");
}

TEST_F(VersionCheckFaults, AnUnreadableVersionRecordWipesNothingAndIsLeftAlone) {
  PlantPlayer("1.0");
  SetSaveVersion("2.0");
  fs::remove(DataFolder() / kVersionFile);
  // A folder in the record's place makes the path exist but fail to read, and the child x keeps a
  // plain remove from clearing it away. Going from 1.0 to 2.0 would call for a wipe, but without a
  // readable version the check deletes nothing.
  fs::create_directories(DataFolder() / kVersionFile / "x");
  EXPECT_FALSE(Saver::DeleteSaveFilesIfOldVersion());
  ExpectPlayerKept();
  EXPECT_TRUE(fs::is_directory(DataFolder() / kVersionFile / "x"));
  EXPECT_TRUE(Logged(LogLevel::Error, "cannot be read"));
}

TEST_F(VersionCheckFaults, WipeWithAnUnusableSettingsStoreDeletesNothingAndRunsAgainLater) {
  PlantPlayer("1.0");
  // The store is closed before its file is moved, so the next access has to open the path again
  // and meets the folder put there.
  PlayerPrefs::Close();
  const fs::path db = dataDir() / PlayerPrefs::kFileName;
  const fs::path dbAside = dataDir() / "settings.db.kept";
  fs::rename(db, dbAside);
  fs::create_directories(db);  // the store cannot be opened
  SetSaveVersion("2.0");

  // Each pass stands for one launch. Coins still at 1250 mean no record is deleted while the
  // settings cannot be cleared, and the stored version staying at 1.0 is what makes the next
  // launch try again.
  for (int launch = 0; launch < 2; ++launch) {
    EXPECT_FALSE(Saver::DeleteSaveFilesIfOldVersion());
    EXPECT_EQ(Store::ReadData<qel::coin::CoinSaveData>().coinAmount, 1250);
    EXPECT_EQ(StoredVersion(), "1.0");
    EXPECT_TRUE(Logged(LogLevel::Error, "did not finish"));
    PlayerPrefs::Close();
  }

  // The store is usable again: the wipe finishes, once.
  fs::remove_all(db);
  fs::rename(dbAside, db);
  EXPECT_TRUE(Saver::DeleteSaveFilesIfOldVersion());
  EXPECT_EQ(Store::ReadData<qel::coin::CoinSaveData>().coinAmount, 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("Money"));
  EXPECT_EQ(StoredVersion(), "2.0");
  EXPECT_FALSE(Saver::DeleteSaveFilesIfOldVersion());
}

TEST_F(VersionCheckFaults, WipeKeepsTheCorruptCopiesAndDropsUnfinishedWrites) {
  PlantPlayer("1.0");
  const fs::path evidence = DataFolder() / (std::string(kCoinFile) + ".corrupt");
  const fs::path unfinished = DataFolder() / (std::string(kCoinFile) + ".tmp");
  std::ofstream(evidence) << "old coins";
  std::ofstream(unfinished) << "half a save";
  fs::create_directories(DataFolder() / "photos");
  SetSaveVersion("2.0");

  EXPECT_TRUE(Saver::DeleteSaveFilesIfOldVersion());
  // The suffix decides: the .corrupt file outlives the wipe, while the .tmp file, the record and
  // the subfolder go.
  EXPECT_TRUE(fs::exists(evidence));
  EXPECT_FALSE(fs::exists(unfinished));
  EXPECT_FALSE(fs::exists(DataFolder() / kCoinFile));
  EXPECT_FALSE(fs::exists(DataFolder() / "photos"));
  EXPECT_EQ(StoredVersion(), "2.0");
}

TEST_F(SaveSystemTest, UnfinishedWritesAreRemovedWhenTheFolderIsFirstUsed) {
  const fs::path folder = dataDir() / "data";
  fs::create_directories(folder / "kept.tmp");  // a folder, not a write
  // The clean-up goes by name and kind, not content: the .save file holds plain text that is no
  // record and still stays, and kept.tmp stays because it is a folder.
  std::ofstream(folder / "Core.Qel_Coinsystem_CoinSaveData.save.tmp") << "half";
  std::ofstream(folder / "Core.Qel_Coinsystem_CoinSaveData.save") << "whole";
  Storage::SetDataDir(dataDir());  // the folder is opened anew
  // Called for its side effect: the first request for the path after SetDataDir removes the
  // leftover .tmp file and logs a warning.
  qel::saving::SaveUtility::FolderPath();
  EXPECT_FALSE(fs::exists(folder / "Core.Qel_Coinsystem_CoinSaveData.save.tmp"));
  EXPECT_TRUE(fs::exists(folder / "Core.Qel_Coinsystem_CoinSaveData.save"));
  EXPECT_TRUE(fs::is_directory(folder / "kept.tmp"));
  EXPECT_TRUE(Logged(LogLevel::Warning, "did not finish"));
}

TEST_F(SaveSystemTest, SettingsHelperKeepsBothSwitches) {
  Saver::CreateDirectoryIfNotExists();
  auto s = qel::saving::SettingsSaveHelper::GetSettingsSaveData();
  EXPECT_FALSE(s.isMute);
  s.hapticsOn = true;
  qel::saving::SettingsSaveHelper::SaveSettingsSaveData(s);
  EXPECT_TRUE(qel::saving::SettingsSaveHelper::GetSettingsSaveData().hapticsOn);
}

TEST_F(SaveSystemTest, DevelopmentSettingsAssetAndItsAbsence) {
  test::TempDir assets;
  Storage::SetAssetDir(assets.path());
  auto missing = qel::game::DevelopmentSettings::Load();
  EXPECT_EQ(missing.saveVersion, "0.0");
  EXPECT_EQ(missing.applicationMode, ApplicationMode::Development);
  EXPECT_TRUE(Logged(LogLevel::Warning, "DevelopmentSettings"));

  std::ofstream(assets.path() / "DevelopmentSettings.json")
      << R"({"saveVersion": "3.0", "applicationMode": "Release", "debugLevel": 2})";
  auto loaded = qel::game::DevelopmentSettings::Load();
  EXPECT_EQ(loaded.saveVersion, "3.0");
  EXPECT_EQ(loaded.applicationMode, ApplicationMode::Release);
  // The asset gives the mode by name and the debug level by number; 2 has to come out as DontShow.
  EXPECT_EQ(loaded.debugLevel, DebugLevel::DontShow);
  Storage::ResetAssetDir();

  // The shipped asset: version "0.0", so no build wipes anything yet.
  EXPECT_EQ(DevelopmentSettingsProvider::Instance().developmentSetting.saveVersion, "0.0");
}

}  // namespace
}  // namespace cw
