#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The skeleton of a puppet picture, as its rig file describes it: one part per element of the
// SVG, each with its parent part, the point it turns about and its place in the drawing order.
//
//   { "svg": "pet.svg", "pixelsPerUnit": 100, "origin": [300, 582],
//     "parts": [ { "name": "body", "parent": null, "pivot": [300, 566], "order": 1,
//                  "visible": true }, ... ] }
//
// Points are SVG pixels (y down); "origin" is where the puppet's own object stands.
class PuppetRig {
public:
  struct Part {
    std::string name;
    std::string parent;  // empty for a root part
    Vec2 pivot;
    int order = 0;
    bool visible = true;
  };

  // Reads "art/<path>.json" from the assets; the picture is the rig's "svg" in the same folder.
  // None, with a log line, when the file is missing or wrong.
  static std::optional<PuppetRig> load(std::string_view path);
  // `folder` is the texture folder the picture lives in ("pet" for "pet/pet").
  static std::optional<PuppetRig> parse(std::string_view json, std::string_view folder, std::string_view source);

  // The texture path of the picture ("pet/pet").
  std::string texturePath;
  float pixelsPerUnit = 100;
  Vec2 origin;
  // Parents come before their children.
  std::vector<Part> parts;
};

}  // namespace engine
