#pragma once
// A world with one canvas on the default 540 x 960 screen: the 1080 x 1920 canvas shows at
// half scale, its centre at pixel (270, 480).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

using namespace engine;

class UiWorld : public ::testing::Test {
protected:
  UiWorld() {
    Screen::reset();
    Log::clear();
    w.setReportFocusAtStart(false);
    canvas = &makeCanvas("Canvas");
  }
  ~UiWorld() override { Screen::reset(); }

  Canvas& makeCanvas(std::string name) {
    Canvas& made = w.createObject(std::move(name)).addComponent<Canvas>();
    w.flushPending();
    return made;
  }

  // A box centred on its anchor, the position and size in canvas units.
  RectTransform& box(std::string name, Vec2 anchoredPosition, Vec2 size, GameObject* parent = nullptr) {
    GameObject& parentObject = parent ? *parent : canvas->gameObject();
    GameObject& o = w.createObject(std::move(name), &parentObject.transform());
    auto& rect = o.addComponent<RectTransform>();
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(anchoredPosition);
    return rect;
  }
  template <class T>
  T& widget(std::string name, Vec2 anchoredPosition, Vec2 size, GameObject* parent = nullptr) {
    return box(std::move(name), anchoredPosition, size, parent).gameObject().addComponent<T>();
  }

  // Canvas units (from the canvas centre) to screen pixels.
  static Vec2 px(Vec2 units) { return {270 + units.x / 2, 480 + units.y / 2}; }

  void frame(Vec2 pixels, bool held) {
    w.system<Input>().setPointer(pixels, held);
    w.tick(1 / 60.f);
  }
  void tap(Vec2 downAt, Vec2 upAt) {
    frame(downAt, true);
    frame(upAt, false);
  }
  void tap(Vec2 at) { tap(at, at); }

  World w;
  Canvas* canvas = nullptr;
};

}  // namespace uitest
