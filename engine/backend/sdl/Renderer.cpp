#include "engine/backend/sdl/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/SdlCommandPool.h"
#include "engine/backend/sdl/SdlKeptTurn.h"
#include "engine/backend/sdl/SdlLayerAbove.h"
#include "engine/backend/sdl/SdlPainter.h"
#include "engine/backend/sdl/SdlTextCache.h"
#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/backend/sdl/SdlTurner.h"
#include "engine/backend/sdl/SdlUiPainter.h"
#include "engine/backend/sdl/SdlVariantCache.h"
#include "engine/backend/sdl/SdlWorldPainter.h"
#include "engine/core/World.h"
#include "engine/platform/FreedMemory.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderScene.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
constexpr float kReferenceShortSide = 1080;
constexpr float kScaleSteps = 32;
// Fewer still moves than this are not worth a layer and its copy.
constexpr size_t kLeastLayered = 3;
constexpr int kGiveBackFrames = 600;
// Composing the layer above costs two screenfuls of drawing: not more often than this.
constexpr int kFramesBetweenLayersAbove = 30;
}  // namespace

Renderer::Renderer(World& world) : world_(world) {
  areas_.reserve(SdlDrawList::kMostAreas + 1);
  widened_.reserve(SdlDrawList::kMostAreas + 1);
}

Renderer::~Renderer() { attach(nullptr); }

void Renderer::freeLayer() {
  dropLayer();
  if (above_) above_->free();
  if (layer_) SDL_DestroyTexture(layer_);
  layer_ = nullptr;
}

void Renderer::attach(SDL_Renderer* renderer) {
  freeLayer();
  last_.clear();
  differences_.fill(0);
  stillEnds_.fill(0);
  redraw_ = true;
  above_.reset();
  uiPainter_.reset();
  worldPainter_.reset();
  painter_.reset();
  texts_.reset();
  keptTurns_.reset();
  turner_.reset();
  variants_.reset();
  textures_.reset();
  sdl_ = renderer;
  if (!sdl_) return;
  SdlCommandPool::fill(sdl_);
  SDL_RendererInfo info{};
  keepsFrames_ = SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  textures_ = std::make_unique<SdlTextureCache>(sdl_);
  variants_ = std::make_unique<SdlVariantCache>(*textures_);
  texts_ = std::make_unique<SdlTextCache>(sdl_);
  turner_ = std::make_unique<SdlTurner>(sdl_);
  keptTurns_ = std::make_unique<SdlKeptTurn>(sdl_);
  painter_ = std::make_unique<SdlPainter>(sdl_, *variants_, *turner_, *keptTurns_);
  worldPainter_ = std::make_unique<SdlWorldPainter>(*painter_, *textures_, *texts_);
  uiPainter_ = std::make_unique<SdlUiPainter>(*painter_, *textures_, *texts_);
  above_ = std::make_unique<SdlLayerAbove>(sdl_, *painter_);
}

float Renderer::rasterScaleFor(int width, int height) {
  const float exact = float(std::min(width, height)) / kReferenceShortSide;
  return std::max(1.f, std::round(exact * kScaleSteps)) / kScaleSteps;
}

size_t Renderer::uploadedPictures() const { return textures_ ? textures_->size() : 0; }

size_t Renderer::readyCopies() const { return variants_ ? variants_->size() : 0; }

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
    keptTurns_->clear();
    textures_->clear();
    giveBackFreedMemory();  // the last scene's pictures, all at once
    // The moves of the last frame name pictures that are gone.
    last_.clear();
    dropLayer();
    above_->startScene(Screen::width(), Screen::height());
  }
  if (layer_ && (layerWidth_ != Screen::width() || layerHeight_ != Screen::height())) {
    last_.clear();
    freeLayer();
  }
}

// Another room of the scene: what the last one showed goes before the new one's pictures are
// made, so the two are never held at once. The frame is first gone through without drawing
// to find which of the pictures held it shows (those stay); the uploads and copies of the rest go.
void Renderer::letGoOfTheLastView() {
  auto* scene = world_.findSystem<RenderScene>();
  if (!scene || scene->views() == views_) return;
  views_ = scene->views();
  {
    const Picture::OnlyMade onlyMade;
    textures_->lookOnly(true);
    looked_.clear();
    painter_->record(&looked_);
    drawWorld();
    drawUi();
    painter_->record(nullptr);
    textures_->lookOnly(false);
  }
  if (!textures_->releaseUnasked()) return;
  // The pet's copies are mostly of its size and place in the last room, and the last room's
  // leave holes: the pages are given back and the new room's poses packed afresh.
  variants_->clear();
  giveBackFreedMemory();
  last_.clear();
  dropLayer();
  above_->drop();
}

void Renderer::setPaused(bool paused) {
  if (paused_ && !paused) redraw_ = true;
  paused_ = paused;
}

void Renderer::render() {
  drew_ = false;
  if (!sdl_ || paused_) return;
  refreshCaches();
  // Pictures let go (a room left behind, copies of its poses, their makings) leave their pages
  // with the C library otherwise: given back after a release and every ten seconds.
  variants_->beginFrame();
  keptTurns_->beginFrame();
  if (textures_->beginFrame() || ++framesSinceGiveBack_ >= kGiveBackFrames) {
    giveBackFreedMemory();
    framesSinceGiveBack_ = 0;
  }
  painter_->setOutputSize(Screen::width(), Screen::height());
  letGoOfTheLastView();
  frame_.clear();
  painter_->record(&frame_);
  drawWorld();
  drawUi();
  painter_->record(nullptr);
  show();
}

// The frame's moves against the last frame's: the same frame is not drawn again, and the
// moves both share from the first on come from the layer when it holds them, those they end
// with from the layer above when it holds them.
void Renderer::show() {
  const size_t differs = frame_.firstDifference(last_);
  const bool same = differs == frame_.size() && frame_.size() == last_.size();
  // Moves still over the last few frames: a pet that holds still for a frame or two does not
  // make a layer that its next breath throws away (each costs a screenful of drawing).
  differences_[nextDifference_++ % differences_.size()] = differs;
  const size_t still = *std::min_element(differences_.begin(), differences_.end());
  stillEnds_[nextStillEnd_++ % stillEnds_.size()] = frame_.commonEndWith(last_);
  const size_t stillAbove = *std::min_element(stillEnds_.begin(), stillEnds_.end());
  ++framesSinceAboveMade_;
  if (same && !redraw_) return;
  // Drawn in software, the window keeps the last frame: only where moves changed is drawn again.
  whole_ = redraw_ || !keepsFrames_;
  const int width = Screen::width(), height = Screen::height();
  if (whole_) areas_.assign(1, SDL_Rect{0, 0, width, height});
  else frame_.changedAreas(last_, differs, width, height, areas_);
  redraw_ = false;
  drew_ = true;
  size_t from = 0;
  if (layer_ && layerLength_ > 0 && layerLength_ <= differs) from = layerLength_;
  else if (still >= kLeastLayered && makeLayer(still)) from = still;
  else dropLayer();
  const size_t above = layerAbove(from, stillAbove);
  aboveUsed_ = frame_.size() - above;
  if (!whole_) widenOverStretchedMoves(from, above);
  for (const SDL_Rect& area : areas_) redrawArea(area, from, above);
  frame_.swap(last_);
}

// The first move the layer above gives for this frame (the frame's size for none): the layer
// is kept while the frame ends with its moves, and composed again (not more often than every
// half second) when it does not or when more moves have become still above the changing ones,
// if blending it touches fewer pixels in this frame's areas than drawing its moves.
size_t Renderer::layerAbove(size_t from, size_t stillAbove) {
  const int width = Screen::width(), height = Screen::height();
  const size_t none = frame_.size();
  const size_t wanted = std::min(stillAbove, none - from);  // the moves below are the other layer's
  const size_t held = above_->length();
  const bool holds = held > 0 && held <= none - from && above_->holds(frame_);
  if (!holds) above_->drop();
  const bool grow = wanted >= kLeastLayered && (!holds || wanted >= held + kLeastLayered) &&
                    framesSinceAboveMade_ >= kFramesBetweenLayersAbove;
  if (grow && SdlLayerAbove::cheaperThanMoves(frame_, none - wanted, areas_, width, height)) {
    framesSinceAboveMade_ = 0;
    const bool made = above_->make(frame_, wanted, width, height);
    if (!whole_) addArea(areas_, above_->touched());  // it was made on the output
    return made ? none - wanted : none;
  }
  if (!holds || !SdlLayerAbove::cheaperThanMoves(frame_, none - held, areas_, width, height)) return none;
  return none - held;
}

// A stretched picture cut by an area's edge would not match the rest of it on the screen:
// the areas grow until each such picture they reach lies wholly inside one.
void Renderer::widenOverStretchedMoves(size_t from, size_t to) {
  const int width = Screen::width(), height = Screen::height();
  for (bool grew = true; grew;) {
    grew = false;
    for (size_t i = from; i < to; ++i) {
      if (!painter_->scaledBySdl(frame_[i])) continue;
      const SDL_Rect reach = frame_[i].reach(width, height);
      for (SDL_Rect& area : areas_) {
        SDL_Rect both{};
        if (!SDL_IntersectRect(&reach, &area, &both) || SDL_RectEquals(&both, &reach)) continue;
        SDL_UnionRect(&area, &reach, &area);
        grew = true;
      }
    }
  }
  // Grown areas may now overlap: the overlap would be drawn twice, blending twice.
  widened_.clear();
  for (const SDL_Rect& area : areas_) addArea(widened_, area);
  areas_.swap(widened_);
}

// The layer's pixels there, then every later move that reaches into it up to the layer above,
// then that layer.
void Renderer::redrawArea(const SDL_Rect& area, size_t from, size_t above) {
  if (!whole_) SDL_RenderSetClipRect(sdl_, &area);
  if (from > 0) SDL_RenderCopy(sdl_, layer_, &area, &area);
  const int width = Screen::width(), height = Screen::height();
  for (size_t i = from; i < above; ++i) {
    const SDL_Rect reach = frame_[i].reach(width, height);
    if (whole_ || SDL_HasIntersection(&reach, &area)) painter_->execute(frame_[i]);
  }
  if (above < frame_.size()) above_->blend(area);
  if (!whole_) SDL_RenderSetClipRect(sdl_, nullptr);
}

bool Renderer::makeLayer(size_t length) {
  const int width = Screen::width(), height = Screen::height();
  if (!layer_ || layerWidth_ != width || layerHeight_ != height) {
    freeLayer();
    Uint32 format = SDL_GetWindowPixelFormat(SDL_RenderGetWindow(sdl_));
    if (format == SDL_PIXELFORMAT_UNKNOWN || SDL_ISPIXELFORMAT_ALPHA(format)) format = SDL_PIXELFORMAT_RGB888;
    layer_ = SDL_CreateTexture(sdl_, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!layer_) return false;
    SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
    layerWidth_ = width;
    layerHeight_ = height;
  }
  if (SDL_SetRenderTarget(sdl_, layer_) != 0) {
    freeLayer();
    return false;
  }
  // Anything the moves leave uncovered is the clear colour, as on the output.
  painter_->clear(clearColor_);
  for (size_t i = 0; i < length; ++i) painter_->execute(frame_[i]);
  SDL_SetRenderTarget(sdl_, nullptr);
  layerLength_ = length;
  return true;
}

// The texture stays for the next layer of that size: making one costs a screenful of memory.
void Renderer::dropLayer() { layerLength_ = 0; }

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
