/*
 * Splits a number into billions, millions and a remainder in thousands, and joins the parts that
 * are present. Small, negative and non-finite numbers are dealt with first, so the splitting works
 * on finite values of 1000 or more. Fractions appear only in the thousands part.
 */
#include "framework/coins/abbreviation_utility.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace cw::qel::coin {
namespace {

// Shortest text that reads back as the same float: 250 -> "250", 12.5 -> "12.5".
std::string PlainNumber(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

std::string Join(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty()) text += ' ';
    text += part;
  }
  return text;
}

}  // namespace

const std::vector<AbbreviationUtility::Abbreviation>& AbbreviationUtility::Abbreviations() {
  static const std::vector<Abbreviation> table = {
      {1000.0, "k"}, {1000000.0, "M"}, {1000000000.0, "B"}};
  return table;
}

std::string AbbreviationUtility::AbbreviateNumber(float number) {
  // Has to come first: NaN fails every comparison below, and infinity would turn the remainder
  // into NaN.
  if (std::isnan(number) || std::isinf(number)) return PlainNumber(number);
  if (number < 0.0f) {
    if (number > -1000.0f) return PlainNumber(number);
    std::string text(1, '-');
    // The sign is written once and the magnitude goes through the same steps: -1500 gives
    // "-1.50k".
    text += AbbreviateNumber(-number);
    return text;
  }
  if (number < 1000.0f) return PlainNumber(number);

  // Doubles, so that 1020 / 1000 keeps its two hundredths.
  double rest = number;
  std::vector<std::string> parts;
  const auto& table = Abbreviations();
  for (auto it = table.rbegin(); it != table.rend(); ++it) {
    // Thousands are left to the code after the loop, which can add hundredths.
    if (it->threshold <= 1000.0) continue;
    if (std::fabs(rest) < it->threshold) continue;
    const double q = std::floor(rest / it->threshold);
    // The largest float divided by a billion is about 3.4e29, which is 30 digits and fits the
    // buffer.
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%.0f", q);
    parts.push_back(std::string(buffer) + std::string(it->suffix));
    rest -= q * it->threshold;
  }
  // Nothing is left after whole millions or billions, so 2000000 ends as "2M" without a "0k".
  if (rest < 1.0) return Join(parts);

  const double thousands = rest / 1000.0;
  const double whole = std::floor(thousands);
  // The cast cuts off instead of rounding, so 999999 gives "999.99k" and never "1000k". A single
  // hundredth is dropped below: 1010 reads "1k", 1020 reads "1.02k".
  const int hundredths = static_cast<int>((thousands - whole) * 100.0);
  char buffer[48];
  if (hundredths >= 2) {
    std::snprintf(buffer, sizeof(buffer), "%.0f.%02dk", whole, hundredths);
  } else {
    std::snprintf(buffer, sizeof(buffer), "%.0fk", whole);
  }
  parts.emplace_back(buffer);
  return Join(parts);
}

}  // namespace cw::qel::coin
