#pragma once
#include <functional>
#include <string_view>

namespace engine {

class UrlOpener;

// Landscape is the portrait screen turned counter-clockwise.
enum class Orientation { Portrait, Landscape };

// Process-wide application services: orientation lock, development flag, quitting, links.
class Application {
public:
  using OrientationListener = std::function<void(Orientation)>;

  static void setOrientation(Orientation orientation);
  static Orientation orientation();
  // The backend reshapes its window here; called on every change of the lock.
  static void setOrientationListener(OrientationListener listener);

  // True while the game runs in the development environment rather than on a device.
  static bool isDevelopmentEnvironment();
  static void setDevelopmentEnvironment(bool development);

  // Ends the run: the current world delivers quit at the start of its next frame.
  static void quit();

  // Opens an http or https address through the opener; anything else is refused and logged.
  // False when refused or when no opener is set. The address never reaches a shell.
  static bool openUrl(std::string_view url);
  static bool isOpenableUrl(std::string_view url);
  // The opener must outlive its time as the active one; nullptr leaves links unopened.
  static void setUrlOpener(UrlOpener* opener);

  // Portrait, not development, no listener, no opener: for tests.
  static void reset();
};

}  // namespace engine
