#pragma once
// The wax body of a pop-it candle: a cavity that fills along its own z (the toy lies on its
// bubbles while the wax goes in), offers a decoration spot over every bubble, cools over 2 s
// and softens its edges once it is out of the toy.

#include "waxmold/mesh_deformer_to_object.h"

namespace cw {

class PopitMeshDeformerToObject : public MeshDeformerToObject {
  CW_COMPONENT(PopitMeshDeformerToObject)

 public:
  PopitMeshDeformerToObject() = default;
  PopitMeshDeformerToObject(const PopitMeshDeformerToObject& other) = default;

  void WaxCooling(std::function<void()> done) override;
  void CreateListOfPositionsForObjects() override;
  void MakeTheWaxTransparentAtTheEdges();

 protected:
  void InitTheMesh() override;
};

}  // namespace cw
