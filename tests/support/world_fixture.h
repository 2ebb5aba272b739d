#pragma once
// A fresh world on a fixed 1/30 s clock, a private data folder and captured log
// lines, for every test that runs engine or game code. The world has the engine's services
// (EngineServices()); a fixture that needs a test service passes the list with it added:
//   MyTest() : WorldTest(EngineServices().Add<FakeService>()) {}

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/core/world.h"
#include "platform/engine/engine_services.h"

namespace cw::test {

class WorldTest : public ::testing::Test {
 protected:
  explicit WorldTest(const ServiceList& services = EngineServices());
  ~WorldTest() override;

  World& world() { return *world_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  // Runs `n` frames.
  void Frames(int n) { world_->Run(static_cast<std::uint64_t>(n)); }
  const std::vector<LogRecord>& logs() const { return logs_; }
  bool Logged(LogLevel level, std::string_view fragment) const;
  void ClearLogs() { logs_.clear(); }

 private:
  std::filesystem::path dataDir_;
  std::vector<LogRecord> logs_;
  Debug::Sink previousSink_;
  std::unique_ptr<World> world_;
};

// A folder under the system temp folder, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace cw::test
