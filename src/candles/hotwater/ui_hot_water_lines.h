#pragma once
// The shape hint of a hot-water level: line images (the component's direct children, in
// order) that show the outline the candle is to be bent into. SetLineOn shows the line of the
// level (the list wraps), SetGreen marks it reached, SetLineOff hides it. DrawOutline paints a
// level's target outline into a line's picture.

#include <vector>

#include "platform/base/mathf.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw {

class Image;

class UiHotWaterLines : public Component {
  CW_COMPONENT(UiHotWaterLines)

 public:
  std::vector<Ref<Image>> lines;
  Ref<Image> CurrentLines;

  void SetLineOn(int index);
  void SetGreen();
  void SetLineOff();
  // Paints closed outlines (any units, x across and y up) into line `index`'s picture as a
  // dashed white line, fitted to the picture with its proportions kept.
  void DrawOutline(int index, const std::vector<std::vector<Vec2>>& outlines);

 protected:
  void Awake() override;

 private:
  Image* LineAt(int index) const;
};

}  // namespace cw
