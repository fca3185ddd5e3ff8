#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/System.h"
#include "engine/resources/Color.h"

namespace engine {

class Camera;
class Light;
class World;
class WorldRenderer;

// The world's drawable state: every enabled renderer and light on an active object. Headless
// runs keep it and draw nothing; a backend walks drawOrder() each frame.
class RenderScene : public System {
public:
  explicit RenderScene(World& world);

  void add(WorldRenderer& renderer);
  void remove(WorldRenderer& renderer);
  void add(Light& light);
  void remove(Light& light);
  std::uint64_t nextSequence() { return ++sequence_; }

  const std::vector<WorldRenderer*>& renderers() const { return renderers_; }
  const std::vector<Light*>& lights() const { return lights_; }

  // Sorting order (higher on top), then depth (farther first), then the order in which the
  // renderers were first switched on. Depth is the distance along the camera's forward axis;
  // without a camera it is z, as for the default view looking along +z. The list's storage is
  // kept from call to call.
  const std::vector<const WorldRenderer*>& drawOrder(const Camera* camera);

  // Says that the view changed wholesale within the scene (another room of a house): the
  // pictures of the last view are let go before the new one's are made, not held beside them.
  void newView() { ++views_; }
  std::uint64_t views() const { return views_; }

  // What multiplies the world's colours: ambient colour x ambient intensity plus every light's
  // colour x intensity, each channel at most 1.
  Color lightTint() const;

  void componentDestroyed(Component& component) override;

private:
  struct Keyed {
    int order;
    float depth;
    std::uint64_t sequence;
    const WorldRenderer* renderer;
  };

  World& world_;
  std::vector<WorldRenderer*> renderers_;
  std::vector<Light*> lights_;
  std::vector<Keyed> keyed_;
  std::vector<const WorldRenderer*> order_;
  std::uint64_t sequence_ = 0;
  std::uint64_t views_ = 0;
};

}  // namespace engine
