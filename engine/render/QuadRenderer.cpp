/*
 * Caches the picture of the material's main texture and remakes it when that texture differs from
 * the one the picture holds.
 */
#include "engine/render/QuadRenderer.h"

#include "engine/render/RenderVisitor.h"

namespace engine {

const Picture& QuadRenderer::picture() const {
  const std::shared_ptr<Texture> texture = material_ ? material_->mainTexture : nullptr;
  if (picture_.texture() != texture) picture_ = Picture::of(texture);
  return picture_;
}

void QuadRenderer::accept(RenderVisitor& visitor) const { visitor.draw(*this); }

}  // namespace engine
