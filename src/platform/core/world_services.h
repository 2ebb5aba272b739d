#pragma once
// World services: the per-world subsystems (tweens, physics, the renderer...) that hook the
// frame stages.
//
// A world creates its services from one ServiceList when it is built, in the list's order,
// and every frame stage runs them in that same order. The engine's list is
// platform/engine/world_services.h (EngineServices(): the services in frame order); the app,
// the tests and the benchmarks all build their worlds from it. Nothing is created on first
// use: asking a world for a service that is not on its list is logged as an error and throws.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace cw {

class World;

enum class FrameStage {
  Input,
  SceneLoading,
  Update,
  Routines,
  Tweens,
  LateUpdate,
  Physics,
  Render,
  EndOfFrame,
  Destruction
};

// A per-world subsystem that hooks frame stages.
class WorldService {
 public:
  virtual ~WorldService() = default;
  virtual void OnStage(FrameStage stage) = 0;
};

// The services a world creates, in order, and the connections made once all exist.
class ServiceList {
 public:
  using Factory = std::function<std::unique_ptr<WorldService>()>;
  using Connection = std::function<void(World&)>;
  struct Entry {
    std::type_index type;
    Factory factory;
  };

  template <class S>
  ServiceList& Add() {
    return Add(typeid(S), [] { return std::unique_ptr<WorldService>(std::make_unique<S>()); });
  }
  ServiceList& Add(std::type_index type, Factory factory);
  // Runs once every service of the list exists (in the order connections were added); for
  // services that hand each other work, such as the UI handing its draw list to the renderer.
  ServiceList& Connect(Connection connection);

  const std::vector<Entry>& entries() const noexcept { return entries_; }
  const std::vector<Connection>& connections() const noexcept { return connections_; }
  bool Contains(std::type_index type) const;

 private:
  std::vector<Entry> entries_;
  std::vector<Connection> connections_;
};

// The services of one world: created from a list, run per stage in list order, destroyed in
// reverse order.
class ServiceLocator {
 public:
  ServiceLocator() = default;
  ServiceLocator(const ServiceLocator&) = delete;
  ServiceLocator& operator=(const ServiceLocator&) = delete;
  ~ServiceLocator() { Clear(); }

  // Creates the list's services; a type listed twice is logged and created once.
  void Create(const ServiceList& list);
  WorldService* Find(std::type_index type) const;
  void RunStage(FrameStage stage);
  void Clear();
  std::size_t count() const noexcept { return services_.size(); }

 private:
  std::vector<std::unique_ptr<WorldService>> services_;
  std::unordered_map<std::type_index, std::size_t> index_;
};

// Logs that a world has no service of this type, then throws std::logic_error.
[[noreturn]] void ReportMissingService(std::type_index type);
// A readable name of a C++ type, for messages.
std::string TypeName(std::type_index type);

}  // namespace cw
