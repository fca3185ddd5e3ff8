#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

// Gives the pet's animations their voice: clip events call these operations by name to play
// one voice or effect clip on the pet's own audio source, to step the counters that decide how
// often a reaction repeats, to show the food prompt, and to lock the house while the pet listens.
class CharacterSoundPlayer : public engine::Component {
public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  engine::GameObject* food = nullptr;  // the food prompt beside the hungry pet
  Clip Empty;
  bool mazenje = false;  // which of the two drinking sounds comes next
  Clip Patos, Pad, Pad0, Pad2;
  Clip Anim_0, Anim_1, Anim_2, Anim_3, Anim_4, Anim_5, Anim_5_2, Anim_5_3, Anim_6, Punch, Anim_6_2, Anim_10, Anim_12,
      Anim_13, Anim_14, Anim_16, Anim_17, Anim_18_2;
  Clip Anim19, Anim20, Anim21, Anim22, Anim23, Anim24, Anim25, Anim26, Anim27, Anim28, Anim29, Anim30, Anim31, Anim32,
      Anim33, Anim34, Anim35, Anim36;
  Clip Dancing1, Hi, Jupi, Smeh, Tegovi, Tezi, ToiletFlush1, Drink;
  engine::AudioSource* _audioSrc = nullptr;
  engine::GameObject* EfekatVatra = nullptr;
  engine::GameObject* EfekatZvezdice = nullptr;
  int32_t Brojac = 0;  // repeat counter of BrojacZaDve and BrojacZaTri
  int32_t Stomak = 0;  // 0/1 toggle of Stomakdve

  static constexpr const char* kRepeatParameter = "brojacanim";
  static constexpr const char* kReturnTrigger = "Vrati";
  static constexpr const char* kHungryState = "Hangry Iddle";

  void onCreate() override;
  // A touch that moves the pet out of listening skips the end of it: the lock goes then.
  void onLateUpdate() override;

  // ---- sounds: each replaces what the pet was saying, except PlayAnim_6_2
  void Patoss();
  void Padapocetak();
  void Pada();
  void Padakraj();
  void Smile();
  void Dancing();
  void EmptySound();
  void Hii();
  void Jupii();
  void PlayAnim_0();
  void PlayAnim_1();
  void PlayAnim_8();
  void PlayAnim_tegovi();
  void Tezii();
  void PlayAnim_2();
  void PlayAnim_3();
  void PlayAnim_4();
  void PlayAnim_5();
  void PlayAnim_5_2();
  void PlayAnim_5_3();
  void PlayAnim_6();
  void Punchh();
  void PlayAnim_6_2();
  void PlayAnim_10();
  void PlayAnim_12();
  void PlayAnim_13();
  void PlayAnim_14();
  void PlayAnim_16();
  void PlayAnim_17();
  void PlayAnim_18_2();
  void PlayAnim_19();
  void PlayAnim_20();
  void PlayAnim_21();
  void PlayAnim_22();
  void PlayAnim_23();
  void PlayAnim_24();
  void PlayAnim_25();
  void PlayAnim_26();
  void PlayAnim_27();
  void PlayAnim_28();
  void PlayAnim_29();
  void PlayAnim_30();
  void PlayAnim_31();
  void PlayAnim_32();
  void PlayAnim_33();
  void PlayAnim_34();
  void PlayAnim_35();
  void PlayAnim_36();
  void PlayDrink();
  void ToiletFlush();
  // The hush: silent outside the WC while the pet does not need the toilet.
  void UTULIMUZIKU();

  // ---- the food prompt, the repeat counters, listening, the effects
  // Shows the prompt to a hungry, free pet; hides it a second later in any case.
  void foodenter();
  engine::Routine ugasi();
  void BrojacZaDve();
  void BrojacZaTri();
  void Stomakdve();
  void Slusaprica();
  void Neslusaprica();
  void TurnOf();

  ENGINE_OPERATIONS(CharacterSoundPlayer, ENGINE_OP(Patoss), ENGINE_OP(Padapocetak), ENGINE_OP(Pada),
                    ENGINE_OP(Padakraj), ENGINE_OP(Smile), ENGINE_OP(Dancing), ENGINE_OP(EmptySound), ENGINE_OP(Hii),
                    ENGINE_OP(Jupii), ENGINE_OP(PlayAnim_0), ENGINE_OP(PlayAnim_1), ENGINE_OP(PlayAnim_8),
                    ENGINE_OP(PlayAnim_tegovi), ENGINE_OP(Tezii), ENGINE_OP(PlayAnim_2), ENGINE_OP(PlayAnim_3),
                    ENGINE_OP(PlayAnim_4), ENGINE_OP(PlayAnim_5), ENGINE_OP(PlayAnim_5_2), ENGINE_OP(PlayAnim_5_3),
                    ENGINE_OP(PlayAnim_6), ENGINE_OP(Punchh), ENGINE_OP(PlayAnim_6_2), ENGINE_OP(PlayAnim_10),
                    ENGINE_OP(PlayAnim_12), ENGINE_OP(PlayAnim_13), ENGINE_OP(PlayAnim_14), ENGINE_OP(PlayAnim_16),
                    ENGINE_OP(PlayAnim_17), ENGINE_OP(PlayAnim_18_2), ENGINE_OP(PlayAnim_19), ENGINE_OP(PlayAnim_20),
                    ENGINE_OP(PlayAnim_21), ENGINE_OP(PlayAnim_22), ENGINE_OP(PlayAnim_23), ENGINE_OP(PlayAnim_24),
                    ENGINE_OP(PlayAnim_25), ENGINE_OP(PlayAnim_26), ENGINE_OP(PlayAnim_27), ENGINE_OP(PlayAnim_28),
                    ENGINE_OP(PlayAnim_29), ENGINE_OP(PlayAnim_30), ENGINE_OP(PlayAnim_31), ENGINE_OP(PlayAnim_32),
                    ENGINE_OP(PlayAnim_33), ENGINE_OP(PlayAnim_34), ENGINE_OP(PlayAnim_35), ENGINE_OP(PlayAnim_36),
                    ENGINE_OP(PlayDrink), ENGINE_OP(ToiletFlush), ENGINE_OP(UTULIMUZIKU), ENGINE_OP(foodenter),
                    ENGINE_OP(BrojacZaDve), ENGINE_OP(BrojacZaTri), ENGINE_OP(Stomakdve), ENGINE_OP(Slusaprica),
                    ENGINE_OP(Neslusaprica), ENGINE_OP(TurnOf))

private:
  void play(const Clip& clip, float volume);
  // Steps Brojac; at `times` or more it sends the pet back and starts again.
  void countRepeat(int32_t times);
  void setButtonsLocked(bool locked);
  bool petFreeForFood() const;
  engine::Animator* petAnimator() const;
};

}  // namespace game
