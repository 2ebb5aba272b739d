#pragma once
// A one-line description of the world's state, equal for equal runs.

#include <string>

namespace cw {
class World;
}

namespace cw::app {

std::string Summarize(const World& world);

}  // namespace cw::app
