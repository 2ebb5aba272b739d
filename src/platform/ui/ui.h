#pragma once
// The UI toolkit: screen-space canvases of rect-based elements, drawn over the
// 3D view and driven by the pointer.
//
//   ui_canvas.h     Canvas (scaling from the 1080 x 1920 reference), CanvasGroup, RectMask2D
//   ui_rect.h       RectTransform (anchors, pivot, size, position), TextAnchor
//   ui_graphic.h    Graphic base, UiMesh, Shadow / Outline effects
//   ui_image.h      Image (simple, nine-slice, filled)
//   ui_text.h       Text, with font_atlas.h (TrueType fonts) and ui_format.h (number formats)
//   ui_button.h     Button
//   ui_slider.h     Slider (value in a range, fill and handle, dragged by the pointer)
//   ui_layout.h     HorizontalLayoutGroup, VerticalLayoutGroup, LayoutElement
//   ui_events.h     UiEventSystem (pointer, raycasts), EventTrigger; ui_callbacks.h listeners
//   ui_sprites.h    built-in shapes drawn in code
//   ui_tree.h       the walk shared by layout, drawing and raycasts
//   ui_component.h  base of the UI components and their roles on an object
//   ui_overlay.h    the draw list for the renderer
//
// Building a screen:
//   GameObject& root = GameObject::Create("Hud");
//   root.AddComponent<Canvas>();
//   RectTransform& bar = RectTransform::Create("Bar", &root.transform());
//   bar.SetAnchors({0, 1}, {1, 1});            // along the top edge
//   bar.SetSizeDelta({0, 160});
//   bar.SetPivot({0.5f, 1});
//   auto& image = bar.gameObject().AddComponent<Image>();
//   image.sprite = UiSprites::RoundedRect();
//   image.type = Image::Type::Sliced;

#include "platform/ui/font_atlas.h"
#include "platform/base/rect.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_callbacks.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_component.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_format.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_modal.h"
#include "platform/ui/ui_overlay.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_sprites.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_tree.h"
