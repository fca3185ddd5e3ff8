#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/resources/Color.h"
#include "engine/resources/Texture.h"

namespace engine {

// Surface settings shared by every renderer that uses the same material.
struct Material {
  std::string name;
  Color color = Color::white();
  std::shared_ptr<Texture> mainTexture;
  Vec2 mainTextureOffset{};  // in texture widths and heights; pupils and makeup slide it
};

}  // namespace engine
