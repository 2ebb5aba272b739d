#pragma once
// Everything the game uses to draw the world: cameras, materials and shaders, renderers, lights,
// render settings, render textures and capture, and the render system itself.

#include "platform/camera.h"                 // IWYU pragma: export
#include "platform/geometry.h"               // IWYU pragma: export
#include "platform/light.h"                  // IWYU pragma: export
#include "platform/material.h"               // IWYU pragma: export
#include "platform/render_capture.h"         // IWYU pragma: export
#include "platform/render_settings.h"        // IWYU pragma: export
#include "platform/render_system.h"          // IWYU pragma: export
#include "platform/render_texture.h"         // IWYU pragma: export
#include "platform/renderer.h"               // IWYU pragma: export
#include "platform/shader.h"                 // IWYU pragma: export
#include "platform/skinned_mesh_renderer.h"  // IWYU pragma: export
#include "platform/sprite_renderer.h"        // IWYU pragma: export
#include "platform/trail_renderer.h"         // IWYU pragma: export
