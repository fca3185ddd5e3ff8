#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/rooms/Iconclick.h"
#include "game/rooms/RoomManager.h"
#include "game/rooms/LightsSettingsScenes.h"
#include "game/base/MainSceneContext.h"
#include "game/voice/MainSceneTalkBack.h"
#include "game/base/UiParts.h"
#include "game/voice/AudioPlayer.h"
#include "game/voice/AudioRecorder.h"
#include "game/voice/MicControlC.h"
#include "game/voice/SceneManagera.h"
#include "game/voice/TalkBackIcon.h"

namespace game::scenes {
namespace {

using engine::GameObject;
using engine::Vec2;

// The pet's own voice: about eight semitones above the player's, analysed in frames short
// enough (21 ms at 48 kHz) to keep words crisp.
constexpr float kPetPitch = 1.6f;
constexpr float kPetFftSize = 1024.0f;
// Loudness (mean spectrum bin x 1000) that counts as the player speaking: ordinary speech
// at arm's length reads well above it, a quiet room well below.
constexpr float kVoiceLoudness = 0.3f;
constexpr Vec2 kIconSize{128, 128};
constexpr engine::Color kInk{0.3f, 0.21f, 0.28f, 1};

// "PitchShifter" and "FFTShifter" belong to the pitch shift of its "Voice" group. The mixer
// outlives the scene, so a voice set by the player stays as it was when the house returns.
engine::AudioMixer& talkBackMixer(engine::World& world) {
  engine::AudioMixer& mixer = world.system<engine::AudioEngine>().mixer("TalkBack");
  engine::AudioMixerGroup& voice = mixer.addGroup("Voice");
  if (!voice.pitchShift()) voice.addPitchShift({kPetPitch, kPetFftSize});
  mixer.exposePitchShift("PitchShifter", "FFTShifter", "Voice");
  return mixer;
}

engine::Image& picture(engine::World& world, const char* name, GameObject& parent, Vec2 at, Vec2 size, const char* sprite) {
  engine::Image& image = uiPicture(world, name, parent.transform(), at, size, sprite);
  image.setRaycastTarget(true);
  return image;
}

engine::Text& caption(engine::World& world, const char* name, GameObject& parent, Vec2 at, const char* text) {
  engine::Text& label = uiLabel(world, name, parent.transform(), at, {380, 50}, text, 34);
  label.setColor(kInk);
  return label;
}

engine::Scrollbar& voiceBar(engine::World& world, const char* name, GameObject& panel, Vec2 at) {
  GameObject& track = uiElement(world, name, panel.transform(), at, {400, 48});
  track.addComponent<engine::Image>().setSprite("ui/voice_track");
  uiPicture(world, "Handle", track.transform(), {0, 0}, {80, 56}, "ui/voice_handle");
  return track.addComponent<engine::Scrollbar>();
}

// Shown beside the microphone while the pet listens: how high and how crisp its voice is,
// and whether it is changed at all.
void voicePanel(engine::World& world, GameObject& stop, SceneManagera& loop) {
  GameObject& panel = picture(world, "VoicePanel", stop, {-350, -120}, {470, 400}, "ui/panel").gameObject();
  caption(world, "PitchCaption", panel, {0, 140}, "Voice pitch");
  engine::Scrollbar& pitch = voiceBar(world, "PitchBar", panel, {0, 90});
  caption(world, "DetailCaption", panel, {0, 25}, "Voice detail");
  engine::Scrollbar& fft = voiceBar(world, "FFTBar", panel, {0, -25});
  GameObject& box = uiElement(world, "VoiceEffect", panel.transform(), {-130, -115}, {72, 72});
  box.addComponent<engine::Image>().setSprite("ui/check_box");
  uiPicture(world, "Checkmark", box.transform(), {0, 0}, {72, 72}, "ui/check_mark");
  auto& effect = box.addComponent<engine::Toggle>();
  effect.setIsOnWithoutNotify(true);
  caption(world, "EffectCaption", panel, {115, -115}, "Pet voice").setAlignment(engine::TextAnchor::MiddleLeft);

  pitch.onValueChanged().add([&loop, &pitch](float) { loop.UpdateScrollBarPitch(&pitch); });
  fft.onValueChanged().add([&loop, &fft](float) { loop.UpdateScrollBarFFT(&fft); });
  effect.onValueChanged().add([&loop, &effect](bool) { loop.UpdateToggleAudioMixer(&effect); });
  loop.scrollBarPitch = &pitch;
  loop.scrollBarFFT = &fft;
}

// One of the two faces of the microphone icon: press to start or to stop listening.
GameObject& micButton(engine::World& world, const char* name, GameObject& icon, const char* sprite,
                      SceneManagera& loop, const char* operation) {
  GameObject& face = uiElement(world, name, icon.transform(), {0, 0}, kIconSize);
  auto& image = face.addComponent<engine::Image>();
  image.setSprite(sprite);
  image.setPreserveAspect(true);
  Iconclick& press = addIconPress(face);
  auto& button = face.addComponent<engine::Button>();
  // The press shows before the face it was made on goes away.
  button.addClick(press, "Klik");
  button.addClick(loop, operation);
  addClickSound(button);
  return face;
}

AudioRecorder& recorder(engine::World& world, GameObject& character) {
  GameObject& object = world.createObject("AudioRecorder");
  object.addComponent<engine::AudioSource>();
  auto& recorder = object.addComponent<AudioRecorder>();
  recorder.noiseMin = kVoiceLoudness;
  recorder.Karakter = character.getComponent<engine::AudioSource>();
  return recorder;
}

AudioPlayer& player(engine::World& world, engine::AudioMixer& mixer) {
  GameObject& object = world.createObject("AudioPlayer");
  object.addComponent<engine::AudioSource>().setOutputGroup(mixer.group("Voice"));
  return object.addComponent<AudioPlayer>();
}

void soundSwitch(engine::World& world, GameObject& volume, engine::AudioMixer& houseMixer) {
  Iconclick& press = addIconPress(volume);
  auto& toggle = volume.addComponent<engine::Toggle>();
  // The switch shows its state by its own picture, so the toggle's plain mark stays away.
  uiElement(world, "Checkmark", volume.transform(), {0, 0}, kIconSize);
  auto& control = volume.addComponent<MicControlC>();
  control.isSoundOn = &toggle;
  control.mixer = &houseMixer;
  control.icon = volume.getComponent<engine::Image>();
  toggle.onValueChanged().add([&control, &press](bool) {
    control.ToogleSound();
    press.Klik();
  });
}

}  // namespace

void buildTalkBack(MainSceneContext& ctx) {
  engine::World& world = ctx.world;
  auto& room = *ctx.bootstrap.getComponent<RoomManager>();
  engine::AudioMixer& mixer = talkBackMixer(world);
  GameObject& icon = *room.MicObject;
  auto& loop = icon.addComponent<SceneManagera>();
  loop.recorder = &recorder(world, ctx.character);
  loop.player = &player(world, mixer);
  loop.mixerPlayer = &mixer;
  GameObject& start = micButton(world, "MicStart", icon, TalkBackIcon::kLook, loop, "ClickButtonStart");
  GameObject& stop = micButton(world, "MicStop", icon, "ui/mic_on_icon", loop, "ClickButtonStop");
  GameObject& sign = uiPicture(world, "MicSign", stop.transform(), {44, 44}, {56, 56}, "ui/mic_sign").gameObject();
  voicePanel(world, stop, loop);
  stop.setActive(false);
  loop.buttonStart = &start;
  loop.buttonStop = &stop;

  auto& looks = icon.addComponent<TalkBackIcon>();
  looks.recorder = loop.recorder;
  looks.loop = &loop;
  looks.startLook = start.getComponent<engine::Image>();
  looks.sign = &sign;

  if (engine::AudioMixer* house = world.system<engine::AudioEngine>().findMixer("KarakterZvuk"))
    soundSwitch(world, *room.Volume, *house);
}

}  // namespace game::scenes
