#pragma once

namespace game {

// The pet's mixer: "TukVolume" carries its voice, "Zvuk" every sound it makes. Panels mute
// the voice while they are shown so the pet does not chatter over them.
class PetMixer {
public:
  static constexpr float kMutedDb = -80;
  static constexpr float kOpenDb = 0;

  static void setVoice(bool on);
  // All of the pet's sounds off while the gift offer is open, and back once it closes.
  static void setSounds(bool on);
};

}  // namespace game
