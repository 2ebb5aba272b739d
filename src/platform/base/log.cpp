/*
 * Funnels the levelled log calls into one private write step, which drops messages below the
 * threshold, builds a record, and passes it to the installed sink or, when there is none, to
 * stderr. Sink, context namer and threshold are process-wide state held in function-local statics,
 * so each is built on first use and logging already works while other files' globals are being
 * initialised.
 */
#include "platform/base/log.h"

#include <cstdio>

namespace cw {
namespace {

// Appended to every message; kept as a named constant so it is one edit away.
constexpr std::string_view kSuffix = "";

Debug::Sink& CurrentSink() {
  static Debug::Sink sink;
  return sink;
}

Debug::ContextNamer& Namer() {
  static Debug::ContextNamer namer = nullptr;
  return namer;
}

LogLevel& MinimumLevel() {
  static LogLevel level = LogLevel::Info;
  return level;
}

void WriteToStderr(const LogRecord& record) {
  // Info has no prefix of its own and takes the final empty string.
  const char* prefix = record.level == LogLevel::Error     ? "error: "
                       : record.level == LogLevel::Warning ? "warning: "
                       : record.level == LogLevel::Debug   ? "debug: "
                                                           : "";
  if (record.context.empty()) {
    std::fprintf(stderr, "%s%s\n", prefix, record.message.c_str());
  } else {
    std::fprintf(stderr, "%s%s [%s]\n", prefix, record.message.c_str(), record.context.c_str());
  }
}

}  // namespace

void Debug::Log(std::string_view message, const Object* context) {
  Write(LogLevel::Info, message, context);
}
void Debug::LogDebug(std::string_view message, const Object* context) {
  Write(LogLevel::Debug, message, context);
}
void Debug::LogWarning(std::string_view message, const Object* context) {
  Write(LogLevel::Warning, message, context);
}
void Debug::LogError(std::string_view message, const Object* context) {
  Write(LogLevel::Error, message, context);
}
void Debug::Log(std::string_view, const Color&) {}

Debug::Sink Debug::SetSink(Sink sink) {
  // A moved-from std::function has an unspecified value, so the assignment that follows is what
  // makes the stored sink well defined again.
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

void Debug::SetMinimumLevel(LogLevel level) {
  MinimumLevel() = level;
}
LogLevel Debug::minimumLevel() {
  return MinimumLevel();
}

void Debug::SetContextNamer(ContextNamer namer) noexcept {
  Namer() = namer;
}

void Debug::Write(LogLevel level, std::string_view message, const Object* context) {
  // Relies on LogLevel being declared in rising severity: with the minimum at Info (1), Debug (0)
  // is dropped and Warning (2) passes. Returning first also spares dropped messages the string
  // building and the namer call.
  if (static_cast<int>(level) < static_cast<int>(MinimumLevel())) return;
  // The view need not be null-terminated; copying it into a std::string gives WriteToStderr a
  // valid c_str().
  LogRecord record{level, std::string(message) + std::string(kSuffix), {}};
  if (context != nullptr && Namer() != nullptr) record.context = Namer()(*context);
  if (CurrentSink()) {
    CurrentSink()(record);
  } else {
    WriteToStderr(record);
  }
}

}  // namespace cw
