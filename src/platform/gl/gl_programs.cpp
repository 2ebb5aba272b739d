/*
 * Turns a material's shader, render mode, keywords and the needs of a pass or draw into compiled
 * GL programs, each compiled once and then reused. ProgramFor serves draws through a short list
 * per material, and on a miss BuildVariant fills a key for BuildProgram, which owns the programs
 * in a map by text key. PrepareMaterial and PrepareProgram reach the same map ahead of drawing.
 * SyncRegistry has to run before a look-up, since it drops programs built from older shader
 * sources. A shader that is unknown or fails to compile yields the shared error program.
 */
#include "platform/base/log.h"
#include "platform/gl/gl_renderer.h"
#include "platform/render/shader.h"

namespace cw {
namespace {

// The name serves twice in BuildProgram, as the macro the shader tests and as part of the cache
// key, so two modes must not share one.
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

void GlRenderer::SyncRegistry() {
  const std::uint64_t registry = ShaderRegistry::version();
  if (registry == registryVersion_) return;
  // A shader was added or replaced: compile everything again on use.
  registryVersion_ = registry;
  // The material entries hold raw pointers into programs_, so both go together. Failures are
  // forgotten too, which gives a replaced shader another try.
  materialPrograms_.clear();
  programs_.clear();
  failedPrograms_.clear();
}

// Relies on passVariant_ and the shadow members already describing the current pass. The result is
// owned by programs_ and stays valid until SyncRegistry sees a new registry version.
GlProgram* GlRenderer::ProgramFor(const cw::DrawItem& item, const CameraPass& pass) {
  const Material& material = *item.material;
  SyncRegistry();
  const std::uint64_t registry = registryVersion_;
  MaterialProgram& entry = materialPrograms_[material.id()];
  if (entry.variantVersion != material.variantVersion() || entry.registryVersion != registry) {
    entry.programs.clear();
    entry.variantVersion = material.variantVersion();
    entry.registryVersion = registry;
    const ShaderDesc* desc = ShaderRegistry::Find(material.shaderName());
    entry.vertexLighting = desc != nullptr && desc->vertexLighting;
  }
  unsigned variant = passVariant_;
  // With tone mapping, fog and filmic the pass bits are 2 + 16 + 32 = 50; a shadowed draw with 4
  // taps adds 1 + 64 and asks for variant 115.
  if (ShadowSlot(item) >= 0) variant |= kShadowed | ShadowTapBits(pass.features);
  const int denseFrom = pass.features.vertexLightingFrom;
  // Per-vertex light cannot flip the normal for faces seen from behind: culled meshes only.
  if (entry.vertexLighting && denseFrom > 0 &&
      item.mesh->vertexCount() >= static_cast<std::size_t>(denseFrom) &&
      material.cullMode() == CullMode::Back) {
    variant |= kVertexLit;
  }
  for (const auto& [v, program] : entry.programs) {
    if (v == variant) return program;
  }
  GlProgram* program = BuildVariant(material, variant);
  if (materialPrograms_.size() > 8192) {
    // Entries of long-gone materials; the live ones find their programs again.
    materialPrograms_.clear();
    // Clearing the map destroyed what entry refers to, so return before touching it. The program
    // itself lives on in programs_.
    return program;
  }
  entry.programs.emplace_back(variant, program);
  return program;
}

// Should the shadowed light be listed twice, the last slot wins.
int GlRenderer::ShadowSlot(const cw::DrawItem& item) const {
  if (!shadowActive_ || !item.receiveShadows) return -1;
  int slot = -1;
  for (int i = 0; i < item.lightCount; ++i) {
    if (item.lights[static_cast<std::size_t>(i)] == shadowLight_) slot = i;
  }
  return slot;
}

// Encoding is left to the shader only when drawing straight to the screen, as render textures and
// the scene buffer are sRGB targets that encode on write.
unsigned GlRenderer::PassVariantOf(const CameraPass& pass) const {
  unsigned v = kToneMapHere;
  if (pass.target == nullptr && !pass.features.sceneBuffer) v |= kEncodeHere;
  if (pass.settings.fog) v |= kFog;
  if (pass.settings.toneMapping == ToneMapping::Filmic) v |= kFilmic;
  return v;
}

// Rounds down to a supported filter: 5 taps give 4, and anything below 4 sets no bit, which
// BuildProgram reads as 1 tap.
unsigned GlRenderer::ShadowTapBits(const RenderFeatures& features) {
  if (features.shadowTaps >= 9) return kShadowTaps9;
  if (features.shadowTaps >= 4) return kShadowTaps4;
  return 0;
}

// Builds up to four variants, with and without encoding and shadows. When a condition is off, both
// loop values are false and the repeat is a cache hit, so it does not raise the returned count.
int GlRenderer::PrepareMaterial(const Material& material, bool receivesShadows, bool denseMesh,
                                const RenderFeatures& features,
                                const RenderSettingsState& settings) {
  SyncRegistry();
  const std::uint64_t before = programBuilds_;
  unsigned pass = kToneMapHere;
  if (settings.fog) pass |= kFog;
  if (settings.toneMapping == ToneMapping::Filmic) pass |= kFilmic;
  const ShaderDesc* desc = ShaderRegistry::Find(material.shaderName());
  const bool perVertex = denseMesh && desc != nullptr && desc->vertexLighting &&
                         features.vertexLightingFrom > 0 && material.cullMode() == CullMode::Back;
  if (perVertex) pass |= kVertexLit;
  // Screen passes encode themselves without the scene buffer; render textures never do.
  for (bool encode : {false, !features.sceneBuffer}) {
    for (bool shadowed : {false, receivesShadows && features.shadows}) {
      unsigned v = pass | (encode ? kEncodeHere : 0u);
      if (shadowed) v |= kShadowed | ShadowTapBits(features);
      BuildVariant(material, v);
    }
  }
  return static_cast<int>(programBuilds_ - before);
}

GlProgram* GlRenderer::BuildVariant(const Material& material, unsigned passVariant) {
  ProgramKey& key = scratchKey_;
  key.shader = material.shaderName();
  key.mode = material.renderMode();
  key.keywords.assign(material.keywords().begin(), material.keywords().end());
  key.variant = passVariant;
  GlProgram* program = BuildProgram(key);
  // The error program also stands for a failed compile, which BuildProgram logs itself, so the
  // registry is asked again to tell the two apart.
  if (program == errorProgram_.get() && ShaderRegistry::Find(key.shader) == nullptr) {
    Debug::LogError("GlBackend: material '" + material.name + "' uses the unknown shader '" +
                    key.shader + "'");
  }
  return program;
}

bool GlRenderer::PrepareProgram(const ProgramKey& key) {
  SyncRegistry();
  bool compiled = false;
  BuildProgram(key, &compiled);
  return compiled;
}

// The defines and the cache key are built side by side: whatever changes the defines must also
// change the key, or two variants would share one program. Here compiled means a compile was
// attempted, even if it failed.
GlProgram* GlRenderer::BuildProgram(const ProgramKey& k, bool* compiled) {
  if (compiled != nullptr) *compiled = false;
  const unsigned passVariant = k.variant;
  std::string& defines = scratchDefines_;
  std::string& key = scratchName_;
  defines.assign("#define ").append(ModeDefine(k.mode)).append(" 1\n");
  key.assign(k.shader).append("|").append(ModeDefine(k.mode));
  if ((passVariant & kShadowed) != 0) defines += "#define CW_SHADOWS 1\n";
  if ((passVariant & kToneMapHere) != 0) defines += "#define CW_OUTPUT_TONEMAP 1\n";
  if ((passVariant & kEncodeHere) != 0) defines += "#define CW_OUTPUT_SRGB 1\n";
  if ((passVariant & kVertexLit) != 0) defines += "#define CW_VERTEX_LIGHTING 1\n";
  if ((passVariant & kFog) != 0) defines += "#define CW_FOG 1\n";
  if ((passVariant & kFilmic) != 0) defines += "#define CW_FILMIC 1\n";
  if ((passVariant & kShadowed) != 0) {
    const int taps = (passVariant & kShadowTaps9) != 0   ? 9
                     : (passVariant & kShadowTaps4) != 0 ? 4
                                                         : 1;
    defines += "#define CW_SHADOW_TAPS " + std::to_string(taps) + "\n";
  }
  // The variant number covers all pass bits at once, giving keys such as
  // shader|CW_MODE_OPAQUE|50|keyword. Keywords count in the order given.
  key += '|';
  key += std::to_string(passVariant);
  for (const std::string& word : k.keywords) {
    defines += "#define ";
    defines += word;
    defines += " 1\n";
    key += '|';
    key += word;
  }
  auto found = programs_.find(key);
  if (found != programs_.end()) return found->second.get();
  // A remembered failure returns here, so a broken shader is not compiled and logged again on each
  // draw.
  if (failedPrograms_.count(key) != 0) return errorProgram_.get();

  const ShaderDesc* desc = ShaderRegistry::Find(k.shader);
  if (desc == nullptr) {
    failedPrograms_[key] = "no such shader";
    return errorProgram_.get();
  }
  std::string log;
  ++programBuilds_;
  if (compiled != nullptr) *compiled = true;
  std::unique_ptr<GlProgram> program =
      GlProgram::Build(MaterialPrelude(true, defines), desc->vertexSource,
                       MaterialPrelude(false, defines), desc->fragmentSource, &log);
  if (!program) {
    failedPrograms_[key] = log;
    Debug::LogError("GlBackend: shader '" + desc->name + "' does not compile: " + log);
    return errorProgram_.get();
  }
  Debug::LogDebug("GlBackend: compiled " + key);
  compiledKeys_.push_back(k);
  // Taken before the move empties program; later insertions into the map do not move the object.
  GlProgram* raw = program.get();
  programs_.emplace(key, std::move(program));
  return raw;
}

}  // namespace cw
