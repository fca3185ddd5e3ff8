#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// A picture the renderer draws. Textures from the asset folder carry their file and are
// rasterised by the renderer; generated ones carry their pixels instead.
struct Texture {
  std::string name;                 // last part of the path: "Textures/food/apple" -> "apple"
  std::string path;                 // the resource path it was loaded or registered under
  std::filesystem::path file;       // empty for generated pictures
  int width = 0, height = 0;        // in pixels (an SVG's own size); 0 when unknown
  std::vector<std::uint8_t> pixels;  // RGBA8, rows top to bottom; empty for file pictures
};

}  // namespace engine
