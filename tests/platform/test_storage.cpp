/*
 * Checks the file layer and what is built on it: where the data and asset folders are found,
 * atomic replacement of files, and JSON read from resources or text. Each test works in its own
 * temporary root, with the data and asset folders set beneath it and log records captured, so an
 * expected error can be matched by level and fragment. A missing file or resource is an ordinary
 * result here, while damaged JSON is logged and failed reads or writes of raw bytes throw.
 */
#include <gtest/gtest.h>

#include "support/scoped_env.h"
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/io/settings.h"
#include "platform/io/storage.h"

namespace cw {
namespace {
namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

// Creates the parent folders first, since an output stream does not.
void WriteText(const fs::path& file, std::string_view text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

using test::ScopedEnv;

class StorageFiles : public ::testing::Test {
 protected:
  StorageFiles() {
    std::string pattern = (fs::temp_directory_path() / "cw-storage-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    previousSink_ = Debug::SetSink([this](const LogRecord& r) { logs_.push_back(r); });
    PlayerPrefs::Close();
    Storage::SetDataDir(root_ / "data");
    Storage::SetAssetDir(root_ / "assets");
  }
  // The asset override is dropped because it points into the folder deleted here, and the sink is
  // restored while logs_ still exists.
  ~StorageFiles() override {
    Storage::ResetAssetDir();
    Debug::SetSink(std::move(previousSink_));
    fs::remove_all(root_);
  }

  bool Logged(LogLevel level, std::string_view fragment) const {
    for (const auto& r : logs_) {
      if (r.level == level && r.message.find(fragment) != std::string::npos) return true;
    }
    return false;
  }

  fs::path root_;
  std::vector<LogRecord> logs_;
  Debug::Sink previousSink_;
};

TEST_F(StorageFiles, DataFolderIsCreatedOnDemandAndDefaultsFollowXdgThenHome) {
  const fs::path nested = root_ / "a" / "b" / "data";
  Storage::SetDataDir(nested);
  // Setting the path touches nothing on disk; asking for it through persistentDataPath() creates
  // the folder.
  EXPECT_FALSE(Storage::DirectoryExists(nested));
  EXPECT_EQ(Storage::persistentDataPath(), nested.string());
  EXPECT_TRUE(Storage::DirectoryExists(nested));

  // An empty path removes the override, so the environment decides from here on.
  Storage::SetDataDir({});
  {
    ScopedEnv xdg("XDG_DATA_HOME", (root_ / "xdg").c_str());
    EXPECT_EQ(Storage::persistentDataPath(), (root_ / "xdg" / "candlewright").string());
  }
  {
    // A relative XDG_DATA_HOME is skipped, and the folder falls back to .local/share under HOME.
    ScopedEnv xdg("XDG_DATA_HOME", "relative/is/ignored");
    ScopedEnv home("HOME", (root_ / "home").c_str());
    EXPECT_EQ(Storage::persistentDataPath(),
              (root_ / "home" / ".local" / "share" / "candlewright").string());
  }
}

TEST_F(StorageFiles, AssetFolderPrefersSetThenEnvironmentThenBuildDefault) {
  EXPECT_EQ(Storage::assetDir(), (root_ / "assets").string());
  Storage::ResetAssetDir();
  {
    ScopedEnv env("CW_ASSET_DIR", "/somewhere/else");
    EXPECT_EQ(Storage::assetDir(), "/somewhere/else");
    Storage::SetAssetDir(root_ / "assets");
    EXPECT_EQ(Storage::assetDir(), (root_ / "assets").string());
    Storage::ResetAssetDir();
  }
  ScopedEnv env("CW_ASSET_DIR", nullptr);
  // The quoted name is the environment variable, the bare one a macro holding the path chosen at
  // build time.
  EXPECT_EQ(Storage::assetDir(), CW_ASSET_DIR);
}

TEST_F(StorageFiles, FolderAndFileHelpers) {
  const fs::path deep = root_ / "x" / "y" / "z";
  EXPECT_TRUE(Storage::CreateDirectory(deep));
  EXPECT_TRUE(Storage::DirectoryExists(deep));
  WriteText(deep / "f.txt", "hi");
  EXPECT_TRUE(Storage::FileExists(deep / "f.txt"));
  EXPECT_FALSE(Storage::FileExists(deep));
  EXPECT_FALSE(Storage::DirectoryExists(deep / "f.txt"));

  // A file in the way of a folder is a failure, not a success.
  EXPECT_FALSE(Storage::CreateDirectory(deep / "f.txt" / "sub"));
  EXPECT_TRUE(Logged(LogLevel::Error, "cannot create folder"));

  EXPECT_TRUE(Storage::DeleteFile(deep / "f.txt"));
  EXPECT_FALSE(Storage::FileExists(deep / "f.txt"));
  // Deleting what does not exist counts as success, for files here and for folders below.
  EXPECT_TRUE(Storage::DeleteFile(deep / "never-there"));

  WriteText(deep / "g.txt", "again");
  EXPECT_TRUE(Storage::DeleteDirectory(root_ / "x"));
  EXPECT_FALSE(Storage::DirectoryExists(root_ / "x"));
  EXPECT_TRUE(Storage::DeleteDirectory(root_ / "x"));
}

TEST_F(StorageFiles, AtomicWriteReplacesContentsAndLeavesNoTempFile) {
  const fs::path file = root_ / "save.bin";
  // A missing file gives nullopt, which stays distinct from the empty vector that an empty file
  // gives below.
  EXPECT_EQ(Storage::ReadAllBytes(file), std::nullopt);

  Storage::WriteAllBytesAtomic(file, Bytes("first version, longer"));
  // The second text is shorter, so a tail left over from the first would show in the comparison.
  Storage::WriteAllBytesAtomic(file, Bytes("second"));
  EXPECT_EQ(Storage::ReadAllBytes(file), Bytes("second"));
  Storage::WriteAllBytesAtomic(file, {});
  EXPECT_EQ(Storage::ReadAllBytes(file), std::vector<std::uint8_t>{});

  // 307200 bytes in a pattern that is not constant, so a short or shifted transfer is noticed.
  std::vector<std::uint8_t> big(300 * 1024);
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 31);
  Storage::WriteAllBytesAtomic(file, big);
  EXPECT_EQ(Storage::ReadAllBytes(file), big);

  EXPECT_FALSE(fs::exists(root_ / "save.bin.tmp"));
  // The data and asset folders were set but never created, so save.bin is the root's sole entry.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1);
}

TEST_F(StorageFiles, WriteAndReadFailuresThrowInsteadOfPretending) {
  EXPECT_THROW(Storage::WriteAllBytesAtomic(root_ / "missing" / "save.bin", Bytes("x")),
               std::runtime_error);
  EXPECT_FALSE(fs::exists(root_ / "missing"));

  WriteText(root_ / "plain", "file");
  EXPECT_THROW(Storage::WriteAllBytesAtomic(root_ / "plain" / "save.bin", Bytes("x")),
               std::runtime_error);

  // A folder where the save should be cannot be replaced by rename; the old
  // folder and no temp file remain.
  fs::create_directories(root_ / "occupied" / "child");
  EXPECT_THROW(Storage::WriteAllBytesAtomic(root_ / "occupied", Bytes("x")), std::runtime_error);
  EXPECT_TRUE(fs::is_directory(root_ / "occupied" / "child"));
  EXPECT_FALSE(fs::exists(root_ / "occupied.tmp"));

  // A folder exists but cannot be read as bytes, so this throws instead of giving nullopt as a
  // missing file does.
  EXPECT_THROW(Storage::ReadAllBytes(root_ / "occupied"), std::runtime_error);
}

struct DevSettings {
  int startLevel = 0;
  std::string name;
};
// at() and get_to() throw on a missing key or a wrong type; the loaders under test turn that into
// nullopt and a logged error.
void from_json(const nlohmann::json& j, DevSettings& s) {
  j.at("startLevel").get_to(s.startLevel);
  j.at("name").get_to(s.name);
}
void to_json(nlohmann::json& j, const DevSettings& s) {
  j = {{"startLevel", s.startLevel}, {"name", s.name}};
}

TEST_F(StorageFiles, ResourcesLoadJsonByResourcePath) {
  WriteText(root_ / "assets" / "DevelopmentSettings.json", R"({"startLevel": 3, "name": "dev"})");
  WriteText(root_ / "assets" / "CameraSystem" / "6DNoise.json", R"({"amplitude": [1, 2, 3]})");
  WriteText(root_ / "assets" / "Broken.json", R"({"startLevel": )");
  WriteText(root_ / "assets" / "WrongShape.json", R"({"startLevel": "three"})");

  const auto noise = Resources::LoadJson("CameraSystem/6DNoise");
  ASSERT_TRUE(noise);
  EXPECT_EQ((*noise)["amplitude"][2], 3);

  const auto dev = Resources::Load<DevSettings>("DevelopmentSettings");
  ASSERT_TRUE(dev);
  EXPECT_EQ(dev->startLevel, 3);
  EXPECT_EQ(dev->name, "dev");

  EXPECT_EQ(Resources::LoadJson("NotThere"), std::nullopt);
  // A resource that is not there is no error, so the log is still empty; broken text and a wrong
  // shape below are both logged.
  EXPECT_TRUE(logs_.empty());

  EXPECT_EQ(Resources::LoadJson("Broken"), std::nullopt);
  EXPECT_TRUE(Logged(LogLevel::Error, "Broken.json"));
  EXPECT_EQ(Resources::Load<DevSettings>("WrongShape"), std::nullopt);
  EXPECT_TRUE(Logged(LogLevel::Error, "WrongShape"));
}

TEST_F(StorageFiles, ResourcePathsThatLeaveTheAssetFolderAreRejected) {
  // A real file outside the asset folder, so that nullopt for ../secret comes from the rejection
  // and not from a missing file.
  WriteText(root_ / "secret.json", R"({"leaked": true})");
  WriteText(root_ / "assets" / "ok..name.json", R"({"fine": true})");
  WriteText(root_ / "assets" / "sub" / "x.json", R"({"fine": true})");

  const std::string absolute = (root_ / "secret").string();
  // sub/.. is refused although it does not lead outside, and the length of 15 keeps the NUL and
  // the text after it in the last path.
  for (const std::string& path :
       {std::string("../secret"), std::string("sub/../../secret"), std::string(".."),
        std::string("sub/.."), absolute, std::string(""), std::string("sub/x\0../secret", 15)}) {
    SCOPED_TRACE(path);
    // Cleared for each path, or one rejection would satisfy the check for those that follow.
    logs_.clear();
    EXPECT_EQ(Resources::LoadJson(path), std::nullopt);
    EXPECT_TRUE(Logged(LogLevel::Error, "rejected resource path"));
  }
  // Dots inside a name and "." segments stay inside the folder.
  EXPECT_TRUE(Resources::LoadJson("ok..name"));
  EXPECT_TRUE(Resources::LoadJson("./sub/x"));
}

TEST_F(StorageFiles, JsonUtilityRoundTripsOneRecord) {
  const DevSettings in{7, "caf\xc3\xa9"};
  const std::string text = JsonUtility::ToJson(in);
  const auto out = JsonUtility::FromJson<DevSettings>(text);
  ASSERT_TRUE(out);
  EXPECT_EQ(out->startLevel, 7);
  EXPECT_EQ(out->name, in.name);

  // Text that is not valid UTF-8 still serialises instead of throwing.
  EXPECT_NO_THROW(JsonUtility::ToJson(DevSettings{1, "bad \xff byte"}));

  EXPECT_EQ(JsonUtility::FromJson<DevSettings>("{not json"), std::nullopt);
  // Valid JSON, but without name, which from_json requires.
  EXPECT_EQ(JsonUtility::FromJson<DevSettings>(R"({"startLevel": 1})"), std::nullopt);
  EXPECT_TRUE(Logged(LogLevel::Error, "JsonUtility"));
}

}  // namespace
}  // namespace cw
