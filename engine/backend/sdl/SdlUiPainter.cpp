/*
 * Walks a canvas's element tree and turns its images, texts and controls into fills, texture
 * copies and triangle fans. begin() comes first, since the drawing reads the screen height, raster
 * scale, clock and focused field it stores; drawCanvas() then sets the canvas scale and recurses
 * through drawNode(). Each node draws its components under the controls of its ancestors, adds its
 * own controls to that set and passes it to its children. Boxes are in output pixels with y
 * growing downwards, and parts of them are fractions from 0 to 1. Loaded pictures are kept per
 * Image until forget().
 */
#include "engine/backend/sdl/SdlUiPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "engine/backend/sdl/SdlTextCache.h"
#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {
// Compared exactly with object names, both to drive a part and to decide whether a control needs
// the plain look.
constexpr std::string_view kFill = "Fill";
constexpr std::string_view kHandle = "Handle";
constexpr std::string_view kCheckmark = "Checkmark";
constexpr std::string_view kText = "Text";
constexpr std::string_view kPlaceholder = "Placeholder";

constexpr Color kTrackColor{0.82f, 0.82f, 0.85f, 1};
constexpr Color kFillColor{0.36f, 0.62f, 0.95f, 1};
constexpr Color kHandleColor{0.97f, 0.97f, 0.97f, 1};
constexpr Color kMarkColor{0.2f, 0.2f, 0.24f, 1};
constexpr Color kFieldTextColor = Text::kDefaultColor;
// Slices in a full turn, so each spans 5.625 degrees.
constexpr int kRadialSteps = 64;

using Direction = SlidingControl::Direction;

// The stretch f0..f1 of the way along a control's direction, as a part of its box.
QuadPart along(Direction direction, float f0, float f1) {
  // The two reversed directions mirror the stretch: BottomToTop with 0..0.3 gives v 0.7..1, the
  // lowest 30% of the box. Equal f0 and f1 give a line of no thickness, which the slider code uses
  // as a position.
  switch (direction) {
    case Direction::RightToLeft: return {1 - f1, 0, 1 - f0, 1};
    case Direction::BottomToTop: return {0, 1 - f1, 1, 1 - f0};
    case Direction::TopToBottom: return {0, f0, 1, f1};
    case Direction::LeftToRight: break;
  }
  return {f0, 0, f1, 1};
}

bool horizontal(Direction d) { return d == Direction::LeftToRight || d == Direction::RightToLeft; }

// A box {100, 50, 200, 40} with part {0.25, 0, 0.75, 1} gives {150, 50, 100, 40}.
SDL_FRect sub(const SDL_FRect& box, QuadPart p) {
  return {box.x + p.u0 * box.w, box.y + p.v0 * box.h, (p.u1 - p.u0) * box.w, (p.v1 - p.v0) * box.h};
}

ScreenQuad quadOf(const SDL_FRect& r) { return {{r.x + r.w / 2, r.y + r.h / 2}, {r.w, r.h}}; }

// Searches the whole subtree but not the node itself. Inactive objects count too, so a hidden part
// still keeps the plain look away.
bool hasDescendant(const Transform& node, std::string_view name) {
  for (const Transform* child : node.children())
    if (child->gameObject().name() == name || hasDescendant(*child, name)) return true;
  return false;
}

// The largest box of the aspect (width / height) centred in `box`.
SDL_FRect fitted(const SDL_FRect& box, float aspect) {
  // Written as a negation so that a NaN aspect, as from a frame of 0 by 0, also returns the box
  // unchanged.
  if (!(aspect > 0) || box.h <= 0) return box;
  // Box too wide: 200x100 at aspect 1 gives 100x100, moved 50 to the right. Otherwise the height
  // shrinks: 100x200 at aspect 2 gives 100x50, moved 75 down.
  if (box.w / box.h > aspect) {
    const float w = box.h * aspect;
    return {box.x + (box.w - w) / 2, box.y, w, box.h};
  }
  const float h = box.w / aspect;
  return {box.x, box.y + (box.h - h) / 2, box.w, h};
}

SDL_Color sdlColor(Color c) { return {channelByte(c.r), channelByte(c.g), channelByte(c.b), channelByte(c.a)}; }
}  // namespace

void SdlUiPainter::begin(int screenHeight, float rasterScale, double realtime, const InputField* focused) {
  screenHeight_ = screenHeight;
  rasterScale_ = rasterScale;
  realtime_ = realtime;
  focused_ = focused;
}

void SdlUiPainter::drawCanvas(const Canvas& canvas) {
  // Holds until the next canvas is drawn; font and caret sizes are multiplied by it.
  canvasScale_ = canvas.scaleFactor();
  drawNode(canvas.transform(), {});
}

// Call this while the component is still whole: once destruction has reached the Component base,
// the cast no longer finds an Image and its entry would stay. Texts are forgotten for any
// component, since an InputField can own a cached string as well as a Text.
void SdlUiPainter::forget(const Component& component) {
  if (const auto* image = dynamic_cast<const Image*>(&component)) pictures_.erase(image);
  texts_.forget(&component);
}

SDL_FRect SdlUiPainter::screenBox(const Transform& element) const {
  const auto* box = element.gameObject().getComponent<RectTransform>();
  if (!box) return {};
  const Rect r = box->screenRect();
  // The rect's y grows upwards, so its top edge becomes the box's y: yMax 150 on a screen 1000
  // high gives 850.
  return {r.x, float(screenHeight_) - r.yMax(), r.width, r.height};
}

// The controls are passed by value, so what one child adds never reaches its siblings. The nearest
// control of each kind replaces one further up.
void SdlUiPainter::drawNode(const Transform& node, Controls controls) {
  const GameObject& object = node.gameObject();
  if (!object.activeInHierarchy()) return;
  // Returning here hides the part's children as well; the same goes for the placeholder below.
  if (controls.toggle && object.name() == kCheckmark && !controls.toggle->isOn()) return;
  if (controls.field && object.name() == kPlaceholder && !controls.field->text().empty()) return;
  // Components see only the controls above this node, so an image on the slider's own object is
  // not taken for its part even if it is named "Handle".
  for (const auto& component : object.components()) {
    if (!component->enabled()) continue;
    if (const auto* image = dynamic_cast<const Image*>(component.get())) drawImage(*image, controls);
    if (const auto* text = dynamic_cast<const Text*>(component.get())) drawText(*text, controls);
  }
  Controls own = controls;
  if (const auto* c = object.getComponent<Slider>()) own.slider = c;
  if (const auto* c = object.getComponent<Scrollbar>()) own.scrollbar = c;
  if (const auto* c = object.getComponent<Toggle>()) own.toggle = c;
  if (const auto* c = object.getComponent<InputField>()) own.field = c;
  // Drawn over the node's own components but under its children.
  drawDefaultLook(node, own);
  for (const Transform* child : node.children()) drawNode(*child, own);
}

void SdlUiPainter::drawDefaultLook(const Transform& node, const Controls& own) {
  // True only at the node holding the control; the descendants inherit the pointer but must not
  // draw the plain look again.
  const auto here = [&](const Component* control) { return control && &control->transform() == &node; };
  // Most nodes hold none of these controls; working out their boxes every frame costs more
  // than drawing them.
  if (!here(own.slider) && !here(own.scrollbar) && !here(own.toggle) && !here(own.field)) return;
  const SDL_FRect box = screenBox(node);
  // Either part alone is enough to suppress the plain slider.
  if (here(own.slider) && !hasDescendant(node, kFill) && !hasDescendant(node, kHandle)) drawPlainSlider(*own.slider, box);
  if (here(own.scrollbar) && !hasDescendant(node, kHandle)) {
    // The value moves the handle through the free space only, so it stays inside the bar: size 0.2
    // gives 0.4..0.6 at value 0.5 and 0.8..1 at value 1.
    const float start = own.scrollbar->value() * (1 - own.scrollbar->size());
    painter_.fill(sub(box, along(own.scrollbar->direction(), start, start + own.scrollbar->size())), kTrackColor);
  }
  if (here(own.toggle) && own.toggle->isOn() && !hasDescendant(node, kCheckmark))
    painter_.fill(sub(box, {0.25f, 0.25f, 0.75f, 0.75f}), kMarkColor);
  if (here(own.field) && !hasDescendant(node, kText)) drawFieldText(*own.field, nullptr, box);
}

// A track across the middle, filled up to the value, with a square knob on the value.
void SdlUiPainter::drawPlainSlider(const Slider& slider, const SDL_FRect& box) {
  const Direction d = slider.direction();
  const float f = slider.normalizedValue();
  const SDL_FRect band = sub(box, horizontal(d) ? QuadPart{0, 0.35f, 1, 0.65f} : QuadPart{0.35f, 0, 0.65f, 1});
  painter_.fill(band, kTrackColor);
  painter_.fill(sub(band, along(d, 0, f)), kFillColor);
  const float side = std::min(box.w, box.h);
  // The line at the value has no thickness, and the knob is centred on it: in a 200x20 box at x 0
  // with f 0.25 the line is at 50 and the knob covers 40..60. At either end half the knob reaches
  // past the box.
  const SDL_FRect knob = sub(box, along(d, f, f));
  painter_.fill({knob.x + knob.w / 2 - side / 2, knob.y + knob.h / 2 - side / 2, side, side}, kHandleColor);
}

void SdlUiPainter::drawImage(const Image& image, const Controls& controls) {
  // Not const: shownPart() may move or replace it for a handle.
  SDL_FRect box = screenBox(image.transform());
  QuadPart part;
  if (!shownPart(image, controls, box, part)) return;
  const auto* control = image.gameObject().getComponent<Selectable>();
  const Color color = multiply(image.color(), control ? control->tint() : Color::white());
  drawPart(image, box, part, color);
}

// Parts of a control are tested before the image's own fill, so a slider's "Fill" follows the
// slider rather than a horizontal or vertical fillAmount. Radial fills keep the full part here and
// are cut in drawPart().
bool SdlUiPainter::shownPart(const Image& image, const Controls& controls, SDL_FRect& box, QuadPart& part) const {
  const std::string& name = image.gameObject().name();
  part = {};
  if (controls.slider && name == kFill) {
    part = along(controls.slider->direction(), 0, controls.slider->normalizedValue());
  } else if (controls.slider && name == kHandle) {
    const float f = controls.slider->normalizedValue();
    const SDL_FRect at = sub(screenBox(controls.slider->transform()), along(controls.slider->direction(), f, f));
    // Only the coordinate along the slider moves; the other stays as laid out.
    if (horizontal(controls.slider->direction())) box.x = at.x - box.w / 2;
    else box.y = at.y - box.h / 2;
  } else if (controls.scrollbar && name == kHandle) {
    const float start = controls.scrollbar->value() * (1 - controls.scrollbar->size());
    box = sub(screenBox(controls.scrollbar->transform()),
              along(controls.scrollbar->direction(), start, start + controls.scrollbar->size()));
  } else if (image.type() == Image::Type::Filled && image.fillMethod() == Image::FillMethod::Horizontal) {
    part = along(Direction::LeftToRight, 0, image.fillAmount());
  } else if (image.type() == Image::Type::Filled && image.fillMethod() == Image::FillMethod::Vertical) {
    part = along(Direction::BottomToTop, 0, image.fillAmount());
  }
  // Rejects an empty stretch, such as a fill at 0, and a box without area, such as that of an
  // element with no RectTransform.
  return part.u1 > part.u0 && part.v1 > part.v0 && box.w > 0 && box.h > 0;
}

void SdlUiPainter::drawPart(const Image& image, const SDL_FRect& whole, QuadPart part, Color color) {
  const auto* control = image.gameObject().getComponent<Selectable>();
  const std::string& swapped = control ? control->spriteOverride() : image.sprite();
  // An empty override falls back to the image's own sprite; if that is empty too, the part is
  // filled with plain colour.
  const std::string& name = swapped.empty() ? image.sprite() : swapped;
  if (name.empty()) {
    painter_.fill(sub(whole, part), color);
    return;
  }
  const Picture& picture = pictureOf(image, name);
  // A named sprite without a raster draws nothing, rather than a coloured box.
  const RasterImage* raster = picture.empty() ? nullptr : picture.raster(rasterScale_);
  if (!raster) return;
  // Uploads on first use. The answer is empty if the upload failed or the cache is in look-only
  // mode.
  const SdlPicture& texture = textures_.get(*raster);
  const SDL_FRect box = image.preserveAspect() ? fitted(whole, picture.frame().width / picture.frame().height) : whole;
  const bool radial = image.type() == Image::Type::Filled && image.fillMethod() == Image::FillMethod::Radial360;
  if (radial) {
    drawRadial(texture, box, image.fillAmount(), color);
    return;
  }
  // The part in raster pixels: v 0.7..1 of a raster 200 high gives y 140 and height 60. A sliver
  // that rounds to no pixels is skipped below.
  const SDL_Rect source{int(std::lround(part.u0 * raster->width)), int(std::lround(part.v0 * raster->height)),
                        int(std::lround((part.u1 - part.u0) * raster->width)),
                        int(std::lround((part.v1 - part.v0) * raster->height))};
  const bool all = part.u0 <= 0 && part.v0 <= 0 && part.u1 >= 1 && part.v1 >= 1;
  if (source.w > 0 && source.h > 0)
    painter_.draw(texture, all ? nullptr : &source, quadOf(box), part, false, false, color);
}

// A pie from twelve o'clock clockwise, `amount` of the full turn.
void SdlUiPainter::drawRadial(const SdlPicture& picture, const SDL_FRect& box, float amount, Color color) {
  if (!picture || amount <= 0) return;
  // The tint rides on the vertices; what an earlier copy left on the texture must not add to it.
  SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(picture.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(picture.texture, 255);
  // A quarter pie takes 16 slices; a tiny amount still gets two.
  const int steps = std::max(2, int(std::ceil(amount * kRadialSteps)));
  const SDL_Color tint = sdlColor(color);
  const float cx = box.x + box.w / 2, cy = box.y + box.h / 2;
  // Texture coordinates follow the position in the box, so the pie uncovers the picture without
  // bending it.
  const auto vertex = [&](float x, float y) {
    return SDL_Vertex{{x, y}, tint, {(x - box.x) / box.w, (y - box.y) / box.h}};
  };
  // Clearing keeps the capacity, so later pies can reuse the memory.
  fan_.clear();
  fanIndices_.clear();
  fan_.push_back(vertex(cx, cy));
  for (int k = 0; k <= steps; ++k) {
    const float angle = amount * 2 * std::numbers::pi_v<float> * float(k) / float(steps);
    // Angle 0 points up and a quarter turn points right, because y grows downwards.
    const float dx = std::sin(angle), dy = -std::cos(angle);
    // Out from the centre to the edge of the box.
    const float reach = std::min(std::fabs(dx) > 1e-6f ? box.w / 2 / std::fabs(dx) : 1e9f,
                                 std::fabs(dy) > 1e-6f ? box.h / 2 / std::fabs(dy) : 1e9f);
    // The nearer edge wins: in a 100x60 box at 45 degrees the sides are 70.7 away and the top
    // 42.4, so the reach is 42.4. The 1e9 stands in for an axis the ray runs along, avoiding a
    // division by almost zero.
    fan_.push_back(vertex(cx + dx * reach, cy + dy * reach));
    // The centre is vertex 0 and rim point k is vertex k + 1, so the first triangle, {0, 1, 2}, is
    // complete at k = 1.
    if (k > 0) fanIndices_.insert(fanIndices_.end(), {0, k, k + 1});
  }
  SDL_RenderGeometry(painter_.renderer(), picture.texture, fan_.data(), int(fan_.size()), fanIndices_.data(),
                     int(fanIndices_.size()));
}

const Picture& SdlUiPainter::pictureOf(const Image& image, const std::string& name) {
  NamedPicture& entry = pictures_[&image];
  // A new entry's empty name differs from any name drawPart() passes, so it loads. The name is
  // stored whatever the load gives, so a failed load is not repeated until the sprite changes.
  if (entry.name != name) {
    entry.name = name;
    entry.picture = Picture::load(name);
  }
  return entry.picture;
}

void SdlUiPainter::drawText(const Text& text, const Controls& controls) {
  const SDL_FRect box = screenBox(text.transform());
  if (controls.field && text.gameObject().name() == kText) {
    drawFieldText(*controls.field, &text, box);
    return;
  }
  drawString(&text, text.text(), text.fontSize(), text.bold(), text.alignment(), text.color(), box);
}

float SdlUiPainter::drawString(const void* owner, std::string_view string, float fontSize, bool bold, TextAnchor anchor,
                               Color color, const SDL_FRect& box) {
  const int pixelSize = int(std::lround(fontSize * canvasScale_));
  const float across = horizontalAlignment(anchor);
  // With nothing to set, the answer is the anchor point, so an empty field still has a place for
  // its caret.
  if (pixelSize <= 0) return box.x + box.w * across;
  const SdlText& image = texts_.get(owner, string, {pixelSize, bold, std::max(0, int(box.w)), across});
  if (!image) return box.x + box.w * across;
  // A block 100 wide, centred in a box 300 wide, starts 100 in and returns 200 in as its end.
  const SDL_FRect at{box.x + (box.w - float(image.part.w)) * across,
                     box.y + (box.h - float(image.part.h)) * verticalAlignmentFromTop(anchor), float(image.part.w),
                     float(image.part.h)};
  painter_.draw(image.picture, &image.part, quadOf(at), {}, false, false, color);
  return at.x + at.w;
}

void SdlUiPainter::drawFieldText(const InputField& field, const Text* style, const SDL_FRect& box) {
  // Without a styled text part the field sets its text at half its height, left and middle.
  const float fontSize = style ? float(style->fontSize()) : box.h * 0.5f / canvasScale_;
  // The fallback size above is divided by the canvas scale because drawString() multiplies by it
  // again: a box 40 pixels high gets 20-pixel text at any scale.
  const TextAnchor anchor = style ? style->alignment() : TextAnchor::MiddleLeft;
  const Color color = style ? style->color() : kFieldTextColor;
  const void* owner = style ? static_cast<const void*>(style) : &field;
  const float end = drawString(owner, field.text(), fontSize, style && style->bold(), anchor, color, box);
  // The caret shows for the first half of each second. The focused field is compared by address
  // only.
  if (&field == focused_ && std::fmod(realtime_, 1.0) < 0.5) {
    const float height = fontSize * canvasScale_ * 1.15f;
    // Two canvas units wide, but at least one pixel on small scales.
    const float width = std::max(1.f, 2 * canvasScale_);
    painter_.fill({end, box.y + (box.h - height) * verticalAlignmentFromTop(anchor), width, height}, color);
  }
}

}  // namespace engine
