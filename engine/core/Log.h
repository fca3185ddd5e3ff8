#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The development log. Recent lines are kept in memory so tests can read what happened;
// lines from the echo level up are echoed to stderr (warnings and errors unless asked), so a
// player's terminal stays quiet.
class Log {
public:
  // How many lines are kept; past it the older half goes, so hours of play stay small.
  static constexpr size_t kKeptLines = 20000;

  static void debug(std::string_view text);
  static void info(std::string_view text);
  static void warning(std::string_view text);
  static void error(std::string_view text);
  static void write(LogLevel level, std::string_view text);

  static const std::vector<LogLine>& lines();
  // True when some line contains the given text.
  static bool contains(std::string_view text);
  static size_t count(std::string_view text);
  static void clear();
  // Off echoes nothing; on echoes from the echo level up.
  static void setEcho(bool echo);
  static void setEchoLevel(LogLevel least);
  static LogLevel echoLevel();
};

}  // namespace engine
