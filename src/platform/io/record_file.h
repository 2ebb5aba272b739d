#pragma once
// One save record in one file:
//
//   magic "CWREC1\0\0" | format version u32 | type name (u32 length + bytes) |
//   payload length u64 | payload | CRC32 of everything before it
//
// all little-endian. Files are replaced atomically. A file that exists but does
// not decode (damaged, cut short, or holding another record type) is moved aside
// to "<name>.corrupt" with a warning, so a later save cannot overwrite the
// evidence and the player's data can still be recovered by hand.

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

class RecordFile {
 public:
  static constexpr char kMagic[8] = {'C', 'W', 'R', 'E', 'C', '1', '\0', '\0'};
  static constexpr std::uint32_t kFormatVersion = 1;

  // Relative paths are taken inside the data folder. Throws std::runtime_error
  // when the file cannot be written.
  template <serial::Record T>
  static void Save(const std::filesystem::path& path, const T& record, std::string_view typeName) {
    BinaryWriter payload;
    payload.WriteRecord(record);
    Write(path, typeName, payload.bytes());
  }

  // nullopt when the file is missing (silently) or cannot be decoded (warned
  // and moved aside). Throws std::runtime_error when it exists but cannot be read.
  template <serial::Record T>
  static std::optional<T> Load(const std::filesystem::path& path, std::string_view typeName) {
    const std::filesystem::path file = Resolve(path);
    auto bytes = ReadFile(file);
    if (!bytes) return std::nullopt;
    try {
      const std::span<const std::uint8_t> payload = Unwrap(*bytes, typeName);
      T record{};
      BinaryReader reader(payload);
      reader.Read(record);
      return record;
    } catch (const DecodeError& e) {
      MoveAside(file, e.what());
      return std::nullopt;
    }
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
  static std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& file);
  static void MoveAside(const std::filesystem::path& file, std::string_view reason);
};

}  // namespace cw
