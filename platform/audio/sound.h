#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/stored_samples.h"
#include "platform/scene/aside.h"

namespace tapyard {

inline constexpr int kSampleRate = 44100;

// A mono clip. Its name starts with its game's folder, as in "knife/throw". The samples are made off the frame.
struct SoundData {
  std::string name;
  float length = 0;
  bool isMusic = false;
  Later<StoredSamples> samples;
};
using Sound = std::shared_ptr<const SoundData>;

enum class Wave { Sine, Triangle, Square, Saw, Noise, Bell };

// One layer of an effect: a wave that glides in pitch, with a soft attack and a decay to silence.
struct Tone {
  Wave wave = Wave::Sine;
  // In hertz; for noise, how bright it is. An end of 0 keeps the pitch.
  float from = 440, to = 0;
  float start = 0, length = 0.2f;
  float volume = 0.5f;
  float attack = 0.004f;
  // Higher dies away sooner; 0 holds the level to the end.
  float decay = 2;
  // In hertz; 0 leaves the wave as bright as it is.
  float cutoff = 0;
  // Depth of a 6 Hz wobble, as a fraction of the pitch.
  float vibrato = 0;
};

// The pitch of a note such as "C4", "F#5" or "Bb2".
float Pitch(std::string_view note);
// The same tone on each of the notes in turn, `gap` seconds apart.
std::vector<Tone> Arpeggio(const std::string& notes, float gap, Tone tone);
// Each name is synthesised once and then shared.
Sound Synthesise(const std::string& name, const std::vector<Tone>& tones);

// Lets go of the sounds that nothing refers to any more, playing or not. One that is asked for again is made again.
void ForgetUnusedSounds();

enum class Instrument { Bass, Pad, Keys, Pluck, Lead, Flute, Bells, Kick, Snare, Hat };

// One line of a tune. Its steps are parted by blanks: a note "C4", a chord "C4+E4+G4", a drum hit "x",
// "-" to hold the last one or "." to rest; "|" is only for the eye. A short line repeats.
struct Voice {
  Instrument instrument;
  std::string steps;
  float volume = 1;
  float beatsPerStep = 0.5f;
};

// A tune as long as its longest voice, which loops without a seam. `level` is its peak.
Sound Compose(const std::string& name, float beatsPerMinute, const std::vector<Voice>& voices, float level = 0.3f);

}  // namespace tapyard
