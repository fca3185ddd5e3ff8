/*
 * Turns a rig's JSON text into a PuppetRig, or into nothing when a rule is broken. PuppetRig::load
 * checks the path, reads the text and hands it to PuppetRig::parse with the picture's folder;
 * parse reads the rig-wide values, turns each entry into a part and sorts the parts so that
 * parents precede children. The helpers report a problem by throwing through fail(), and parse
 * catches it, logs it and returns nullopt, so a half-read rig does not reach the caller.
 */
#include "engine/render/PuppetRig.h"

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Printable.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
using nlohmann::json;

[[noreturn]] void fail(const std::string& problem) { throw std::runtime_error(problem); }

// A caller that passes null for a missing key makes the point mandatory, as null fails the array
// test.
Vec2 point(const json& value, const std::string& what) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
    fail(what + " must be [x, y]");
  const Vec2 p{value[0].get<float>(), value[1].get<float>()};
  // A number such as 1e39 fits JSON's double but not a float, so finiteness is tested after the
  // conversion.
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) fail(what + " must be finite");
  return p;
}

PuppetRig::Part readPart(const json& entry) {
  if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
    fail("every part needs a \"name\" string");
  PuppetRig::Part part;
  part.name = entry["name"].get<std::string>();
  const std::string where = "part '" + printable(part.name) + "'";
  if (part.name.empty()) fail("a part has an empty name");
  const json parent = entry.value("parent", json());
  if (!parent.is_null() && !parent.is_string()) fail(where + ": \"parent\" must be a string or null");
  if (parent.is_string()) part.parent = parent.get<std::string>();
  part.pivot = point(entry.value("pivot", json()), where + ": \"pivot\"");
  // The default stands in only for an absent key: an explicit null comes back as null and is
  // refused by the type test.
  const json order = entry.value("order", json(0));
  if (!order.is_number_integer()) fail(where + ": \"order\" must be an integer");
  part.order = order.get<int>();
  const json visible = entry.value("visible", json(true));
  if (!visible.is_boolean()) fail(where + ": \"visible\" must be true or false");
  part.visible = visible.get<bool>();
  return part;
}

// Parents first; refuses unknown parents, repeated names and loops.
std::vector<PuppetRig::Part> parentsFirst(std::vector<PuppetRig::Part> parts) {
  std::map<std::string, size_t> index;
  for (size_t i = 0; i < parts.size(); ++i)
    if (!index.emplace(parts[i].name, i).second) fail("part '" + printable(parts[i].name) + "' appears twice");
  // Runs once the index is complete, so a parent may be listed after its child.
  for (const auto& p : parts)
    if (!p.parent.empty() && !index.contains(p.parent))
      fail("part '" + printable(p.name) + "' has an unknown parent '" + printable(p.parent) + "'");
  std::vector<PuppetRig::Part> sorted;
  std::set<std::string> placed;
  // Each pass places the parts whose parent is already placed. Listed as c (child of b), b (child
  // of a), a, they take three passes: a, then b, then c. A pass that places nothing means a loop,
  // a part naming itself included, and without the check this would spin forever.
  while (sorted.size() < parts.size()) {
    const size_t before = sorted.size();
    for (const auto& p : parts)
      if (!placed.contains(p.name) && (p.parent.empty() || placed.contains(p.parent))) {
        sorted.push_back(p);
        placed.insert(p.name);
      }
    if (sorted.size() == before) fail("the parents of the parts form a loop");
  }
  return sorted;
}

std::string pictureName(const json& doc, std::string_view folder) {
  if (!doc.contains("svg") || !doc["svg"].is_string()) fail("\"svg\" must name the picture");
  std::string svg = doc["svg"].get<std::string>();
  // "pet.svg" becomes "pet"; a bare ".svg" is too short to be cut and stays whole.
  if (svg.size() > 4 && svg.ends_with(".svg")) svg.resize(svg.size() - 4);
  if (!Resources::isSafePath(svg)) fail("\"svg\" is not a safe path: '" + printable(svg) + "'");
  return folder.empty() ? svg : std::string(folder) + "/" + svg;
}
}  // namespace

std::optional<PuppetRig> PuppetRig::load(std::string_view path) {
  if (!Resources::checkPath(path)) return std::nullopt;
  const auto text = Resources::readText("art/" + std::string(path) + ".json");
  if (!text) return std::nullopt;
  const size_t slash = path.rfind('/');
  // "pet/pet" gives the folder "pet"; a path without a slash gives an empty one, and pictureName
  // then adds no prefix.
  const std::string_view folder = slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
  return parse(*text, folder, path);
}

std::optional<PuppetRig> PuppetRig::parse(std::string_view text, std::string_view folder, std::string_view source) {
  try {
    const json doc = json::parse(text);
    if (!doc.is_object()) fail("expected an object");
    PuppetRig rig;
    rig.texturePath = pictureName(doc, folder);
    const json ppu = doc.value("pixelsPerUnit", json(100));
    if (!ppu.is_number() || !(ppu.get<float>() > 0)) fail("\"pixelsPerUnit\" must be a positive number");
    rig.pixelsPerUnit = ppu.get<float>();
    rig.origin = doc.contains("origin") ? point(doc["origin"], "\"origin\"") : Vec2{};
    if (!doc.contains("parts") || !doc["parts"].is_array()) fail("\"parts\" must be an array");
    std::vector<Part> parts;
    for (const json& entry : doc["parts"]) parts.push_back(readPart(entry));
    rig.parts = parentsFirst(std::move(parts));
    return rig;
  } catch (const std::exception& e) {
    Log::warning("PuppetRig: '" + printable(source) + "' refused: " + e.what());
    return std::nullopt;
  }
}

}  // namespace engine
