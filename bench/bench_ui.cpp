// UI cost per frame: a shop-like screen of rows of buttons (rounded panel, icon,
// price label with an outline) in layout groups.
// Budget: building the draw list under 1 ms, a raycast under 0.2 ms (frame is 33 ms).

#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/input.h"
#include "platform/core/screen.h"
#include "platform/engine/engine_services.h"
#include "platform/ui/ui.h"
#include "platform/core/world.h"

namespace cw {
namespace {

// Needs a live World, so both benchmarks construct one first. Each row adds four buttons, so 4
// rows give 16 and 10 rows give 40, each with its own icon and outlined price.
void BuildScreen(int rows) {
  GameObject& root = GameObject::Create("Shop");
  root.AddComponent<Canvas>();
  RectTransform& list = RectTransform::Create("List", &root.transform());
  list.StretchToParent();
  auto& column = list.gameObject().AddComponent<VerticalLayoutGroup>();
  column.spacing = 8;
  column.childControlWidth = true;
  column.childForceExpandWidth = true;
  for (int r = 0; r < rows; ++r) {
    RectTransform& row = RectTransform::Create("Row", &list.transform());
    // The width of 0 is only a placeholder, because the column controls and expands its children's
    // width. At height 160 with spacing 8, ten rows need 10 * 160 + 9 * 8 = 1672 units.
    row.SetSizeDelta(Vec2(0, 160));
    auto& h = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    h.spacing = 12;
    h.childAlignment = TextAnchor::MiddleCenter;
    for (int c = 0; c < 4; ++c) {
      RectTransform& cell = RectTransform::Create("Item", &row.transform());
      cell.SetSizeDelta(Vec2(240, 150));
      auto& panel = cell.gameObject().AddComponent<Image>();
      panel.sprite = UiSprites::RoundedRect();
      panel.type = Image::Type::Sliced;
      cell.gameObject().AddComponent<Button>();
      RectTransform& icon = RectTransform::Create("Icon", &cell.transform());
      icon.SetSizeDelta(Vec2(60, 60));
      icon.SetAnchoredPosition(Vec2(-70, 0));
      icon.gameObject().AddComponent<Image>().sprite = UiSprites::Coin();
      RectTransform& price = RectTransform::Create("Price", &cell.transform());
      price.SetSizeDelta(Vec2(140, 60));
      price.SetAnchoredPosition(Vec2(30, 0));
      auto& text = price.gameObject().AddComponent<Text>();
      // Gives each item its own amount: row 0, column 0 shows 1250, and row 2, column 3 shows 1250
      // * 12 = 15000.
      text.text = FormatThousands(1250LL * (r * 4 + c + 1));
      text.alignment = TextAnchor::MiddleCenter;
      price.gameObject().AddComponent<Outline>();
    }
  }
}

void BM_UiBuildDrawList(benchmark::State& state) {
  World world(EngineServices());
  Screen::SetSize(540, 960);
  BuildScreen(static_cast<int>(state.range(0)));
  // One untimed frame runs first, so the loop measures a screen that has already been through a
  // step.
  world.Step();
  UiDrawList list;
  for (auto _ : state) {
    // Reuses one list but empties it for each pass, so the batch count read after the loop
    // describes a single build.
    list.Clear();
    UiOverlay::BuildDrawList(list);
    benchmark::DoNotOptimize(list.batches.data());
  }
  state.counters["batches"] = static_cast<double>(list.batches.size());
}
BENCHMARK(BM_UiBuildDrawList)->Arg(4)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_UiRaycast(benchmark::State& state) {
  World world(EngineServices());
  Screen::SetSize(540, 960);
  BuildScreen(10);
  world.Step();
  // The point is the centre of the 540 x 960 screen set above.
  for (auto _ : state) benchmark::DoNotOptimize(UiEventSystem::RaycastTopmost(Vec2(270, 480)));
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cw
