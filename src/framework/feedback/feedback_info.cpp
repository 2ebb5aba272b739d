/*
 * Turns the feedback asset's JSON into typed records and loads it by resource path. Parsing nests:
 * the info reads its feedback entries, and each entry reads its pool of texts and colours. Absent
 * lists, texts and colours fall back to defaults, but a missing or unknown feedback type throws.
 */
#include "framework/feedback/feedback_info.h"

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/io/storage.h"

namespace cw::qel::feedback {

std::optional<FeedbackType> FeedbackTypeFromName(std::string_view name) {
  // The scan relies on EnemyLoseHealth being the highest value; a type numbered above it would not
  // be found by name, and the numeric check below would reject it too.
  for (int i = 0; i <= static_cast<int>(FeedbackType::EnemyLoseHealth); ++i) {
    const auto type = static_cast<FeedbackType>(i);
    if (ToString(type) == name) return type;
  }
  return std::nullopt;
}

// Colours are [r, g, b] or [r, g, b, a] in 0..1.
void from_json(const nlohmann::json& j, FeedbackData& d) {
  d.feedback = j.value("feedback", std::string());
  // An entry without "color" stays white. With one, [1, 0, 0] becomes opaque red, as alpha
  // defaults to 1; two or five values throw.
  d.color = Color::white();
  if (auto it = j.find("color"); it != j.end()) {
    const std::vector<float> c = it->get<std::vector<float>>();
    if (c.size() < 3 || c.size() > 4)
      throw nlohmann::json::other_error::create(501, "a colour has 3 or 4 values", &j);
    d.color = Color(c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f);
  }
}

// The type is given by name ("VeryGood") or by number (1).
void from_json(const nlohmann::json& j, Feedback& d) {
  const nlohmann::json& type = j.at("feedbackType");
  // Only JSON integers take this branch. A value such as 1.0 goes to the name branch, where
  // reading it as a string throws.
  if (type.is_number_integer()) {
    const int v = type.get<int>();
    if (v < 0 || v > static_cast<int>(FeedbackType::EnemyLoseHealth)) {
      throw nlohmann::json::other_error::create(501, "unknown feedback type", &j);
    }
    d.feedbackType = static_cast<FeedbackType>(v);
  } else {
    const auto named = FeedbackTypeFromName(type.get<std::string>());
    if (!named) throw nlohmann::json::other_error::create(501, "unknown feedback type", &j);
    d.feedbackType = *named;
  }
  d.feedBackPool = j.value("feedBackPool", std::vector<FeedbackData>());
}

void from_json(const nlohmann::json& j, FeedbackInfo& d) {
  d.feedBacks = j.value("feedBacks", std::vector<Feedback>());
}

std::optional<FeedbackInfo> FeedbackInfo::Load(std::string_view resourcePath) {
  std::optional<FeedbackInfo> info = Resources::Load<FeedbackInfo>(resourcePath);
  if (!info) {
    Debug::LogError("Feedback asset '" + std::string(resourcePath) + "' is missing or unreadable");
  }
  // A failed load is logged but still returned as empty, so callers check the result before using
  // it.
  return info;
}

}  // namespace cw::qel::feedback
