/*
 * Keeps the application-wide settings and passes quit and link requests on to whoever carries them
 * out. The static methods share one AppState: orientation changes go to its listener and links to
 * its UrlOpener, and either may be unset. openUrl hands over only what isOpenableUrl accepts.
 * Quitting goes to the current World instead.
 */
#include "engine/platform/Application.h"

#include <array>
#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Printable.h"
#include "engine/platform/UrlOpener.h"

namespace engine {
namespace {
struct AppState {
  Orientation orientation = Orientation::Portrait;
  Application::OrientationListener orientationListener;
  bool development = false;
  // Not owned: replacing it or calling reset deletes nothing, so the opener must live for as long
  // as it is set.
  UrlOpener* urlOpener = nullptr;
};

AppState& state() {
  // Built at the first call, so it is ready even for code that runs during static initialisation.
  static AppState s;
  return s;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

// Spaces and control characters are never part of a well-formed address.
bool hasBlankOrControl(std::string_view text) {
  for (char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte <= 0x20 || byte == 0x7f) return true;
  }
  return false;
}

// The result points into url's own characters. It is empty both for another scheme and when
// nothing follows the scheme.
std::string_view afterScheme(std::string_view url) {
  static constexpr std::array<std::string_view, 2> kSchemes{"http://", "https://"};
  for (std::string_view scheme : kSchemes)
    if (startsWithNoCase(url, scheme)) return url.substr(scheme.size());
  return {};
}
}  // namespace

void Application::setOrientation(Orientation orientation) {
  AppState& s = state();
  // Setting the same value again does not reach the listener.
  if (s.orientation == orientation) return;
  // Stored before the call, so a listener that asks orientation() sees the new value.
  s.orientation = orientation;
  if (s.orientationListener) s.orientationListener(orientation);
}

Orientation Application::orientation() { return state().orientation; }

void Application::setOrientationListener(OrientationListener listener) {
  state().orientationListener = std::move(listener);
}

bool Application::isDevelopmentEnvironment() { return state().development; }
void Application::setDevelopmentEnvironment(bool development) { state().development = development; }

void Application::quit() {
  if (World* world = World::current())
    world->postQuit();
  else
    Log::warning("Application: quit asked with no world running");
}

bool Application::isOpenableUrl(std::string_view url) {
  const std::string_view rest = afterScheme(url);
  // A host must follow the scheme: "https://" alone or "https:///x" names nothing.
  return !rest.empty() && rest.front() != '/' && !hasBlankOrControl(url);
}

// True means the link was handed to the opener, not that a page was shown; false means it was
// refused or no opener is set.
bool Application::openUrl(std::string_view url) {
  if (!isOpenableUrl(url)) {
    // Refused text can hold control characters, hence printable; the text logged further down has
    // passed that check.
    Log::warning("Application: refused to open '" + printable(url) + "' (only http and https links open)");
    return false;
  }
  UrlOpener* opener = state().urlOpener;
  if (!opener) {
    Log::info("Application: no link opener, not opening '" + std::string(url) + "'");
    return false;
  }
  opener->open(std::string(url));
  return true;
}

void Application::setUrlOpener(UrlOpener* opener) { state().urlOpener = opener; }

// Also drops the listener and the opener, so both must be set again afterwards.
void Application::reset() { state() = AppState{}; }

}  // namespace engine
