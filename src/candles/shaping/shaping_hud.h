#pragma once
// The shaping game's HUD: the layer strip, the chisel bar, the OK buttons of carving and
// smoothing, the reference picture of the target, the lighter bar, the end card and a hint
// line. The named pieces are registered with the UI manager under their ids so the states
// find them as "candleShapingUIDripping", "toolsChooseBar", "chiselOkButton",
// "smoothnessOkButton", "candleShapingReferencePhoto" and "candleShapingEndLevel".

#include <optional>
#include <string>
#include <vector>

#include "candles/shaping/shaping_types.h"
#include "framework/events/callback_list.h"
#include "platform/base/mathf.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw {

class Template;

enum class ShapingHudTarget { Chisel, ChiselOk, SmoothnessOk, Lighter, Next };

class ShapingHud : public Component {
  CW_COMPONENT(ShapingHud)
 public:
  ShapingHud() = default;
  ShapingHud(const ShapingHud&) = delete;

  // The lighters on the lighter bar, with the colour of each icon.
  std::vector<const Template*> lighters;
  std::vector<Color> lighterColors;
  // Whether the end card offers a button to play on (the development scene).
  bool showNextButton = false;

  CallbackList<> ChiselOkPressed;
  CallbackList<> SmoothnessOkPressed;
  CallbackList<> NextPressed;

  void Build();
  // The target's profile for the reference picture: radius (0..1) along the candle.
  void SetReference(std::vector<float> profile);
  void ShowLighterBar(bool show);
  void SetHint(const std::string& text);
  // Where the automatic player taps for a HUD target (`key`: chisel kind or lighter index).
  std::optional<Vec2> ScreenPoint(ShapingHudTarget target, int key = 0) const;

 private:
  void BuildStrip(Transform& canvas);
  void BuildToolsBar(Transform& canvas);
  void BuildLighterBar(Transform& canvas);
  void BuildEndCard(Transform& canvas);

  Ref<GameObject> canvas_;
  Ref<GameObject> chiselButtons_[3];
  Ref<GameObject> chiselOk_;
  Ref<GameObject> smoothOk_;
  Ref<GameObject> lighterBar_;
  std::vector<Ref<GameObject>> lighterButtons_;
  Ref<GameObject> next_;
  Ref<GameObject> hint_;
  Ref<GameObject> reference_;
};

}  // namespace cw
