#pragma once
// Number and text formatting for labels.
//
//   FormatThousands(12345)          -> "12,345"
//   FormatThousands(-1234567)       -> "-1,234,567"
//   FormatPattern("{0}%", 42)       -> "42%"
//   FormatPattern("{0} / {1}", 3, 10) -> "3 / 10"
//
// Placeholders are {index} or {index:spec} with the specs
//   N<d>  thousands separators and d decimals ("{0:N0}" -> "12,345")
//   F<d>  fixed, d decimals ("{0:F1}" -> "3.5")
//   D<d>  integer zero-padded to d digits ("{0:D2}" -> "07")
//   P<d>  percent of a fraction ("{0:P0}" with 0.42 -> "42%")
// "{{" and "}}" give literal braces. A placeholder whose index has no argument
// stays in the text as written, so a mistake shows on screen instead of crashing.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace cw {

std::string FormatThousands(long long value);
// With `decimals` digits after the point (rounded half away from zero).
std::string FormatThousands(double value, int decimals);

// One argument of FormatPattern.
class FormatArg {
 public:
  template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
      FormatArg(T value)  // NOLINT: implicit by design
      : kind_(Kind::Integer), integer_(static_cast<long long>(value)) {}
  template <class T>
  requires std::is_floating_point_v<T> FormatArg(T value)
      : kind_(Kind::Real), real_(static_cast<double>(value)) {}                  // NOLINT
  FormatArg(bool value) : kind_(Kind::Text), text_(value ? "True" : "False") {}  // NOLINT
  FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}         // NOLINT
  FormatArg(const char* value) : kind_(Kind::Text), text_(value) {}              // NOLINT
  FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}       // NOLINT

  // The argument under a spec (empty spec: plain).
  std::string Format(std::string_view spec) const;

 private:
  enum class Kind { Integer, Real, Text };
  Kind kind_;
  long long integer_ = 0;
  double real_ = 0.0;
  std::string text_;
};

std::string FormatPatternArgs(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string FormatPattern(std::string_view pattern, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatPatternArgs(pattern, std::span<const FormatArg>(list.data(), list.size()));
}

// UTF-8 to code points; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
// Same, into `out` (its storage reused).
void DecodeUtf8Into(std::string_view text, std::u32string& out);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace cw
