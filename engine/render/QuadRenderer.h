#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"
#include "engine/render/WorldRenderer.h"
#include "engine/resources/Material.h"

namespace engine {

// A flat textured quad whose look comes from a material that other quads may share: changing
// the material's colour or texture offset changes every quad that uses it. The texture repeats,
// so an offset slides it through the quad (an eye's pupil, a makeup layer).
class QuadRenderer : public WorldRenderer {
public:
  const std::shared_ptr<Material>& material() const { return material_; }
  void setMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  // World units before the object's scale.
  Vec2 size() const { return size_; }
  void setSize(Vec2 size) { size_ = size; }

  // The material's main texture as a picture (empty without one); kept until the texture changes.
  const Picture& picture() const;

  void accept(RenderVisitor& visitor) const override;

private:
  std::shared_ptr<Material> material_;
  Vec2 size_{1, 1};
  mutable Picture picture_;
};

}  // namespace engine
