#pragma once
// One save record in one file:
//
//   magic "CWREC1\0\0" | format version u32 | type name (u32 length + bytes) |
//   payload length u64 | payload | CRC32 of everything before it
//
// all little-endian. Files are replaced atomically. A file that exists but does
// not decode (damaged, cut short, or holding another record type) is moved aside
// to "<name>.corrupt" with a logged error, so a later save cannot overwrite the
// evidence and the player's data can still be recovered by hand. A file that
// exists but cannot be read at all (a folder in its place, no permission, an
// I/O error) reads as absent with a logged error and is never replaced: saves
// to it fail until a later run can read it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/serializer.h"

namespace cw {

// CRC-32 (IEEE 802.3, the zlib one).
std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);

// What a read found.
enum class RecordStatus {
  Loaded,       // decoded
  Missing,      // no file
  Undecodable,  // a file that does not decode; moved aside when that was possible
  Unreadable,   // a file (or something else) that cannot be read; left as it is
};

template <class T>
struct LoadedRecord {
  RecordStatus status = RecordStatus::Missing;
  std::optional<T> record;  // set when Loaded
};

class RecordFile {
 public:
  static constexpr char kMagic[8] = {'C', 'W', 'R', 'E', 'C', '1', '\0', '\0'};
  static constexpr std::uint32_t kFormatVersion = 1;

  // Relative paths are taken inside the data folder. Throws std::runtime_error
  // when the file cannot be written, and without touching it when it holds
  // data this process could not read (see above).
  template <serial::Record T>
  static void Save(const std::filesystem::path& path, const T& record, std::string_view typeName) {
    BinaryWriter payload;
    payload.WriteRecord(record);
    Write(path, typeName, payload.bytes());
  }

  // Never throws: every failure is a status, logged as an error (a missing file
  // is silent).
  template <serial::Record T>
  static LoadedRecord<T> Read(const std::filesystem::path& path, std::string_view typeName) {
    LoadedRecord<T> out;
    std::filesystem::path file;
    std::optional<std::vector<std::uint8_t>> bytes;
    if (!ReadFile(path, file, bytes)) {
      out.status = RecordStatus::Unreadable;
      return out;
    }
    if (!bytes) return out;
    try {
      const std::span<const std::uint8_t> payload = Unwrap(*bytes, typeName);
      T record{};
      BinaryReader reader(payload);
      reader.Read(record);
      out.record = std::move(record);
      out.status = RecordStatus::Loaded;
    } catch (const DecodeError& e) {
      out.status = MoveAside(file, e.what()) ? RecordStatus::Undecodable : RecordStatus::Unreadable;
    } catch (const std::exception& e) {
      NoteUnreadable(file, e.what());
      out.status = RecordStatus::Unreadable;
    }
    return out;
  }

  // The record, or nullopt when Read found none (see Read).
  template <serial::Record T>
  static std::optional<T> Load(const std::filesystem::path& path, std::string_view typeName) {
    return Read<T>(path, typeName).record;
  }

  // The whole file image for a payload (exposed for tests and tools).
  static std::vector<std::uint8_t> Wrap(std::string_view typeName,
                                        std::span<const std::uint8_t> payload);
  // The payload inside a file image; throws DecodeError when the image is not
  // a well-formed record file of that type.
  static std::span<const std::uint8_t> Unwrap(std::span<const std::uint8_t> image,
                                              std::string_view typeName);

  static std::filesystem::path Resolve(const std::filesystem::path& path);
  static std::filesystem::path CorruptPath(const std::filesystem::path& path);

 private:
  static void Write(const std::filesystem::path& path, std::string_view typeName,
                    std::span<const std::uint8_t> payload);
  // Resolves `path` into `file` and reads it into `bytes` (nullopt: no file).
  // False, logged, when it exists but cannot be read.
  static bool ReadFile(const std::filesystem::path& path, std::filesystem::path& file,
                       std::optional<std::vector<std::uint8_t>>& bytes);
  // Renames the file to its ".corrupt" name (logged either way); when that
  // fails the file is kept from being overwritten and the result is false.
  static bool MoveAside(const std::filesystem::path& file, std::string_view reason);
  // Logs the failure and keeps the file from being overwritten by this process.
  static void NoteUnreadable(const std::filesystem::path& file, std::string_view reason);
};

}  // namespace cw
