#pragma once
// The ports the lower folders reach the running session through: what the services ask of
// the level (LevelContext) and what the end screens and the store ask (MetaSession). The
// session controller installs them; each answers for the live controller of the moment.

namespace cw {

void InstallSessionPorts();

}  // namespace cw
