#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"
#include "engine/render/WorldRenderer.h"
#include "engine/resources/Color.h"

namespace engine {

class PuppetRig;
class Transform;

// A character drawn as parts, each following a bone: an object that animation moves, turns and
// switches on and off. A part is drawn at its bone while the bone's object is active. Bones
// can be read and replaced as a list, as a skinned mesh's can: a piece of clothing made as a
// puppet of its own binds its bones to the character's by name and then moves with it.
// A bound puppet must not outlive the objects of the bones it is bound to, except for
// another puppet's own bones, which it drops when that puppet is destroyed.
class PuppetRenderer : public WorldRenderer {
public:
  struct Part {
    std::string name;
    Picture picture;
    Vec2 pivot;  // the point of the picture the bone holds, in picture pixels
    int order = 0;
  };

  // Makes one bone object per rig part under this object (hidden parts' bones inactive) and
  // the parts from the rig's picture, one element per part name. False, with a log line, when
  // the picture is missing or bones were made before.
  bool build(const PuppetRig& rig);
  // Loads the rig first (see PuppetRig::load).
  bool build(std::string_view rigPath);
  // A part on an existing bone; parts draw by order, ties in the order added.
  void addPart(std::string name, Picture picture, Transform& bone, Vec2 pivot, int order);

  // In drawing order; bones() lists each part's bone at the same index.
  const std::vector<Part>& parts() const { return parts_; }
  const std::vector<Transform*>& bones() const { return bones_; }
  // One bone per part; nullptr leaves that part undrawn. A list of the wrong length is
  // refused with a log line.
  bool setBones(std::vector<Transform*> bones);
  // Each part takes the bone of `other` with its bone's name: one `other` draws a part with
  // (the last of that name wins) or else one it made itself. Parts without a match lose their
  // bone. Answers the names that found no match.
  std::vector<std::string> bindTo(const PuppetRenderer& other);
  // The bone of the part with that name, or nullptr.
  Transform* bone(std::string_view partName) const;
  // The bones this puppet made itself.
  const std::vector<Transform*>& ownBones() const { return ownBones_; }
  // Drops every bone in `gone` (their objects are going away).
  void forgetBones(const std::vector<Transform*>& gone);

  // Every part takes its element of the same name from `texture` (a picture drawn with the same
  // parts, another skin); parts it lacks keep theirs.
  void reskin(const std::shared_ptr<const Texture>& texture);

  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // The part's picture in its bone's space, in world units: centre and size.
  Vec2 partCenter(const Part& part) const;
  Vec2 partSize(const Part& part) const;

  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }

  void accept(RenderVisitor& visitor) const override;

private:
  std::vector<Part> parts_;
  std::vector<Transform*> bones_;
  std::vector<Transform*> ownBones_;
  float pixelsPerUnit_ = Picture::kPixelsPerUnit;
  Color color_ = Color::white();
};

}  // namespace engine
