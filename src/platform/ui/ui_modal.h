#pragma once
// A modal dialog: while its object is shown it draws above every canvas of the
// game (HUD, shop, end screens; only the fade, the publisher's dialogs, the
// banner and its ads sit higher) and takes every press on the screen, so
// nothing behind it reacts. A full-screen shade behind the dialog's own
// content catches the presses that miss the dialog; its colour dims the
// game (transparent: the dialog brings its own backdrop).

#include <cstdint>
#include <functional>

#include "platform/base/mathf.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw {

class Image;

class ModalDialog final : public Component {
  CW_COMPONENT(ModalDialog)

 public:
  // Canvases of the game draw below this order; the fade and the publisher above.
  static constexpr int kSortingOrder = 600;

  // Makes `dialog` (a UI element) modal, with a shade of `shade`.
  static ModalDialog& Make(GameObject& dialog, Color shade = Color(0.0f, 0.0f, 0.0f, 0.0f));

  Image* shade() const;

  // What Esc does while this dialog is the top one (empty: the dialog wants an answer and Esc
  // does nothing).
  std::function<void()> onEscape;
  // The dialog shown most recently of those shown now, or nullptr.
  static ModalDialog* Top();

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void FitShade();

  Ref<Image> shade_;
  std::uint64_t shownOrder_ = 0;
};

}  // namespace cw
