#include "platform/light.h"

namespace cw {

CW_REGISTER_COMPONENT(Light);

}  // namespace cw
