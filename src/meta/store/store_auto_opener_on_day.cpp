#include "meta/store/store_auto_opener_on_day.h"

#include <string>

#include "platform/base/log.h"
#include "platform/io/settings.h"
#include "services/progress/player_progress.h"

namespace cw {

CW_REGISTER_COMPONENT(StoreAutoOpenerOnDay);

void StoreAutoOpenerOnDay::Start() {
  StartRoutine(OpenIfDue());
}

Routine StoreAutoOpenerOnDay::OpenIfDue() {
  co_await Wait::NextFrame();
  co_await Wait::NextFrame();
  const int level = PlayerProgress::Level();
  if (PlayerPrefs::GetInt(kOpenedKey, 0) == 1) co_return;
  StoreUI* ui = storeUI.get();
  if (ui == nullptr) ui = FindObjectOfType<StoreUI>();
  if (ui == nullptr || !dayOfLevel) co_return;
  Button* button = ui->storeButton.get();
  // Only as a tap could: on the home screen, with the store button shown (not once the level
  // started or another view is open).
  if (button == nullptr || !button->gameObject().activeInHierarchy()) co_return;
  if (dayOfLevel(level) == targetDay && level == targetLevelInDay) {
    if (!PlayerPrefs::SetInt(kOpenedKey, 1)) {
      Debug::LogError("The store opening could not be stored", this);
    }
    StoreUI::canStoreShowAd = false;
    button->onClick.Invoke();
  }
  co_await Wait::NextFrame();
}

}  // namespace cw
