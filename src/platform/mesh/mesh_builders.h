#pragma once
// Procedural meshes, one header per family (include the one you need, or this one for all):
//   primitives.h   box, sphere, cylinder, capsule, torus, deformable grid
//   lathe.h        lathed (turned) candles
//   silhouette.h   2D silhouettes and their outlines (marching squares)
//   extrude.h      extruded silhouettes with bevelled edges

#include "platform/mesh/extrude.h"
#include "platform/mesh/lathe.h"
#include "platform/mesh/primitives.h"
#include "platform/mesh/silhouette.h"
