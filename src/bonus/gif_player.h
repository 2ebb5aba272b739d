#pragma once
// A looping animated preview: shows its frames on the image of the same object,
// forwards and back again (0, 1, ..., n-1, n-2, ..., 0, 1, ...).

#include <memory>
#include <vector>

#include "framework/ui/animated_ui_element.h"
#include "platform/core/ref.h"
#include "platform/render/texture.h"

namespace cw {

class Image;

class GIFPlayer : public qel::ui::AnimatedUIElement {
  CW_COMPONENT(GIFPlayer)

 public:
  GIFPlayer() = default;
  GIFPlayer(const GIFPlayer&) = default;

  std::vector<std::shared_ptr<Sprite>> sprites;
  int currentSprite = 0;
  float changeInterval = 0.09f;  // seconds per frame

  void Init(std::vector<std::shared_ptr<Sprite>> frames);
  void SetImage();
  bool IsTimeToChangeSprite() const;
  void SetCurrentIndex();

 protected:
  void Update() override;

 private:
  Ref<Image> _image;
  float _lastChangeTime = 0.0f;
  bool _isGoingUp = true;
};

}  // namespace cw
