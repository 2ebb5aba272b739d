/*
 * Registers the follower component; the following itself is inherited from the base class.
 */
#include "framework/components/follower.h"

namespace cw::qel::follow {

CW_REGISTER_COMPONENT(Follower);

}  // namespace cw::qel::follow
