/*
 * Keeps the line height from going negative and passes the label to the drawing visitor.
 */
#include "engine/render/TextLabel.h"

#include <algorithm>

#include "engine/render/RenderVisitor.h"

namespace engine {

void TextLabel::setCharacterSize(float size) { characterSize_ = std::max(0.f, size); }

void TextLabel::accept(RenderVisitor& visitor) const { visitor.draw(*this); }

}  // namespace engine
