#pragma once
// The game's log front. Every message goes to a sink (stderr by default);
// tests install a capturing sink to assert on warnings and errors.

#include <functional>
#include <string>
#include <string_view>

namespace cw {

class Object;
struct Color;

// Debug lines are dropped unless asked for (--verbose); the rest go to the sink.
enum class LogLevel { Debug, Info, Warning, Error };

struct LogRecord {
  LogLevel level;
  std::string message;
  std::string context;  // name of the context object, empty when none
};

class Debug {
 public:
  using Sink = std::function<void(const LogRecord&)>;

  static void Log(std::string_view message, const Object* context = nullptr);
  // What only someone following the game step by step wants to read.
  static void LogDebug(std::string_view message, const Object* context = nullptr);
  static void LogWarning(std::string_view message, const Object* context = nullptr);
  static void LogError(std::string_view message, const Object* context = nullptr);
  // The coloured overload exists for call sites that tint their messages; it writes nothing.
  static void Log(std::string_view message, const Color& color);

  // Replaces the sink; returns the previous one. An empty sink restores stderr.
  static Sink SetSink(Sink sink);
  // Messages below this level are dropped (Info by default).
  static void SetMinimumLevel(LogLevel level);
  static LogLevel minimumLevel();

  // How a context object is named in a record. The object model installs it;
  // the log itself knows nothing of objects.
  using ContextNamer = std::string (*)(const Object& context);
  static void SetContextNamer(ContextNamer namer) noexcept;

 private:
  static void Write(LogLevel level, std::string_view message, const Object* context);
};

}  // namespace cw
