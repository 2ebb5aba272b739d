#pragma once
// Where the game keeps its files: the player's data folder (saves, settings)
// and the read-only asset folder (configuration JSON). Also the small file
// helpers the save code is built on.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"

namespace cw {

class Storage {
 public:
  // The player's data folder. The app passes --data-dir; without it the folder is
  // $XDG_DATA_HOME/candlewright or ~/.local/share/candlewright (also what an
  // empty path selects). A relative folder is taken from the working folder
  // at this call and kept absolute.
  static void SetDataDir(std::filesystem::path dir);
  // The data folder, created on first use.
  static std::string persistentDataPath();
  // Bumped by every SetDataDir, so stores opened on the old folder can notice.
  static std::uint64_t dataDirGeneration() noexcept;

  // The asset folder: SetAssetDir wins, then the CW_ASSET_DIR environment
  // variable, then the folder found beside the program (an installed copy's
  // ../share/candlewright/assets, a build tree's "assets" link), then the
  // folder the build was configured with.
  static std::string assetDir();
  static void SetAssetDir(std::filesystem::path dir);
  // Forgets SetAssetDir, back to the environment / build default.
  static void ResetAssetDir();

  static bool DirectoryExists(const std::filesystem::path& path);
  // Creates the folder and its parents; false (and a logged error) on failure.
  static bool CreateDirectory(const std::filesystem::path& path);
  // Removes the folder and everything below it; true when it is gone.
  static bool DeleteDirectory(const std::filesystem::path& path);
  static bool FileExists(const std::filesystem::path& path);
  // True when the file is gone afterwards (also when it never existed).
  static bool DeleteFile(const std::filesystem::path& path);

  // The whole file; nullopt when it does not exist. Throws std::runtime_error
  // when it exists but cannot be read (also when it is not a regular file).
  static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path);
  // Replaces the file so that a crash leaves either the old or the new
  // contents: writes "<file>.tmp", syncs it, renames it over the file and syncs
  // the folder. Throws std::runtime_error on any failure (no .tmp is left).
  static void WriteAllBytesAtomic(const std::filesystem::path& path,
                                  std::span<const std::uint8_t> bytes);

  // Removes the "<name>.tmp" files a kill in the middle of WriteAllBytesAtomic
  // left in `dir` (regular files only; each one logged). Returns how many went.
  static int RemoveStaleTempFiles(const std::filesystem::path& dir);

  // Benchmarks and test set-up only: skips every fsync (files and the settings database) to
  // measure what durability costs. On by default.
  static void SetFsyncEnabled(bool enabled) noexcept;
  static bool fsyncEnabled() noexcept;
};

// Configuration assets addressed by resource path: "CameraSystem/6DNoise" is
// <assetDir>/CameraSystem/6DNoise.json.
class Resources {
 public:
  // nullopt when the asset is missing; nullopt and a logged error when it is
  // not valid JSON or the path would leave the asset folder.
  static std::optional<nlohmann::json> LoadJson(std::string_view resourcePath);

  template <class T>
  static std::optional<T> Load(std::string_view resourcePath) {
    auto json = LoadJson(resourcePath);
    if (!json) return std::nullopt;
    try {
      return json->get<T>();
    } catch (const nlohmann::json::exception& e) {
      Debug::LogError("Resources: '" + std::string(resourcePath) +
                      "' does not match its type: " + e.what());
      return std::nullopt;
    }
  }

  // True when the path is relative and has no ".." segment.
  static bool IsSafeResourcePath(std::string_view resourcePath);
};

// One small record to and from JSON text, through the type's to_json/from_json.
class JsonUtility {
 public:
  template <class T>
  static std::string ToJson(const T& value, bool pretty = false) {
    return nlohmann::json(value).dump(pretty ? 2 : -1, ' ', false,
                                      nlohmann::json::error_handler_t::replace);
  }

  // nullopt and a logged error when the text is not JSON or does not fit T.
  template <class T>
  static std::optional<T> FromJson(std::string_view text) {
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
      Debug::LogError("JsonUtility: text is not valid JSON");
      return std::nullopt;
    }
    try {
      return json.get<T>();
    } catch (const nlohmann::json::exception& e) {
      Debug::LogError(std::string("JsonUtility: JSON does not match the type: ") + e.what());
      return std::nullopt;
    }
  }
};

}  // namespace cw
