#pragma once
// Something under a carved side that shows while that side is carved: it is
// told when the side starts and when it ends.

#include "platform/core/object.h"

namespace cw {

class CarvingProcessorItem : public Component {
 public:
  virtual void OnStart() {}
  virtual void OnEnd() {}

 protected:
  CarvingProcessorItem() = default;
  CarvingProcessorItem(const CarvingProcessorItem&) = default;
};

}  // namespace cw
