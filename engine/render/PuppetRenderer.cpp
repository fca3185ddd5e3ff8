/*
 * Builds a puppet's bones and parts from a rig, and lets the bones be swapped, bound to another
 * puppet's or dropped. Parts and bones are two parallel lists: index i in one belongs to index i
 * in the other, and each method that changes them keeps it so. A null bone is a normal state, left
 * by a failed match or a forgotten object. Bones made here are also listed separately, which is
 * how a second build is refused.
 */
#include "engine/render/PuppetRenderer.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Printable.h"
#include "engine/render/PuppetRig.h"
#include "engine/render/RenderVisitor.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
// Picture pixels (y down) to world units (y up).
Vec3 toUnits(Vec2 pixels, float pixelsPerUnit) { return {pixels.x / pixelsPerUnit, -pixels.y / pixelsPerUnit, 0}; }

std::string boneName(const Transform* bone, const std::string& fallback) {
  return bone ? bone->gameObject().name() : fallback;
}
}  // namespace

bool PuppetRenderer::build(std::string_view rigPath) {
  const auto rig = PuppetRig::load(rigPath);
  return rig && build(*rig);
}

bool PuppetRenderer::build(const PuppetRig& rig) {
  const std::string who = "PuppetRenderer on '" + gameObject().name() + "'";
  if (!ownBones_.empty()) {
    Log::warning(who + ": bones were built before");
    return false;
  }
  // Both refusals come before anything is made, so a puppet whose picture was missing can still be
  // built later.
  const auto texture = Resources::loadTexture(rig.texturePath);
  if (!texture) {
    Log::warning(who + ": no picture '" + printable(rig.texturePath) + "'");
    return false;
  }
  pixelsPerUnit_ = rig.pixelsPerUnit;
  std::map<std::string, std::pair<Transform*, Vec2>, std::less<>> made;  // bone and pivot by name
  for (const PuppetRig::Part& p : rig.parts) {
    // Only parts already handled are found, so a rig must list parents before children; any other
    // parent name hangs the bone on the puppet itself, measured from the rig's origin.
    const auto parent = made.find(p.parent);
    Transform* parentBone = parent == made.end() ? &transform() : parent->second.first;
    const Vec2 parentPivot = parent == made.end() ? rig.origin : parent->second.second;
    GameObject& boneObject = world().createObject(p.name, parentBone);
    // Positions are relative to the parent's pivot with y flipped: pivot (150, 80) under (100,
    // 100) at 100 pixels per unit gives (0.5, 0.2).
    boneObject.transform().setLocalPosition(toUnits(p.pivot - parentPivot, pixelsPerUnit_));
    made[p.name] = {&boneObject.transform(), p.pivot};
    ownBones_.push_back(&boneObject.transform());
    addPart(p.name, Picture::of(texture, p.name), boneObject.transform(), p.pivot, p.order);
  }
  // Hidden only once every bone exists, so a hidden parent still gets its children.
  for (const PuppetRig::Part& p : rig.parts)
    if (!p.visible) made[p.name].first->gameObject().setActive(false);
  return true;
}

void PuppetRenderer::addPart(std::string name, Picture picture, Transform& bone, Vec2 pivot, int order) {
  // upper_bound lands after equal orders, which keeps ties in the order added: a new 2 among 1, 2,
  // 2, 5 goes to index 3.
  const auto at = std::upper_bound(parts_.begin(), parts_.end(), order,
                                   [](int o, const Part& part) { return o < part.order; });
  // Taken before the insert, which may invalidate the iterator; the bone then goes in at the same
  // index.
  const auto index = at - parts_.begin();
  parts_.insert(at, Part{std::move(name), std::move(picture), pivot, order});
  bones_.insert(bones_.begin() + index, &bone);
}

bool PuppetRenderer::setBones(std::vector<Transform*> bones) {
  if (bones.size() != parts_.size()) {
    Log::warning("PuppetRenderer on '" + gameObject().name() + "': " + std::to_string(bones.size()) +
                 " bones given for " + std::to_string(parts_.size()) + " parts");
    return false;
  }
  bones_ = std::move(bones);
  return true;
}

std::vector<std::string> PuppetRenderer::bindTo(const PuppetRenderer& other) {
  std::map<std::string, Transform*, std::less<>> byName;
  // A bone it made but draws no part with (that part drawn by another puppet) still counts.
  for (Transform* own : other.ownBones_)
    if (own) byName[own->gameObject().name()] = own;
  // Runs second so that a bone in drawing use replaces a self-made one of the same name.
  for (size_t i = 0; i < other.bones_.size(); ++i)
    if (other.bones_[i]) byName[boneName(other.bones_[i], other.parts_[i].name)] = other.bones_[i];
  std::vector<std::string> missing;
  for (size_t i = 0; i < bones_.size(); ++i) {
    // The current bone's name decides, not the part's; a part without a bone falls back to its own
    // name, so a later bind can still match it.
    const std::string name = boneName(bones_[i], parts_[i].name);
    const auto found = byName.find(name);
    bones_[i] = found == byName.end() ? nullptr : found->second;
    if (!bones_[i]) missing.push_back(name);
  }
  return missing;
}

void PuppetRenderer::reskin(const std::shared_ptr<const Texture>& texture) {
  if (!texture) return;
  for (Part& part : parts_) {
    // Parts made from a whole picture have no element name, so the part's name is looked up
    // instead.
    Picture skin = Picture::of(texture, part.picture.element().empty() ? part.name : part.picture.element());
    if (!skin.empty()) part.picture = std::move(skin);
  }
}

Transform* PuppetRenderer::bone(std::string_view partName) const {
  for (size_t i = 0; i < parts_.size(); ++i)
    if (parts_[i].name == partName) return bones_[i];
  return nullptr;
}

void PuppetRenderer::forgetBones(const std::vector<Transform*>& gone) {
  // Entries are set to null rather than erased, as erasing would shift later bones onto the wrong
  // parts.
  for (Transform*& b : bones_)
    if (std::find(gone.begin(), gone.end(), b) != gone.end()) b = nullptr;
}

Vec2 PuppetRenderer::partCenter(const Part& part) const {
  // Centre (120, 60) with pivot (100, 100) at 100 pixels per unit gives (0.2, 0.4), above and
  // right of the bone.
  const Vec3 c = toUnits(part.picture.frame().center() - part.pivot, pixelsPerUnit_);
  return {c.x, c.y};
}

Vec2 PuppetRenderer::partSize(const Part& part) const {
  return {part.picture.frame().width / pixelsPerUnit_, part.picture.frame().height / pixelsPerUnit_};
}

void PuppetRenderer::accept(RenderVisitor& visitor) const { visitor.draw(*this); }

}  // namespace engine
