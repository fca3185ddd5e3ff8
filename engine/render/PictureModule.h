#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/pictures/PictureApi.h"

namespace engine {

// The code that parses and draws SVG and PNG files (librsvg, cairo and two dozen libraries under
// them) lives in a module of its own, loaded at the first picture that must really be drawn: a
// start that finds every picture kept from an earlier run never loads it. It is looked for only
// in fixed places beside the program (as installed, then as built), never where input says.
class PictureModule {
public:
  // The module's calls, loaded on the first call; null when it cannot be loaded, which is
  // logged once, saying where it was looked for. Game thread only.
  static const PcPictureApi* api();
  // Starts loading it on a thread of its own, for a run that will surely draw (no pictures kept):
  // the loading then overlaps the start. api() waits for it.
  static void loadInBackground();
  // Whether it has been loaded (so far, in this process).
  static bool loaded();

  // Where it is looked for, in order: beside the program as installed (relative to the
  // program's own file), then where the build tree put it.
  static std::vector<std::filesystem::path> candidates();
  // The first of `files` that is a module of this build; null with the reason in `why`.
  static const PcPictureApi* load(const std::vector<std::filesystem::path>& files, std::string& why);
};

}  // namespace engine
