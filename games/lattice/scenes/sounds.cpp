/*
 * Synthesises the game's chimes and link notes from note names, so they need no recordings. Sounds
 * played by name go into the audio manager's table, while link notes and the solved chime are
 * handed to the play scene directly.
 */
#include "kit/sounds.h"

#include "games/lattice/scenes/scenes.h"
#include "games/lattice/toolkit/audio.h"

namespace tapyard::lattice {
namespace {

// Notes start one gap apart and overlap. The eight of "star" start 0.045 apart, so the last begins
// at 0.315 and ends at 0.715 seconds.
Sound Chime(const std::string& name, const std::string& notes, float gap, float length = 0.55f) {
  return Synthesise("lattice/" + name,
                    Arpeggio(notes, gap, {.wave = Wave::Bell, .length = length, .volume = 0.24f}));
}

}  // namespace

// Assigns the whole table, so building another scene replaces the entries and does not pile them
// up.
void ListNamedSounds() {
  *AudionManger::resources = {{"Sound/Win", kit::WinSound()},
                              {"Sound/Star", Chime("star", "G5 A5 C6 D6 E6 G6 A6 C7", 0.045f, 0.4f)},
                              {"Sound/Star_01", Chime("star_1", "C5 C6", 0.04f)},
                              {"Sound/Star_02", Chime("star_2", "E5 E6", 0.04f)},
                              {"Sound/Star_03", Chime("star_3", "G5 G6 C7", 0.04f)}};
}

// Five notes to the octave, so that any run of them sounds well.
std::vector<Sound> LinkNotes() {
  // The list's size numbers the sounds from link_0 upwards. The second voice, two octaves higher
  // and short, adds a light tick to the start of the note.
  std::vector<Sound> notes;
  for (const char* note : {"G4", "A4", "C5", "D5", "E5", "G5", "A5", "C6"})
    notes.push_back(Synthesise(fmt::format("lattice/link_{}", notes.size()),
                               {{.from = Pitch(note), .length = 0.32f, .volume = 0.3f, .decay = 3},
                                {.from = Pitch(note) * 4, .length = 0.07f, .volume = 0.06f}}));
  return notes;
}

Sound SolvedSound() { return Chime("solved", "C5 E5 G5 C6", 0.07f, 0.7f); }

}  // namespace tapyard::lattice
