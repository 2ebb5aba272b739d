/*
 * On Awake, hands its object to the render system and keeps the returned count.
 */
#include "platform/render/program_prewarm.h"

#include "platform/core/world.h"
#include "platform/render/render_system.h"

namespace cw {

void ProgramPrewarm::Awake() {
  // Without a world or render system, compiled_ stays 0.
  if (!World::HasCurrent()) return;
  if (RenderSystem* render = World::Current().FindService<RenderSystem>()) {
    compiled_ = render->PreparePrograms(gameObject());
  }
}

CW_REGISTER_COMPONENT(ProgramPrewarm);

}  // namespace cw
