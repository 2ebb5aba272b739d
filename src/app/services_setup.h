#pragma once
// Hands the command line's publisher and remote-configuration choices to the
// services before the first scene starts.

#include "app/options.h"

namespace cw::app {

void ConfigureServices(const Options& options);

}  // namespace cw::app
