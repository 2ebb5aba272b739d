#pragma once
// The wax-mold levels of the shipped level order: the sand manager, the sixteen mold levels in
// the order they are played with the colours each asks for, and the VIP levels.

namespace cw {
class GameAssets;
}

namespace cw::content {

void AuthorWaxMoldLevels(GameAssets& assets);

}  // namespace cw::content
