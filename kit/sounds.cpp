/*
 * Synthesises the shared effects and turns a Song into voices. Music hands the song to Arrange,
 * which picks a Pattern by its groove; LineOf then writes the bass and chord patterns out once for
 * each chord, and BarOf puts in the notes. The melody and the drum patterns pass through as they
 * stand.
 */
#include "kit/sounds.h"

#include <sstream>

#include "platform/platform.h"

namespace tapyard::kit {
namespace {

// One bar of each line. In the bass, R is the chord's root, F its fifth and O its octave; C is the whole chord.
struct Pattern {
  const char *bass, *chords, *kick, *snare, *hat;
  Instrument harmony;
};

Pattern PatternOf(Groove groove) {
  switch (groove) {
    case Groove::Calm: return {"R - - - F - - .", "C - - - - - - -", ".", ".", ". . x . . . x .", Instrument::Pad};
    case Groove::Bouncy:
      return {"R - . R F - O .", ". C . C . C - .", "x . . . x . . .", ". . x . . . x .", ". x", Instrument::Keys};
    case Groove::Driving: break;
  }
  return {"R R O R R R O F", "C - - C - - C -", "x . x . x . x .", ". . x . . . x .", "x", Instrument::Pad};
}

// Semitones count from C0.
std::string NoteAt(int semitone) {
  static constexpr std::array kNames{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  // The semitone must not be negative; 43 gives "G3".
  return kNames[size_t(semitone % 12)] + std::to_string(semitone / 12);
}

std::string BarOf(const std::string& pattern, std::string chord) {
  // These are E2 and G3. Chord notes are folded one by one into the octave that starts at the
  // second, so C major becomes "C4+E4+G3+".
  constexpr int kLowestBass = 28, kLowestChord = 43;
  bool minor = chord.ends_with('m');
  if (minor) chord.pop_back();
  // The ratio of the pitches gives semitones above C0, 55 for G4. Rounding is needed because a
  // logarithm just below 55 would be cut to 54.
  int root = int(std::lround(12 * std::log2(Pitch(chord + "4") / Pitch("C0"))));
  // Finds the first note of the wanted kind at or above `lowest`: for G in the bass, 28 + (55 -
  // 28) % 12 = 31, which is G2. The root is taken from octave 4 to lie above both limits, as %
  // would give a negative rest below them.
  auto from = [root](int lowest, int interval) { return lowest + (root + interval - lowest) % 12; };
  std::string bar;
  for (char step : pattern) {
    // Fifth and octave are counted up from the placed root and not folded back: for G, R is G2, F
    // is D3 and O is G3.
    if (step == 'R' || step == 'F' || step == 'O')
      bar += NoteAt(from(kLowestBass, 0) + (step == 'F' ? 7 : step == 'O' ? 12 : 0));
    else if (step != 'C') bar += step;
    else
      for (int interval : {0, minor ? 3 : 4, 7}) bar += NoteAt(from(kLowestChord, interval)) + "+";
  }
  // The space keeps the last step of this bar apart from the first of the next.
  return bar + " ";
}

std::string LineOf(const std::string& pattern, const std::string& chords) {
  std::string line;
  std::istringstream names(chords);
  // A "|" between chords adds no bar.
  for (std::string chord; names >> chord;)
    if (chord != "|") line += BarOf(pattern, chord);
  return line;
}

}  // namespace

Sound CoinSound() {
  return Synthesise("common/coin",
                    Arpeggio("B5 E6", 0.06f, {.wave = Wave::Bell, .length = 0.26f, .volume = 0.32f}));
}

Sound WinSound() {
  return Synthesise("common/win",
                    Arpeggio("C5 E5 G5 C6+E5+G5", 0.09f, {.wave = Wave::Bell, .length = 0.55f, .volume = 0.26f}));
}

Sound LoseSound() {
  return Synthesise("common/lose",
                    Arpeggio("G4 E4 C#4 A3+A2", 0.13f,
                             {.wave = Wave::Triangle, .length = 0.42f, .volume = 0.36f, .vibrato = 0.01f}));
}

Sound UnlockSound() {
  return Synthesise("common/unlock",
                    Arpeggio("G5 B5 D6 G6 B6 D7", 0.055f, {.wave = Wave::Bell, .length = 0.45f, .volume = 0.2f}));
}

Sound TickSound() {
  return Synthesise("common/tick",
                    {{.wave = Wave::Triangle, .from = 1500, .to = 1100, .length = 0.04f, .volume = 0.3f}});
}

std::vector<Voice> Arrange(const Song& song) {
  Pattern pattern = PatternOf(song.groove);
  return {{song.lead, song.melody},
          {Instrument::Bass, LineOf(pattern.bass, song.chords), 0.8f},
          {pattern.harmony, LineOf(pattern.chords, song.chords), 0.7f},
          {Instrument::Kick, pattern.kick, 0.7f},
          {Instrument::Snare, pattern.snare, 0.6f},
          {Instrument::Hat, pattern.hat, 0.7f}};
}

Sound Music(const Song& song) { return Compose(song.name, song.beatsPerMinute, Arrange(song)); }

}  // namespace tapyard::kit
