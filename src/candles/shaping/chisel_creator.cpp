/*
 * Changes the chisel's kind away from the blank: the tool slides to spawnPoint, the routine waits
 * out the movement, switches the kind and slides it back to gamePoint. isGame holds the side the
 * tool was last sent to and decides whether the way out is needed.
 */
#include "candles/shaping/chisel_creator.h"

#include <cmath>
#include <stdexcept>

#include "candles/shaping/chisel_controller.h"
#include "platform/base/log.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace cw {

CW_REGISTER_COMPONENT(ChiselCreator);

void ChiselCreator::ChangeTo(ChiselType type) {
  StartRoutine(SetChiselRoutine(type));
}

Routine ChiselCreator::SetChiselRoutine(ChiselType type) {
  auto apply = [this, type] {
    ChiselController* chisel = chiselController.get();
    if (chisel == nullptr) return;
    try {
      // Catching the error here lets the routine go on and bring the tool back with its old kind.
      chisel->SetChisel(type);
    } catch (const std::invalid_argument& e) {
      Debug::LogError(e.what(), this);
    }
  };
  // Short movements, including the default 0.5, switch the kind in place without the trip out.
  if (std::abs(movementTime) < 1.0f) {
    if (!isGame) SetIn();
    apply();
    co_return;
  }
  if (isGame) {
    SetOut();
    co_await Wait::Seconds(movementTime);
  }
  apply();
  SetIn();
}

void ChiselCreator::SetIn() {
  ChiselController* chisel = chiselController.get();
  if (chisel == nullptr || !gamePoint) return;
  DOMove(chisel->transform(), gamePoint->transform().position(), movementTime)
      .SetEase(Ease::OutQuad);
  isGame = true;
}

void ChiselCreator::SetOut() {
  isGame = false;
  ChiselController* chisel = chiselController.get();
  if (chisel == nullptr || !spawnPoint) return;
  DOMove(chisel->transform(), spawnPoint->transform().position(), movementTime)
      .SetEase(Ease::InQuad);
}

}  // namespace cw
