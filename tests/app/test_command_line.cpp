// The command line as a player or a script meets it: what is refused, and what
// the refusal says.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/options.h"

namespace cw::app {
namespace {

// The environment variable wins over the path built in, and an empty value counts as unset. Null
// means there is no binary to run, and the tests that need one skip.
const char* App() {
  if (const char* env = std::getenv("CW_APP_BIN"); env != nullptr && env[0] != '\0') return env;
#ifdef CW_APP_BINARY
  return CW_APP_BINARY;
#else
  return nullptr;
#endif
}

// An exit code of -1 means that the pipe could not be opened or the app did not exit normally, for
// instance because a signal ended it.
struct AppRun {
  int exitCode = -1;
  std::string output;  // stdout and stderr
};

// Needs App() to be non-null. The path is quoted so that spaces in it survive, while `args` is
// left for the shell to split.
AppRun RunApp(const std::string& args) {
  AppRun run;
  const std::string command = "'" + std::string(App()) + "' " + args + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> chunk{};
  // Lines over 4095 characters arrive in pieces and are joined here. Reading to the end before
  // pclose lets the app write all its output.
  while (std::fgets(chunk.data(), static_cast<int>(chunk.size()), pipe) != nullptr) {
    run.output += chunk.data();
  }
  const int status = ::pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Checks the parser alone, without starting the app. 16384 is the largest side accepted, and one
// side of 16385 is enough to be refused.
TEST(CommandLine, WindowSizesAreCheckedBeforeAWindowIsAskedFor) {
  const struct {
    const char* value;
    bool accepted;
    const char* says;
  } cases[] = {
      {"540x960", true, ""},
      {"16384x16384", true, ""},
      {"99999x99999", false, "too large"},
      {"16385x100", false, "too large"},
      {"0x100", false, "WIDTHxHEIGHT"},
      {"wide", false, "WIDTHxHEIGHT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const ParseResult parsed = ParseOptions({"--size", c.value});
    EXPECT_EQ(parsed.errors.empty(), c.accepted);
    // The second condition keeps front() off an empty list when a bad size was wrongly accepted;
    // the check above has already reported that.
    if (!c.accepted && !parsed.errors.empty()) {
      EXPECT_NE(parsed.errors.front().find(c.says), std::string::npos) << parsed.errors.front();
      EXPECT_EQ(parsed.errors.front().find("SDL_VIDEODRIVER"), std::string::npos);
    }
  }
}

// Headless with a single frame, the run needs no display and would end quickly even if the name
// were accepted.
TEST(CommandLine, AnUnknownSceneIsRefusedWithTheNamesThereAre) {
  if (App() == nullptr) GTEST_SKIP() << "no app binary: set CW_APP_BIN to one";
  const AppRun run = RunApp("--headless --frames 1 --scene Nope --data-dir /tmp/cw-no-scene");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("no scene named 'Nope'"), std::string::npos) << run.output;
  for (const char* name : {"Boot", "Game", "Workbench", "RenderCheck"}) {
    EXPECT_NE(run.output.find(name), std::string::npos) << name << " is not listed:\n"
                                                        << run.output;
  }
}

TEST(CommandLine, ATooLargeWindowSaysSoWithoutTheDisplayHint) {
  if (App() == nullptr) GTEST_SKIP() << "no app binary: set CW_APP_BIN to one";
  // Leaves out --headless on purpose: the size has to be refused before any display matters, so a
  // machine without one gives the same answer.
  const AppRun run = RunApp("--size 99999x99999 --frames 1");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("too large"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("SDL_VIDEODRIVER"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace cw::app
