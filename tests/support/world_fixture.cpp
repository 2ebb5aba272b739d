/*
 * Builds and removes the surroundings of each test: a temp folder, a log sink that collects into
 * the fixture, and a fresh world. Global state is reset before the world is created, and the world
 * is the first thing destroyed.
 */
#include "support/world_fixture.h"

#include <atomic>
#include <unistd.h>

#include "platform/core/input.h"
#include "platform/core/screen.h"
#include "platform/io/settings.h"
#include "platform/io/storage.h"

namespace cw::test {
namespace {
// The process id separates parallel test processes and the counter separates calls within one.
// create_directories returns false for an existing folder, so a leftover is skipped and the next
// number tried.
std::filesystem::path MakeTempPath() {
  static std::atomic<int> counter{0};
  const auto base = std::filesystem::temp_directory_path();
  for (;;) {
    auto candidate = base / ("cw-test-" + std::to_string(::getpid()) + "-" +
                             std::to_string(counter.fetch_add(1)));
    if (std::filesystem::create_directories(candidate)) return candidate;
  }
}
}  // namespace

TempDir::TempDir() : path_(MakeTempPath()) {}
TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

WorldTest::WorldTest(const ServiceList& services) : dataDir_(MakeTempPath()) {
  previousSink_ = Debug::SetSink([this](const LogRecord& r) { logs_.push_back(r); });
  // Preferences are closed before the data folder changes, so they are not left open on the
  // previous one.
  PlayerPrefs::Close();
  Storage::SetDataDir(dataDir_);
  InputInjector::Reset();
  Screen::Reset();
  Application::ClearQuit();
  world_ = std::make_unique<World>(services);
}

WorldTest::~WorldTest() {
  // The world goes first, while the sink can still append its last messages to logs_. The sink
  // captures this fixture, so it must be replaced before the members die.
  world_.reset();
  PlayerPrefs::Close();
  Debug::SetSink(std::move(previousSink_));
  // The error-code form keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

bool WorldTest::Logged(LogLevel level, std::string_view fragment) const {
  for (const auto& r : logs_) {
    if (r.level == level && r.message.find(fragment) != std::string::npos) return true;
  }
  return false;
}

}  // namespace cw::test
