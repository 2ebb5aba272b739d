#include "framework/components/follower.h"

namespace cw {

CW_REGISTER_COMPONENT(Qel_Follow_Follower);

}  // namespace cw
