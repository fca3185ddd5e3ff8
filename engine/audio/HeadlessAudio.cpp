#include "engine/audio/HeadlessAudio.h"

namespace engine {

void HeadlessAudio::start(VoiceId id, const VoiceStart& start) {
  AudioCall call{start.oneShot ? AudioCall::Kind::OneShot : AudioCall::Kind::Play, std::string(start.source),
                 start.clip.name(), start.sourceVolume, start.scale};
  calls_.push_back(call);
  live_[id] = std::move(call);
}

void HeadlessAudio::stop(VoiceId id) {
  auto it = live_.find(id);
  if (it == live_.end()) return;
  AudioCall call = it->second;
  call.kind = AudioCall::Kind::Stop;
  calls_.push_back(std::move(call));
  live_.erase(it);
}

}  // namespace engine
