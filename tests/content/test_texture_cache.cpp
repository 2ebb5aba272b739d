// The cache of painted shop surfaces in the data folder: a second launch reads what the first
// painted, byte for byte; a damaged or foreign file is painted again and replaced; what cannot be
// read at all is painted and left alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "content/shop/shop_textures.h"
#include "content/shop/texture_cache.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

namespace fs = std::filesystem;

class TextureCacheTest : public test::WorldTest {
 protected:
  std::shared_ptr<Texture2D> Get(const std::string& key, Color fill = Color(0.2f, 0.4f, 0.6f, 1)) {
    return content::shop::CachedTexture(key, [this, fill] {
      ++paints_;
      return std::make_shared<Texture2D>(8, 4, fill);
    });
  }
  std::vector<fs::path> Files() const {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dataDir() / "cache" / "textures", ec)) {
      out.push_back(e.path());
    }
    return out;
  }
  int paints_ = 0;
};

TEST_F(TextureCacheTest, ASecondReadComesFromTheFileWithTheSamePixels) {
  const auto painted = Get("swatch");
  EXPECT_EQ(paints_, 1);
  ASSERT_EQ(Files().size(), 1u);
  const auto read = Get("swatch");
  EXPECT_EQ(paints_, 1);
  ASSERT_EQ(read->width(), 8);
  ASSERT_EQ(read->height(), 4);
  EXPECT_EQ(read->GetRawTextureData(), painted->GetRawTextureData());
  // Another key is another texture.
  Get("other", Color::red());
  EXPECT_EQ(paints_, 2);
  EXPECT_EQ(Files().size(), 2u);
  // A shop surface through the cache is the surface painted without it.
  const auto planks = content::shop::Planks(Color(0.6f, 0.4f, 0.3f, 1), 6, 3);
  const auto again = content::shop::Planks(Color(0.6f, 0.4f, 0.3f, 1), 6, 3);
  EXPECT_EQ(planks->GetRawTextureData(), again->GetRawTextureData());
  EXPECT_EQ(again->wrapMode, WrapMode::Repeat);
  EXPECT_TRUE(again->mipmaps);
  EXPECT_NE(content::shop::Planks(Color(0.6f, 0.4f, 0.3f, 1), 6, 4)->GetRawTextureData(),
            planks->GetRawTextureData());
}

TEST_F(TextureCacheTest, DamagedFilesArePaintedAgainAndUnreadableOnesLeftAlone) {
  const auto painted = Get("swatch");
  ASSERT_EQ(Files().size(), 1u);
  const fs::path file = Files().front();
  const auto size = fs::file_size(file);
  struct Damage {
    const char* what;
    void (*apply)(const fs::path&, std::uintmax_t);
  };
  const Damage damages[] = {
      {"a flipped pixel byte",
       [](const fs::path& f, std::uintmax_t n) {
         std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
         io.seekp(static_cast<std::streamoff>(n - 10));
         io.put('\x7f');
       }},
      {"cut short", [](const fs::path& f, std::uintmax_t n) { fs::resize_file(f, n / 2); }},
      {"empty", [](const fs::path& f, std::uintmax_t) { fs::resize_file(f, 0); }},
  };
  for (const Damage& d : damages) {
    d.apply(file, size);
    paints_ = 0;
    const auto again = Get("swatch");
    EXPECT_EQ(paints_, 1) << d.what;
    EXPECT_EQ(again->GetRawTextureData(), painted->GetRawTextureData()) << d.what;
    EXPECT_EQ(fs::file_size(file), size) << d.what << ": replaced by a whole file";
    paints_ = 0;
    Get("swatch");
    EXPECT_EQ(paints_, 0) << d.what;
  }
  // A folder where the file should be: painted every time, never removed.
  fs::remove(file);
  fs::create_directory(file);
  paints_ = 0;
  Get("swatch");
  Get("swatch");
  EXPECT_EQ(paints_, 2);
  EXPECT_TRUE(fs::is_directory(file));
  EXPECT_TRUE(Logged(LogLevel::Error, "Texture cache"));
}

}  // namespace
}  // namespace cw
