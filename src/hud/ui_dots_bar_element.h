#pragma once
// One dot of a dots bar: a half-filled and a filled look.

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw {

class UiDotsBarElement final : public Component {
  CW_COMPONENT(UiDotsBarElement)

 public:
  UiDotsBarElement() = default;
  UiDotsBarElement(const UiDotsBarElement&) = default;

  Ref<GameObject> half;
  Ref<GameObject> full;

  void ShowHalf() { Show(half); }
  void ShowFull() { Show(full); }
  bool isHalf() const { return half && half->activeSelf(); }
  bool isFull() const { return full && full->activeSelf(); }

 private:
  static void Show(const Ref<GameObject>& look) {
    if (look) look->SetActive(true);
  }
};

}  // namespace cw
