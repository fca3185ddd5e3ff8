#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The development log. Every line is kept in memory so tests can read what happened;
// lines are echoed to stderr unless echo is switched off.
class Log {
public:
  static void info(std::string_view text);
  static void warning(std::string_view text);
  static void error(std::string_view text);
  static void write(LogLevel level, std::string_view text);

  static const std::vector<LogLine>& lines();
  // True when some line contains the given text.
  static bool contains(std::string_view text);
  static size_t count(std::string_view text);
  static void clear();
  static void setEcho(bool echo);
};

}  // namespace engine
