// The environment every test process runs in, set before any test (and before
// SDL or Mesa read it). A value already in the environment wins.
//
// Tests draw offscreen with Mesa's software rasteriser, with its worker
// threads and shader-cache thread off: the leak checker stops every thread at
// exit, and threads the driver is still tearing down can crash it (seen as a
// rare "Tracer caught signal 11" after a passing test). One thread also keeps
// every test process deterministic.
#include <cstdlib>

namespace {

bool SetTestEnvironment() {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::setenv("LP_NUM_THREADS", "0", 0);
  ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
  return true;
}

[[maybe_unused]] const bool kTestEnvironmentSet = SetTestEnvironment();

}  // namespace
