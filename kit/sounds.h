#pragma once

#include "platform/audio/sound.h"

namespace tapyard::kit {

// Effects that mean the same in every game.
Sound CoinSound();
Sound WinSound();
Sound LoseSound();
Sound UnlockSound();
Sound TickSound();

enum class Groove { Calm, Bouncy, Driving };

// A tune in four-four time, from which the bass, the chords and the drums follow.
struct Song {
  // Starts with the game's folder: "wall/theme".
  std::string name;
  float beatsPerMinute;
  // One a bar, major or minor: "C G Am F#m".
  std::string chords;
  // Eight steps a bar, written as for a Voice.
  std::string melody;
  Instrument lead = Instrument::Pluck;
  Groove groove = Groove::Bouncy;
};

// The melody, the bass, the chords, and then the drums.
std::vector<Voice> Arrange(const Song& song);
Sound Music(const Song& song);

}  // namespace tapyard::kit
