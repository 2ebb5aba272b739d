#pragma once
// The feedback words: for each feedback type a pool of short texts with their
// colours, one of which a label shows at random. Authored in the asset
// "FeedbackInfo".

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/feedback/feedback_type.h"
#include "platform/base/mathf.h"

namespace cw::qel::feedback {

struct FeedbackData {
  std::string feedback;
  Color color = Color::white();
};

struct Feedback {
  FeedbackType feedbackType = FeedbackType::None;
  std::vector<FeedbackData> feedBackPool;
};

struct FeedbackInfo {
  static constexpr std::string_view kResourcePath = "FeedbackInfo";
  std::vector<Feedback> feedBacks;

  // The asset at `resourcePath`; empty (and logged) when it is missing or unreadable.
  static std::optional<FeedbackInfo> Load(std::string_view resourcePath = kResourcePath);
};

// The type named as in the enumeration ("VeryGood"), or empty.
std::optional<FeedbackType> FeedbackTypeFromName(std::string_view name);

void from_json(const nlohmann::json& j, FeedbackData& d);
void from_json(const nlohmann::json& j, Feedback& d);
void from_json(const nlohmann::json& j, FeedbackInfo& d);

}  // namespace cw::qel::feedback
