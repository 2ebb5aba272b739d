#pragma once
// The authored level catalogue of the main scene. The shipped level order holds
// only the level types that are playable; each level type adds itself here.

#include <functional>

namespace cw {
class GameAssets;
}

namespace cw::content {

using CatalogueAuthor = std::function<void(GameAssets&)>;

// Fills the catalogue of a freshly built main scene.
void AuthorCatalogue(GameAssets& assets);
// Replaces what AuthorCatalogue writes (tests, a development build); an empty
// function goes back to the shipped catalogue.
void SetCatalogueAuthor(CatalogueAuthor author);

}  // namespace cw::content
