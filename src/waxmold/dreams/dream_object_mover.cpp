/*
 * Only registers the component; its data and behaviour are in the header.
 */
#include "waxmold/dreams/dream_object_mover.h"

namespace cw {

CW_REGISTER_COMPONENT(DreamObjectMover);

}  // namespace cw
