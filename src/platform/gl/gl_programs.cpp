/*
 * Finds the GL program a draw needs and compiles it the first time it is asked for. A pass is
 * first reduced to variant bits, a draw may add the per-vertex lighting bit, and the sum indexes a
 * small table kept for each material. On a miss there, a text key of shader, mode, bits and
 * keywords is looked up among the owned programs, so materials with equal keys share one. A change
 * of the shader registry empties both levels.
 */
#include "platform/base/log.h"
#include "platform/gl/gl_renderer.h"
#include "platform/render/shader.h"

namespace cw {
namespace {

const char* ModeDefine(RenderMode mode) {
  switch (mode) {
    case RenderMode::Opaque:
      return "CW_MODE_OPAQUE";
    case RenderMode::Cutout:
      return "CW_MODE_CUTOUT";
    case RenderMode::Transparent:
      return "CW_MODE_TRANSPARENT";
    case RenderMode::Premultiply:
      return "CW_MODE_PREMULTIPLY";
    case RenderMode::Additive:
      return "CW_MODE_ADDITIVE";
  }
  return "CW_MODE_OPAQUE";
}

}  // namespace

// --- programs ----------------------------------------------------------------------------------

GlProgram* GlRenderer::ProgramFor(const Material& material, const cw::Mesh& mesh,
                                  const CameraPass& pass) {
  const std::uint64_t registry = ShaderRegistry::version();
  if (registry != registryVersion_) {
    // A shader was added or replaced: compile everything again on use.
    registryVersion_ = registry;
    // The tables hold plain pointers into programs_, so both must be emptied together. Forgetting
    // the failures gives a replaced shader another try.
    materialPrograms_.clear();
    programs_.clear();
    failedPrograms_.clear();
  }
  MaterialProgram& entry = materialPrograms_[material.id()];
  // A changed material drops only its table; programs_ keeps the programs for whoever has the same
  // key.
  if (entry.variantVersion != material.variantVersion() || entry.registryVersion != registry) {
    entry.programs.fill(nullptr);
    entry.variantVersion = material.variantVersion();
    entry.registryVersion = registry;
    const ShaderDesc* desc = ShaderRegistry::Find(material.shaderName());
    entry.vertexLighting = desc != nullptr && desc->vertexLighting;
  }
  unsigned variant = passVariant_;
  // Zero or less turns per-vertex lighting off; a mesh with exactly this many vertices already
  // counts as dense.
  const int denseFrom = pass.features.vertexLightingFrom;
  // Per-vertex light cannot flip the normal for faces seen from behind: culled meshes only.
  if (entry.vertexLighting && denseFrom > 0 &&
      mesh.vertexCount() >= static_cast<std::size_t>(denseFrom) &&
      material.cullMode() == CullMode::Back) {
    variant |= kVertexLit;
  }
  // The bits sum to 0 to 15: a shadowed pass that tone maps and encodes is 1 + 2 + 4 = 7, and a
  // dense mesh in it 15.
  GlProgram*& program = entry.programs[variant % kPassVariants];
  if (program != nullptr) return program;
  program = BuildVariant(material, variant);
  // `program` refers into the map about to be cleared, so the pointer is copied out first. The
  // program itself is owned elsewhere and survives.
  if (materialPrograms_.size() > 8192) {
    // Entries of long-gone materials; the live ones find their programs again.
    GlProgram* built = program;
    materialPrograms_.clear();
    return built;
  }
  return program;
}

// Reads shadowActive_, which must already be settled for this pass. Encoding is asked for only
// when drawing straight to the screen; a shadowed pass into a render texture gives 1 + 2 = 3.
unsigned GlRenderer::PassVariantOf(const CameraPass& pass) const {
  unsigned v = 0;
  if (shadowActive_) v |= kShadowed;
  v |= kToneMapHere;
  if (pass.target == nullptr && !pass.features.sceneBuffer) v |= kEncodeHere;
  return v;
}

// Whatever changes `defines` must also change `key`, or two different programs would share one
// entry.
GlProgram* GlRenderer::BuildVariant(const Material& material, unsigned passVariant) {
  std::string defines = std::string("#define ") + ModeDefine(material.renderMode()) + " 1\n";
  std::string key = material.shaderName() + "|" + ModeDefine(material.renderMode());
  if ((passVariant & kShadowed) != 0) defines += "#define CW_SHADOWS 1\n";
  if ((passVariant & kToneMapHere) != 0) defines += "#define CW_OUTPUT_TONEMAP 1\n";
  if ((passVariant & kEncodeHere) != 0) defines += "#define CW_OUTPUT_SRGB 1\n";
  if ((passVariant & kVertexLit) != 0) defines += "#define CW_VERTEX_LIGHTING 1\n";
  key += '|';
  key += std::to_string(passVariant);
  for (const std::string& k : material.keywords()) {
    defines += "#define ";
    defines += k;
    defines += " 1\n";
    key += '|';
    key += k;
  }
  auto found = programs_.find(key);
  if (found != programs_.end()) return found->second.get();
  // A key that failed once gets the error program without another compile or log line, until the
  // registry changes.
  if (failedPrograms_.count(key) != 0) return errorProgram_.get();

  const ShaderDesc* desc = ShaderRegistry::Find(material.shaderName());
  if (desc == nullptr) {
    failedPrograms_[key] = "no such shader";
    Debug::LogError("GlBackend: material '" + material.name + "' uses the unknown shader '" +
                    material.shaderName() + "'");
    return errorProgram_.get();
  }
  std::string log;
  std::unique_ptr<GlProgram> program =
      GlProgram::Build(MaterialPrelude(true, defines), desc->vertexSource,
                       MaterialPrelude(false, defines), desc->fragmentSource, &log);
  if (!program) {
    failedPrograms_[key] = log;
    Debug::LogError("GlBackend: shader '" + desc->name + "' does not compile: " + log);
    return errorProgram_.get();
  }
  GlProgram* raw = program.get();
  programs_.emplace(std::move(key), std::move(program));
  return raw;
}

}  // namespace cw
