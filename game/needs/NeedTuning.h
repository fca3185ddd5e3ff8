#pragma once
#include <string_view>

namespace game {

class NeedMeter;

// Every tuning value of the needs, read from one file of the assets.
struct NeedTuning {
  static constexpr const char* kPath = "tuning/needs.json";

  // The rates of one need meter.
  struct Meter {
    float incSpeed = 1;
    float decSpeed = 1;
    float incValue = 0;

    void applyTo(NeedMeter& meter) const;
  };

  Meter eat, play, sleep, wc;
  int stroksiDecSpeed = 60;
  float miniGameValue = 0;

  // Both throw StartupError("needs.json: <what is wrong>") for a missing, unreadable or
  // incomplete file, or a value of the wrong kind or range.
  static NeedTuning load();
  static NeedTuning parse(std::string_view text);
};

}  // namespace game
