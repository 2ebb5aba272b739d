#pragma once
// The props of the wax-mold level: wick, bottle, tray, decoration pieces and shakers, lighters
// and stands.

#include <memory>
#include <vector>

#include "platform/core/scene.h"
#include "platform/mesh/mesh.h"
#include "platform/render/texture.h"
#include "waxmold/stand_creator.h"
#include "waxmold/wax_level_seams.h"
#include "waxmold/wax_types.h"

namespace cw {
class BottleWaxScript;
class SandDecorationManager;
}  // namespace cw

namespace cw::content {

void BuildWickLook(GameObject& wick);
// A one-triangle mesh whose normal is `normal`: the drag plane of the tools.
void AddPlaneNormal(GameObject& object, Vec3 normal);
std::shared_ptr<Mesh> TrayMesh(float size);
void BuildBottleLook(GameObject& model, BottleWaxScript& script);
std::vector<const Template*> DecorationPieces(DecorationType type);
void BuildShakerLook(GameObject& shaker, SandDecorationManager& manager, DecorationType type);
std::vector<const Template*> LighterTemplates();
std::vector<WaxBarOption> WaxLighterOptions();
const Template& WickFlame();
std::vector<StandData> StandList();
// A round, soft-edged dot for particles, and a particle system drawing it.
std::shared_ptr<Texture2D> SoftDotTexture();
void RoundParticles(GameObject& system);
// The colour a decoration kind shows on its bar icon.
Color DecorationColor(DecorationType type);

}  // namespace cw::content
