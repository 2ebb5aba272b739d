/*
 * Answers the backend query with a constant true for this build.
 */
#include "platform/backends.h"

namespace cw {

bool HasRealBackends() noexcept { return true; }

}  // namespace cw
