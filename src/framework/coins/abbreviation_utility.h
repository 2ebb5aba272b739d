#pragma once
// Short forms of large numbers for coin labels: 1500 -> "1.50k", 2500000 -> "2M 500k".

#include <string>
#include <string_view>
#include <vector>

namespace cw::qel::coin {

class AbbreviationUtility {
 public:
  struct Abbreviation {
    double threshold;
    std::string_view suffix;
  };
  // Sorted by threshold.
  static const std::vector<Abbreviation>& Abbreviations();

  // Below 1000: the plain number ("999", "12.5"). Parts are separated by one space,
  // with none after the last ("2M", "2M 500k"). Negative numbers read as their
  // magnitude with a leading minus.
  static std::string AbbreviateNumber(float number);
};

}  // namespace cw::qel::coin
