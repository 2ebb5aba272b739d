#pragma once
// Puts the bonus-game offer into the end-of-level chain.

namespace cw {

// From now on the chain ends with the coordinator's offer on the levels that have one.
void InstallBonusOffer();

}  // namespace cw
