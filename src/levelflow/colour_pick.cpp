/*
 * Draws a level's colours by shuffling the candidates and, where a bar is given, rearranges that
 * bar as the draw goes on.
 */
#include "levelflow/colour_pick.h"

#include <algorithm>
#include <utility>

#include "levelflow/session_hud.h"
#include "platform/base/random.h"

namespace cw {

std::vector<LevelColorData> PickColours(std::vector<int> candidates, int count,
                                        ColorChoiceBar* bar) {
  std::vector<LevelColorData> picked;
  // A uniform shuffle: a fresh random key per candidate, then the order of the keys.
  std::vector<std::pair<float, int>> keyed;
  keyed.reserve(candidates.size());
  for (int colour : candidates) keyed.emplace_back(Random::value(), colour);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // A negative `count` picks nothing and one beyond the candidates picks them all: 5 from 3
  // candidates gives 3.
  const std::size_t take = std::min<std::size_t>(keyed.size(), std::max(0, count));
  for (std::size_t i = 0; i < take; ++i) {
    picked.push_back(LevelColorData{keyed[i].second});
    if (bar == nullptr) continue;
    // The options are read again for each pick because the previous move shifted the positions.
    // Picks 4 then 7 leave the bar starting 7, 4.
    const std::vector<int> options = bar->optionColors();
    auto it = std::find(options.begin(), options.end(), keyed[i].second);
    if (it != options.end()) bar->MoveOptionToFront(static_cast<int>(it - options.begin()));
  }
  const int first = Random::Range(0, 2);
  const int second = Random::Range(0, 2);
  if (bar != nullptr) {
    const int offered = static_cast<int>(bar->optionColors().size());
    if (first < offered && second < offered) bar->MoveOptionToFront(second);
  }
  return picked;
}

}  // namespace cw
