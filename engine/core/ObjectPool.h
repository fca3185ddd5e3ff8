#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class GameObject;

// Copies of one thing made up front and handed out again and again, so a thing that comes many
// times a second (a drop of water) costs nothing when it comes. A copy is free while it is
// inactive; giving it back is switching it off. When every copy is out, the one out longest is
// taken back and starts again. Each copy comes out switched off and on again, so its components'
// enable hooks run and it can start fresh there.
class ObjectPool {
public:
  // Makes `count` copies with `make` (null results are skipped), each switched off.
  void fill(std::size_t count, const std::function<GameObject*()>& make);
  bool empty() const { return objects_.empty(); }
  std::size_t size() const { return objects_.size(); }
  // A free copy, or the oldest one out; nullptr when the pool has none.
  GameObject* take();
  static void giveBack(GameObject& object);

private:
  std::vector<GameObject*> objects_;
  std::vector<std::uint64_t> takenAt_;
  std::uint64_t takes_ = 0;
  std::size_t next_ = 0;
};

}  // namespace engine
