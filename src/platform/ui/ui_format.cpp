/*
 * Builds label text from numbers and patterns, and converts between UTF-8 and code points.
 * FormatPatternArgs scans the pattern once and hands each valid placeholder's spec to
 * FormatArg::Format, which picks the number style; fixed, percent and most grouped output goes
 * through Fixed for rounding. Bad input is kept visible instead of raising an error: a broken
 * placeholder is copied as written, and malformed text becomes U+FFFD.
 */
#include "platform/ui/ui_format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace cw {
namespace {

// Inserts a comma every three digits of the integer part of a plain number.
std::string GroupThousands(std::string digits) {
  std::size_t start = (!digits.empty() && digits[0] == '-') ? 1 : 0;
  std::size_t end = digits.find('.');
  if (end == std::string::npos) end = digits.size();
  // Works from the right so that earlier insertions do not shift later positions. For "-1234567",
  // start is 1 and i runs 8, 5, 2: commas go in at 5 and 2, giving "-1,234,567". Counting from
  // start keeps a comma from following the minus sign.
  for (std::size_t i = end; i > start + 3; i -= 3) digits.insert(i - 3, 1, ',');
  return digits;
}

std::string Fixed(double value, int decimals) {
  decimals = std::clamp(decimals, 0, 15);
  if (!std::isfinite(value))
    return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
  // Half away from zero, as players expect ("2.5" -> "3"), not the binary nearest.
  const double scale = std::pow(10.0, decimals);
  double rounded = std::round(std::abs(value) * scale) / scale;
  // A small negative value can round to negative zero: -0.004 with two decimals prints as "-0.00",
  // and the sign is removed below.
  if (value < 0) rounded = -rounded;
  // The largest double has 309 integer digits; with sign, point and 15 decimals that is 326
  // characters, so the buffer is large enough.
  char buffer[400];
  auto result =
      std::to_chars(buffer, buffer + sizeof(buffer), rounded, std::chars_format::fixed, decimals);
  std::string out(buffer, result.ptr);
  // "-0" and "-0.00" read as zero.
  if (out[0] == '-' && out.find_first_not_of("-0.") == std::string::npos) out.erase(0, 1);
  return out;
}

// Gives the fewest digits that read back as the same double, so 3.5 prints as "3.5" without
// padding.
std::string Shortest(double value) {
  if (!std::isfinite(value)) return Fixed(value, 0);
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

// Parses the digits after a spec letter; `fallback` when there are none.
int SpecDigits(std::string_view spec, int fallback) {
  if (spec.size() < 2) return fallback;
  int value = 0;
  auto result = std::from_chars(spec.data() + 1, spec.data() + spec.size(), value);
  // "F2" gives 2 and "F99" is limited to 15, while "Fx" has no number and gives the fallback.
  return result.ec == std::errc() ? std::clamp(value, 0, 15) : fallback;
}

}  // namespace

std::string FormatThousands(long long value) {
  return GroupThousands(std::to_string(value));
}

std::string FormatThousands(double value, int decimals) {
  return GroupThousands(Fixed(value, decimals));
}

std::string FormatArg::Format(std::string_view spec) const {
  // Text ignores the spec, so "{0:N0}" with a string argument prints the string unchanged.
  if (kind_ == Kind::Text) return text_;
  const char letter = spec.empty() ? '\0' : static_cast<char>(std::toupper(spec[0]));
  const double asReal = kind_ == Kind::Integer ? static_cast<double>(integer_) : real_;
  switch (letter) {
    case 'N':
      // Integers stay off the double path when no decimals are wanted, since a double cannot hold
      // every integer above 2^53. A bare "N" therefore means no decimals for an integer but two
      // for a real.
      if (kind_ == Kind::Integer && SpecDigits(spec, 0) == 0) return FormatThousands(integer_);
      return FormatThousands(asReal, SpecDigits(spec, 2));
    case 'F':
      return Fixed(asReal, SpecDigits(spec, 2));
    case 'P':
      // Scaling comes before rounding: 0.125 with "P0" becomes 12.5 and prints as "13%".
      return Fixed(asReal * 100.0, SpecDigits(spec, 2)) + "%";
    case 'D': {
      if (kind_ != Kind::Integer) break;
      // Negating as unsigned avoids overflow for the smallest long long, which has no positive
      // counterpart.
      const auto magnitude = integer_ < 0 ? 0ULL - static_cast<unsigned long long>(integer_)
                                          : static_cast<unsigned long long>(integer_);
      std::string digits = std::to_string(magnitude);
      const auto width = static_cast<std::size_t>(SpecDigits(spec, 0));
      if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
      // The sign is added after padding and does not count towards the width: -7 with "D3" gives
      // "-007".
      return (integer_ < 0 ? "-" : "") + digits;
    }
    default:
      break;
  }
  return kind_ == Kind::Integer ? std::to_string(integer_) : Shortest(real_);
}

std::string FormatPatternArgs(std::string_view pattern, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(pattern.size() + 8);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // Tested before placeholders, so "{{0}}" comes out as "{0}" and no argument is read.
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    const std::size_t close = pattern.find('}', i);
    if (close == std::string_view::npos) {
      // Without a closing brace the rest of the pattern is literal text, and scanning stops.
      out.append(pattern.substr(i));
      break;
    }
    const std::string_view inside = pattern.substr(i + 1, close - i - 1);
    const std::size_t colon = inside.find(':');
    const std::string_view indexText = inside.substr(0, colon);
    std::size_t index = 0;
    auto parsed = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    // The index must be digits only and within range, so "{}", "{-1}" and "{0x}" are all copied
    // through as written.
    const bool valid = !indexText.empty() && parsed.ec == std::errc() &&
                       parsed.ptr == indexText.data() + indexText.size() && index < args.size();
    if (valid) {
      // The formatted argument is not scanned again, so braces inside it stay literal.
      out += args[index].Format(colon == std::string_view::npos ? std::string_view()
                                                                : inside.substr(colon + 1));
    } else {
      out.append(pattern.substr(i, close - i + 1));
    }
    i = close;
  }
  return out;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  DecodeUtf8Into(text, out);
  return out;
}

void DecodeUtf8Into(std::string_view text, std::u32string& out) {
  out.clear();
  // Each code point uses at least one byte, so the byte count is always enough room.
  out.reserve(text.size());
  constexpr char32_t kReplacement = 0xFFFD;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
      out.push_back(b0);
      ++i;
      continue;
    } else if ((b0 & 0xE0) == 0xC0) {
      length = 2;
      cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
      length = 3;
      cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
      length = 4;
      cp = b0 & 0x07;
    } else {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // A sequence cut off by the end of the text fails here, before the loop can read past it.
    bool ok = i + length <= text.size();
    for (int k = 1; ok && k < length; ++k) {
      const auto b = static_cast<unsigned char>(text[i + k]);
      if ((b & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
      cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed.
    static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (ok && (cp < kMin[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (!ok) {
      out.push_back(kReplacement);
      // Only one byte is skipped, so a valid character after a broken sequence survives: E2 82 41
      // gives two replacements and then "A".
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(length);
  }
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t cp : text) {
    // Surrogates and values out of range have no UTF-8 form, so they are written as U+FFFD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

}  // namespace cw
