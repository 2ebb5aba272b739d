#pragma once
// The OpenGL 3.3 core render backend. Needs a current context (the SDL window makes one). GPU
// copies of meshes, textures and render textures are made on first use and made again only
// when the CPU object's version changed; copies of objects that were freed are released a
// little later. This header keeps OpenGL itself out of the code that picks the backend.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/render_backend.h"

namespace cw {

class GlBackend : public RenderBackend {
 public:
  // nullptr, with `error` set, when no OpenGL 3.3 context is current.
  static std::unique_ptr<GlBackend> Create(std::string* error);

  // "OpenGL 4.5 (Core Profile) Mesa ... / llvmpipe ..." for logs.
  virtual const std::string& description() const noexcept = 0;
  // Counts since creation (tests check that unchanged meshes are not uploaded again).
  virtual std::uint64_t meshUploads() const noexcept = 0;
  virtual std::uint64_t textureUploads() const noexcept = 0;
  // Vertices sent to the GPU since creation (a mesh edited in one range sends only that range).
  virtual std::uint64_t meshVerticesUploaded() const noexcept = 0;
  virtual std::uint64_t drawCalls() const noexcept = 0;
  // Material programs compiled since creation.
  virtual std::uint64_t programBuilds() const noexcept = 0;
};

}  // namespace cw
