// The colour bars the game ships: every pair of swatches one bar offers stays apart for
// typical vision and for each dichromacy, so no level asks a colour-blind player to tell two
// identical-looking swatches apart.

#include <gtest/gtest.h>

#include <string>

#include "content/hud/hud_options.h"
#include "hud/color_data.h"
#include "hud/color_vision.h"

namespace cw {
namespace {

std::vector<OfferedColor> Offered(const ColorDataContainer& palette,
                                  const std::vector<ColorType>& bar) {
  std::vector<OfferedColor> out;
  for (ColorType type : bar) {
    const auto entry = palette.Get(type);
    EXPECT_TRUE(entry) << ToString(type) << " is offered but not in the palette";
    if (entry) out.push_back({type, entry->color});
  }
  return out;
}

TEST(ShippedPalette, NoBarOffersTwoColoursAnyVisionConfuses) {
  const auto palette = ColorDataContainer::Load();
  ASSERT_TRUE(palette);
  struct Bar {
    const char* name;
    const std::vector<ColorType>& colors;
  };
  for (const Bar& bar : {Bar{"wax colours", content::WaxColorOptions()},
                         Bar{"hot-water colours", content::HotWaterColorOptions()}}) {
    SCOPED_TRACE(bar.name);
    for (const ColorClash& c : FindColorClashes(Offered(*palette, bar.colors))) {
      ADD_FAILURE() << ToString(c.a) << " and " << ToString(c.b) << " differ by only "
                    << c.difference << " with " << ToString(c.vision);
    }
  }
}

}  // namespace
}  // namespace cw
