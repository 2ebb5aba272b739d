#pragma once
// The shape hint of a hot-water level: one line image per level look (the component's direct
// children, in order). SetLineOn shows the line of the level (the list wraps), SetGreen marks
// it reached, SetLineOff hides it.

#include <vector>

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

 protected:
  void Awake() override;
};

}  // namespace cw
