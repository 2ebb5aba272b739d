#pragma once
// Put on the root of a level (or anything built at a quiet moment that shows more later): when
// it is built, the programs of every material under it, shown or not, are compiled for the
// current quality, so a flame or a prop that appears at the win draws without a compile.

#include "platform/core/object.h"

namespace cw {

class ProgramPrewarm final : public Component {
  CW_COMPONENT(ProgramPrewarm)

 public:
  // Programs compiled when this object was built (0 without a drawing backend).
  int compiled() const noexcept { return compiled_; }

 protected:
  void Awake() override;

 private:
  int compiled_ = 0;
};

}  // namespace cw
