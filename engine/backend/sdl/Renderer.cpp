#include "engine/backend/sdl/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/SdlPainter.h"
#include "engine/backend/sdl/SdlTextCache.h"
#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/backend/sdl/SdlUiPainter.h"
#include "engine/backend/sdl/SdlVariantCache.h"
#include "engine/backend/sdl/SdlWorldPainter.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
constexpr float kReferenceShortSide = 1080;
constexpr float kScaleSteps = 32;
}  // namespace

Renderer::Renderer(World& world) : world_(world) {}

Renderer::~Renderer() { attach(nullptr); }

void Renderer::attach(SDL_Renderer* renderer) {
  uiPainter_.reset();
  worldPainter_.reset();
  painter_.reset();
  texts_.reset();
  variants_.reset();
  textures_.reset();
  sdl_ = renderer;
  if (!sdl_) return;
  textures_ = std::make_unique<SdlTextureCache>(sdl_);
  variants_ = std::make_unique<SdlVariantCache>(*textures_);
  texts_ = std::make_unique<SdlTextCache>(sdl_);
  painter_ = std::make_unique<SdlPainter>(sdl_, *variants_);
  worldPainter_ = std::make_unique<SdlWorldPainter>(*painter_, *textures_, *texts_);
  uiPainter_ = std::make_unique<SdlUiPainter>(*painter_, *textures_, *texts_);
}

float Renderer::rasterScaleFor(int width, int height) {
  const float exact = float(std::min(width, height)) / kReferenceShortSide;
  return std::max(1.f, std::round(exact * kScaleSteps)) / kScaleSteps;
}

size_t Renderer::uploadedPictures() const { return textures_ ? textures_->size() : 0; }

void Renderer::refreshCaches() {
  SvgRasterizer& rasterizer = SvgRasterizer::shared();
  const float scale = rasterScaleFor(Screen::width(), Screen::height());
  if (world_.activeSceneIndex() != scene_ || scale != rasterScale_) {
    scene_ = world_.activeSceneIndex();
    rasterScale_ = scale;
    rasterizer.clear();
  }
  // Uploads are keyed by image, so they cannot outlive the rasteriser's cache, whoever cleared it.
  if (rasterizer.generation() != rasterGeneration_) {
    rasterGeneration_ = rasterizer.generation();
    variants_->clear();
    textures_->clear();
  }
}

void Renderer::render() {
  if (!sdl_) return;
  refreshCaches();
  variants_->beginFrame();
  painter_->setOutputSize(Screen::width(), Screen::height());
  drawWorld();
  drawUi();
}

void Renderer::drawWorld() {
  Camera* camera = Camera::main(world_);
  auto* scene = world_.findSystem<RenderScene>();
  if (!camera || !scene) {
    painter_->clear(clearColor_);
    return;
  }
  const auto& order = scene->drawOrder(camera);
  worldPainter_->begin(*camera, rasterScale_, scene->lightTint());
  if (order.empty() || !worldPainter_->coversOutput(*order.front(), Screen::width(), Screen::height()))
    painter_->clear(clearColor_);
  for (const WorldRenderer* renderer : order) renderer->accept(*worldPainter_);
}

void Renderer::drawUi() {
  auto* ui = world_.findSystem<UiSystem>();
  if (!ui) return;
  uiPainter_->begin(Screen::height(), rasterScale_, world_.time().realtime(), ui->focusedField());
  for (const Canvas* canvas : ui->canvasesInDrawOrder()) uiPainter_->drawCanvas(*canvas);
}

void Renderer::componentDestroyed(Component& component) {
  if (uiPainter_) uiPainter_->forget(component);
}

}  // namespace engine
