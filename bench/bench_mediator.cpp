// Event mediator: sends to a key with 10 handlers, the way the coin and UI
// events are used. The figure to read is the time for 10,000 sends.

#include <benchmark/benchmark.h>

#include <vector>

#include "framework/events/coin_events.h"
#include "framework/events/mediator.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/engine/engine_services.h"

namespace cw {
namespace {

class CoinCounter : public Component {
  CW_COMPONENT(CoinCounter)
 public:
  long total = 0;
  void OnAddCoin(int coins, bool save) { total += save ? coins : -coins; }
};

void BM_TenThousandSendsToTenHandlers(benchmark::State& state) {
  World world(EngineServices());
  std::vector<CoinCounter*> counters;
  for (int i = 0; i < 10; ++i) {
    auto& c = GameObject::Create("Counter").AddComponent<CoinCounter>();
    qel::events::coin::AddCoinEvent::Subscribe(&c, &CoinCounter::OnAddCoin);
    counters.push_back(&c);
  }
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) qel::events::coin::AddCoinEvent::Send(1, true);
  }
  benchmark::DoNotOptimize(counters.front()->total);
  state.SetItemsProcessed(state.iterations() * 10000 * 10);
}
BENCHMARK(BM_TenThousandSendsToTenHandlers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cw
