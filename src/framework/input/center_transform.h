#pragma once
// Names the point that stands for an object (where it is picked, aimed at or
// measured from): the `center` object when one is set, else the object itself.

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw::qel::extras {

class CenterTransform : public Component {
  CW_COMPONENT(CenterTransform, "Qel_Extras_CenterTransform")

 public:
  Ref<GameObject> center;

  Transform& GetCenter() const;
};

}  // namespace cw::qel::extras
