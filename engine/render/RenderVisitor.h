#pragma once

namespace engine {

class SpriteRenderer;
class QuadRenderer;
class PuppetRenderer;
class ParticleEmitter;
class TextLabel;

// What a backend implements to draw each kind of world renderer.
class RenderVisitor {
public:
  virtual ~RenderVisitor() = default;
  virtual void draw(const SpriteRenderer& sprite) = 0;
  virtual void draw(const QuadRenderer& quad) = 0;
  virtual void draw(const PuppetRenderer& puppet) = 0;
  virtual void draw(const ParticleEmitter& particles) = 0;
  virtual void draw(const TextLabel& label) = 0;
};

}  // namespace engine
