/*
 * Fades the sprite to full alpha when its side starts and to zero when it ends; without a sprite
 * both do nothing.
 */
#include "bonus/carving/carving_processor_sprite_fader.h"

#include "platform/render/render_tweens.h"
#include "platform/render/sprite_renderer.h"

namespace cw {

void CarvingProcessorSpriteFader::OnStart() {
  if (spriteRenderer) DOFade(*spriteRenderer, 1.0f, 1.0f).SetTarget(*this);
}

void CarvingProcessorSpriteFader::OnEnd() {
  if (spriteRenderer) DOFade(*spriteRenderer, 0.0f, 1.0f).SetTarget(*this);
}

CW_REGISTER_COMPONENT(CarvingProcessorSpriteFader);

}  // namespace cw
