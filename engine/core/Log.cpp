/*
 * Appends each message to one list shared by the whole program and echoes the more severe ones to
 * stderr. The level functions all go through write, and lines, contains and count read the same
 * list back.
 */
#include "engine/core/Log.h"

#include <cstddef>
#include <cstdio>

namespace engine {
namespace {
// Built at first use, so logging also works while other files' statics are being initialised.
std::vector<LogLine>& buffer() {
  static std::vector<LogLine> lines;
  return lines;
}
bool& echoEnabled() {
  static bool echo = true;
  return echo;
}
LogLevel& leastEchoed() {
  static LogLevel least = LogLevel::Warning;
  return least;
}
const char* prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug: ";
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
  }
  return "";
}
}  // namespace

void Log::debug(std::string_view text) { write(LogLevel::Debug, text); }
void Log::info(std::string_view text) { write(LogLevel::Info, text); }
void Log::warning(std::string_view text) { write(LogLevel::Warning, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }

void Log::write(LogLevel level, std::string_view text) {
  auto& lines = buffer();
  // At 20000 lines the oldest 10000 go at once, which keeps the costly shift to the front rare.
  if (lines.size() >= kKeptLines) lines.erase(lines.begin(), lines.begin() + std::ptrdiff_t(kKeptLines / 2));
  lines.push_back({level, std::string(text)});
  // The explicit length is needed because a string_view may not end in a null character. The level
  // test relies on the enum's rising order.
  if (echoEnabled() && level >= leastEchoed()) std::fprintf(stderr, "%s%.*s\n", prefix(level), int(text.size()), text.data());
}

const std::vector<LogLine>& Log::lines() { return buffer(); }

bool Log::contains(std::string_view text) { return count(text) > 0; }

size_t Log::count(std::string_view text) {
  size_t n = 0;
  // Counts lines, not occurrences: a line holding the text twice adds one.
  for (const auto& line : buffer())
    if (line.text.find(text) != std::string::npos) ++n;
  return n;
}

void Log::clear() { buffer().clear(); }
void Log::setEcho(bool echo) { echoEnabled() = echo; }
void Log::setEchoLevel(LogLevel least) { leastEchoed() = least; }
LogLevel Log::echoLevel() { return leastEchoed(); }

}  // namespace engine
