/*
 * Keeps painted textures on disk so that later requests can load them instead of painting again.
 * CachedTexture extends the key with the game version and recipe number, hashes the result into a
 * file name and returns the decoded file if it fits; otherwise it paints and stores the picture.
 * Read and write exceptions are logged, and the caller still gets what paint returns.
 */
#include "content/shop/texture_cache.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/base/log.h"
#include "platform/io/record_file.h"
#include "platform/io/storage.h"

namespace cw::content::shop {
namespace {

constexpr char kMagic[4] = {'C', 'W', 'T', 'X'};
constexpr std::uint32_t kFormat = 1;

// A new game version or recipe number changes every full key, so older files are no longer looked
// up.
std::string FullKey(const std::string& key) {
  return std::string(CW_GAME_VERSION) + "|" + std::to_string(kTextureRecipe) + "|" + key;
}

// Gives the same value in every run, which std::hash does not promise and file names need.
std::uint64_t Fnv1a(const std::string& text) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::filesystem::path FileFor(const std::string& fullKey) {
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.tex", static_cast<unsigned long long>(Fnv1a(fullKey)));
  return std::filesystem::path(Storage::persistentDataPath()) / "cache" / "textures" / name;
}

// Lowest byte first whatever the machine's own order: 258 becomes 2, 1, 0, 0.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Moves the cursor only on success; too few bytes give nullopt.
std::optional<std::uint32_t> GetU32(const std::vector<std::uint8_t>& in, std::size_t& at) {
  if (in.size() < at + 4) return std::nullopt;
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(in[at + i]) << (8 * i);
  at += 4;
  return v;
}

std::vector<std::uint8_t> Encode(const std::string& fullKey, const Texture2D& texture) {
  std::vector<std::uint8_t> out(kMagic, kMagic + 4);
  PutU32(out, kFormat);
  PutU32(out, static_cast<std::uint32_t>(fullKey.size()));
  out.insert(out.end(), fullKey.begin(), fullKey.end());
  PutU32(out, static_cast<std::uint32_t>(texture.width()));
  PutU32(out, static_cast<std::uint32_t>(texture.height()));
  const std::vector<std::uint8_t>& pixels = texture.GetRawTextureData();
  out.insert(out.end(), pixels.begin(), pixels.end());
  // The checksum is computed before its own bytes are appended, so it covers everything ahead of
  // it.
  PutU32(out, Crc32(out));
  return out;
}

// The texture the bytes hold, when they are a whole, undamaged file for this key.
std::shared_ptr<Texture2D> Decode(const std::string& fullKey, const std::vector<std::uint8_t>& in) {
  // Eight bytes hold the magic and the checksum; the minimum also keeps size - 4 from wrapping
  // below.
  if (in.size() < 8 || std::memcmp(in.data(), kMagic, 4) != 0) return nullptr;
  const std::uint32_t crc = Crc32(std::span<const std::uint8_t>(in.data(), in.size() - 4));
  std::size_t tail = in.size() - 4;
  if (GetU32(in, tail) != crc) return nullptr;
  std::size_t at = 4;
  if (GetU32(in, at) != kFormat) return nullptr;
  const std::optional<std::uint32_t> keyLength = GetU32(in, at);
  if (!keyLength || in.size() < at + *keyLength) return nullptr;
  if (std::string(in.begin() + static_cast<std::ptrdiff_t>(at),
                  in.begin() + static_cast<std::ptrdiff_t>(at + *keyLength)) != fullKey) {
    return nullptr;  // another texture whose key hashes alike
  }
  at += *keyLength;
  const std::optional<std::uint32_t> w = GetU32(in, at);
  const std::optional<std::uint32_t> h = GetU32(in, at);
  // Limits the pixel data to 4096 * 4096 * 4 bytes, or 64 MiB, before anything is allocated.
  if (!w || !h || *w == 0 || *h == 0 || *w > 4096 || *h > 4096) return nullptr;
  const std::size_t bytes = static_cast<std::size_t>(*w) * *h * 4;
  // The length must match exactly: a 2 by 2 picture needs 16 pixel bytes plus 4 for the checksum.
  if (in.size() != at + bytes + 4) return nullptr;
  std::vector<std::uint8_t> rgba(in.begin() + static_cast<std::ptrdiff_t>(at),
                                 in.begin() + static_cast<std::ptrdiff_t>(at + bytes));
  return std::make_shared<Texture2D>(static_cast<int>(*w), static_cast<int>(*h), std::move(rgba));
}

}  // namespace

// The key must name everything the picture depends on, or a changed picture would come back with
// its old pixels.
std::shared_ptr<Texture2D> CachedTexture(const std::string& key,
                                         const std::function<std::shared_ptr<Texture2D>()>& paint) {
  const std::string fullKey = FullKey(key);
  const std::filesystem::path file = FileFor(fullKey);
  try {
    if (const auto bytes = Storage::ReadAllBytes(file)) {
      if (auto cached = Decode(fullKey, *bytes)) return cached;
      Debug::LogWarning("Texture cache: " + file.filename().string() +
                        " does not match its texture; painted again");
    }
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Texture cache: cannot read ") + file.string() + ": " + e.what());
    // Returns without writing, so a file that could not be read is left alone.
    return paint();
  }
  std::shared_ptr<Texture2D> texture = paint();
  // A null result is not stored, so the next call paints again.
  if (!texture) return texture;
  try {
    Storage::CreateDirectory(file.parent_path());
    Storage::WriteAllBytesAtomic(file, Encode(fullKey, *texture));
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Texture cache: cannot write ") + file.string() + ": " + e.what());
  }
  return texture;
}

}  // namespace cw::content::shop
