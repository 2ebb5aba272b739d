/*
 * Holds the recipe for a world's services and the container that creates, finds, runs and destroys
 * them. ServiceLocator keeps the services in a vector in list order and maps each type to its
 * position there, so stages run in that order while look-ups go through the map.
 */
#include "platform/core/world_services.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/base/log.h"

namespace cw {

ServiceList& ServiceList::Add(std::type_index type, Factory factory) {
  entries_.push_back({type, std::move(factory)});
  return *this;
}

ServiceList& ServiceList::Connect(Connection connection) {
  connections_.push_back(std::move(connection));
  return *this;
}

bool ServiceList::Contains(std::type_index type) const {
  for (const Entry& e : entries_) {
    if (e.type == type) return true;
  }
  return false;
}

void ServiceLocator::Create(const ServiceList& list) {
  for (const ServiceList::Entry& entry : list.entries()) {
    if (index_.count(entry.type) != 0) {
      Debug::LogError("World service " + TypeName(entry.type) + " is listed twice; created once");
      continue;
    }
    std::unique_ptr<WorldService> service = entry.factory();
    if (!service) continue;
    // The size before the push is the new service's position. A factory that returns null takes no
    // position, so index_ and services_ stay in step.
    index_.emplace(entry.type, services_.size());
    services_.push_back(std::move(service));
  }
}

WorldService* ServiceLocator::Find(std::type_index type) const {
  // While the services are being destroyed, the ones already gone read as missing.
  auto it = index_.find(type);
  return it == index_.end() || it->second >= services_.size() ? nullptr
                                                              : services_[it->second].get();
}

void ServiceLocator::RunStage(FrameStage stage) {
  for (const auto& service : services_) service->OnStage(stage);
}

void ServiceLocator::Clear() {
  while (!services_.empty()) services_.pop_back();
  // The index is emptied last, so during the teardown Find can still reach services that remain;
  // positions past the shrinking vector give nullptr.
  index_.clear();
}

std::string TypeName(std::type_index type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
  // __cxa_demangle allocates its result with malloc, so it is released with free, which also
  // accepts null.
  std::free(demangled);
  return name;
}

void ReportMissingService(std::type_index type) {
  const std::string message =
      "World service " + TypeName(type) + " is not registered (add it to the world's ServiceList)";
  Debug::LogError(message);
  throw std::logic_error(message);
}

}  // namespace cw
