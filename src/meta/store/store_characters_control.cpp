/*
 * Hides all customers one frame after start, then at the end of that frame shows one and records
 * which child it is. Regular visits advance a stored counter; VIP visits leave it alone.
 */
#include "meta/store/store_characters_control.h"

#include <algorithm>
#include <string>

#include "platform/base/log.h"
#include "platform/io/settings.h"
#include "services/progress/player_progress.h"

namespace cw {

CW_REGISTER_COMPONENT(StoreCharactersControl);

namespace {

void HideAll(const std::vector<Ref<GameObject>>& objects) {
  for (const Ref<GameObject>& object : objects) {
    if (GameObject* o = object.get()) o->SetActive(false);
  }
}

void Store(const char* key, int value) {
  if (!PlayerPrefs::SetInt(key, value)) Debug::LogError(std::string("Could not store ") + key);
}

}  // namespace

void StoreCharactersControl::Start() {
  StartRoutine(ShowCharacter());
}

Routine StoreCharactersControl::ShowCharacter() {
  co_await Wait::NextFrame();
  HideAll(characters);
  HideAll(rvCharacters);
  co_await Wait::EndOfFrame();
  Pick();
}

void StoreCharactersControl::Pick() {
  _shownIndex = -1;
  if (isVipLevel && !rvCharacters.empty()) {
    const int count = static_cast<int>(rvCharacters.size());
    // Negative indexes become 0 and large ones wrap: 7 with 3 guests gives 1.
    const int i = std::max(rvLevelIndex, 0) % count;
    if (GameObject* guest = rvCharacters[static_cast<std::size_t>(i)].get()) guest->SetActive(true);
  } else if (!characters.empty()) {
    const int count = static_cast<int>(characters.size());
    const int i = PlayerProgress::Counter(kCharacterIndexKey) % count;
    if (GameObject* regular = characters[static_cast<std::size_t>(i)].get()) {
      regular->SetActive(true);
    }
    // With 3 characters a stored 3 wraps to 0 and 1 is stored next. This happens even if the
    // chosen object is gone, so the next visit moves past the gap.
    Store(kCharacterIndexKey, i + 1);
  }
  // The recorded index is the first active child's position under this object, not its position in
  // either list.
  for (std::size_t c = 0; c < gameObject().childCount(); ++c) {
    if (gameObject().childAt(c).activeSelf()) {
      _shownIndex = static_cast<int>(c);
      Store(kLastShownKey, _shownIndex);
      break;
    }
  }
}

}  // namespace cw
