/*
 * Gives start-up code a call that currently has no effect.
 */
#include "framework/patterns/managers_initializer.h"

namespace cw {

void ManagersInitializer::InitializeManagers() {}

}  // namespace cw
