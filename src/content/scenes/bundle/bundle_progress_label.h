#pragma once
// The bundle UI's heading: the progression step (asked from the progression
// manager through its status event), the names of the core, environment and
// level on screen, and a word of praise once a new step is shown.

#include <string>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/ui/ui_text.h"

namespace cw::content::bundle {

class BundleProgressLabel : public Component {
  CW_COMPONENT(BundleProgressLabel)

 public:
  BundleProgressLabel() = default;
  BundleProgressLabel(const BundleProgressLabel&) = default;

  Ref<Text> stepLabel;
  Ref<Text> placeLabel;

  // "BundleCoreWorkshop" -> "Workshop": the scene name without the set's prefix.
  static std::string DisplayName(const std::string& sceneName);

 protected:
  void Start() override;
  void Update() override;

 private:
  Routine PraiseNextFrame();
  int step_ = 0;
};

}  // namespace cw::content::bundle
