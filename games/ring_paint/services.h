#pragma once

#include "games/ring_paint/adverts.h"
#include "kit/sharer.h"
#include "kit/sound_player.h"

// The game's services, which survive scene loads: the first of each serves for the rest of the run.
namespace tapyard::ring_paint {
inline namespace tarsel {

// Takes the picture at the end of a level, and shares it or a link. Its feed address is the dialog's alone.
class Qor_ShareManager : public kit::Service<Qor_ShareManager, kit::Sharer> {
 public:
  Qor_ShareManager() {
    beforeLink = " ";
    feedAddress = config::Text("ring_paint.feedAddress");
    beforeAppId = "?app_id=";
  }
};

// Plays the game's sounds and its music through one source, and keeps the sound switches that the knife-throw
// and wall games share.
class Qor_SoundManager : public kit::Service<Qor_SoundManager, kit::SoundPlayer> {
 public:
  Sound background, button, throwBall, paintRingPiece, finishedRing, passLevel, gameOver;

  static void Play(Sound Qor_SoundManager::*sound) { Instance()->PlaySound((*Instance()).*sound, true, 1); }
};

inline Qor_SoundManager& Sounds() { return *Qor_SoundManager::Instance(); }
inline Qor_ShareManager& Shares() { return *Qor_ShareManager::Instance(); }
inline Qor_AdManager& Adverts() { return *Qor_AdManager::Instance(); }

}  // namespace tarsel
}  // namespace tapyard::ring_paint
