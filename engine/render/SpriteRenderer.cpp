/*
 * Replaces the shown picture, keeping the remembered name in step with it, and passes the renderer
 * to a visitor that draws it.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderVisitor.h"

namespace engine {

void SpriteRenderer::setSprite(Picture sprite) {
  sprite_ = std::move(sprite);
  spriteName_.clear();
}

void SpriteRenderer::setSprite(std::string_view name) {
  sprite_ = name.empty() ? Picture{} : Picture::load(name);
  spriteName_ = std::string(name);
}

void SpriteRenderer::accept(RenderVisitor& visitor) const { visitor.draw(*this); }

}  // namespace engine
