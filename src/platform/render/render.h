#pragma once
// Everything the game uses to draw the world: cameras, materials and shaders, renderers, lights,
// render settings, render textures and capture, and the render system itself.

#include "platform/render/camera.h"                 // IWYU pragma: export
#include "platform/base/geometry.h"               // IWYU pragma: export
#include "platform/render/light.h"                  // IWYU pragma: export
#include "platform/render/material.h"               // IWYU pragma: export
#include "platform/render/render_capture.h"         // IWYU pragma: export
#include "platform/render/render_settings.h"        // IWYU pragma: export
#include "platform/render/render_system.h"          // IWYU pragma: export
#include "platform/render/render_texture.h"         // IWYU pragma: export
#include "platform/render/renderer.h"               // IWYU pragma: export
#include "platform/render/shader.h"                 // IWYU pragma: export
#include "platform/render/skinned_mesh_renderer.h"  // IWYU pragma: export
#include "platform/render/sprite_renderer.h"        // IWYU pragma: export
#include "platform/render/trail_renderer.h"         // IWYU pragma: export
