#pragma once
// The root of a pop-it level: it shows the shape bar and, once a shape is picked, builds that
// shape's level under itself.

#include <vector>

#include "hud/popit_type.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"

namespace cw {

class PopItPlayer;

struct PopitLevels {
  PopitType popitType = PopitType::Heart;
  const Template* level = nullptr;
};

class PopitGameScript : public Component {
  CW_COMPONENT(PopitGameScript)

 public:
  std::vector<PopitLevels> popitLevels;
  const Template* currLevel = nullptr;
  Ref<GameObject> camFirstPosition;

  void UIPopitBar_onSetOptioEvent(PopitType type);
  PopItPlayer* player() const { return player_.get(); }

 protected:
  void Start() override;

 private:
  Routine ShowTheBar();

  Ref<PopItPlayer> player_;
  bool chosen_ = false;
};

}  // namespace cw
