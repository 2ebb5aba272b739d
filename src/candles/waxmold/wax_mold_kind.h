#pragma once
// The wax-mold level kind: the sand mold levels and the VIP levels, played in the main scene.

namespace cw {

// Registers the kind (catalogue, pick, start, end screen, store preview, photo label, the
// automatic player) and the development scene "WaxMold".
void RegisterWaxMoldKind();

}  // namespace cw
