/*
 * Creates the game's music and effects in code and sets up the objects that play them. The run's
 * song is arranged once per stem, and each stem keeps some of its voices, so that layers can be
 * added while it plays. AddSoundSystem gives the MusicPlayer its stems and a looping source for
 * each, and makes a separate source for menu sounds. The functions in sounds return finished
 * clips, and those that take a voice scale their pitches by it.
 */
#include "games/runner/scenes/sounds.h"

#include "games/runner/music.h"
#include "kit/sounds.h"

namespace tapyard::runner {
namespace {

// There are 16 chords for 16 bars of eight steps. A bar added to the melody needs a chord as well,
// or the two fall out of step.
const kit::Song kRunSong{
    "runner/run", 138, "C G Am F C G F G Am F C G F G C C",
    "E5 . G5 E5 C5 - D5 E5 | D5 . G5 D5 B4 - C5 D5 | C5 . E5 A5 G5 - E5 C5 | A4 - C5 - F5 - . . | "
    "E5 . G5 E5 C6 - B5 A5 | G5 - D5 . G5 A5 B5 G5 | A5 - F5 A5 C6 - A5 F5 | G5 - - - D5 E5 F5 G5 | "
    "A5 A5 . E5 A5 - B5 C6 | A5 A5 . F5 C5 - F5 A5 | G5 G5 . E5 C5 - E5 G5 | B5 - A5 - G5 - D5 . | "
    "F5 A5 C6 A5 F5 - A5 . | G5 B5 D6 B5 G5 - D5 . | E5 G5 C6 - G5 E5 D5 E5 | C5 - - - . . G4 B4"};

// Some of the lines of the run's song, padded to its length so that the stems stay in step.
Sound RunStem(const std::string& name, std::initializer_list<size_t> lines, float level) {
  // The first voice carries the whole melody at zero volume, so it is silent but sets the length.
  // The lines are indices into what Arrange returns, and at() throws if one does not exist.
  std::vector<Voice> all = kit::Arrange(kRunSong), voices{{Instrument::Hat, kRunSong.melody, 0}};
  for (size_t line : lines) voices.push_back(all.at(line));
  return Compose(name, kRunSong.beatsPerMinute, voices, level);
}

Sound BellStem() {
  // The bells play the whole melody, so this stem has the full length without a silent voice.
  return Compose("runner/run_bells", kRunSong.beatsPerMinute,
                 {{Instrument::Bells, kRunSong.melody}, {Instrument::Hat, ". x x x", 0.6f, 0.25f}}, 0.14f);
}

AudioSource& AddRoutedSource(Object& object, const std::string& group) {
  AudioSource& source = object.Add<AudioSource>();
  object.Add<AssignOutputChannel>(group);
  return source;
}

// Puts the pitch into the name, so that clips for different voices do not share one: a voice of
// 220.5 gives "runner/jump220.5".
std::string Voiced(const char* what, float voice) { return fmt::format("runner/{}{}", what, voice); }

}  // namespace

AudioSource& AddEffectSource(Object& object) { return AddRoutedSource(object, "SFX"); }

void AddSoundSystem(Object& scene) {
  auto& player = scene.AddChild("MusicPlayer").Add<MusicPlayer>();
  player.maxVolume = 0.6f;
  // The first stem starts with the menu's theme. The others belong to the run's song and have
  // equal lengths, so they stay aligned while looping. The empty first members are the sources,
  // which the loop below fills in.
  player.stems = {{{}, sounds::MenuTheme(), 0},
                  {{}, RunStem("runner/run_drums", {3, 4, 5}, 0.26f), 0.1f},
                  {{}, RunStem("runner/run_chords", {2}, 0.16f), 0.4f},
                  {{}, BellStem(), 0.75f}};
  // The loop needs a reference, since a copy would leave the player's own stems without sources.
  for (Stem& stem : player.stems) {
    stem.source = AddRoutedSource(player.Owner().AddChild("Stem"), "Music");
    stem.source->loop = true;
  }
  Object& menus = scene.AddChild("MenuSounds");
  // Menu sounds must still be heard while the listener is paused.
  AddEffectSource(menus).ignoresListenerPause = true;
  menus.Add<MenuSounds>();
}

namespace sounds {

Sound MenuTheme() {
  return kit::Music({"runner/menu", 112, "F C Dm Bb F C Bb C Dm Bb F C Bb C F F",
                     "A4 - C5 - F5 - E5 F5 | G5 - E5 - C5 - . . | D5 - F5 - A5 - G5 F5 | D5 - - - Bb4 - . . | "
                     "A4 - C5 - F5 - G5 A5 | G5 - E5 G5 C6 - . . | Bb5 - A5 G5 F5 - D5 F5 | G5 - - - . . E5 . | "
                     "F5 - D5 F5 A5 - . A5 | Bb5 - F5 D5 F5 - . . | A5 - F5 C5 F5 - G5 A5 | G5 - E5 - C5 - . . | "
                     "D5 F5 Bb5 - A5 - F5 D5 | E5 G5 C6 - Bb5 - G5 E5 | F5 - - - C5 - A4 C5 | F5 - - - . . . .",
                     Instrument::Flute});
}

Sound RunTheme() { return RunStem(kRunSong.name, {0, 1}, 0.3f); }

Sound GameOverTheme() {
  return kit::Music({"runner/rest", 104, "Am F C G Am F G G F C Dm Am F G C C",
                     "E5 - - - C5 - A4 - | C5 - - - F5 - - - | E5 - - - G5 - E5 - | D5 - - - - - . . | "
                     "E5 - - - A5 - E5 - | F5 - - - C5 - A4 - | B4 - D5 - G5 - F5 - | D5 - - - - - . . | "
                     "A5 - - - F5 - A5 - | G5 - - - E5 - C5 - | F5 - - - D5 - F5 - | E5 - - - C5 - . . | "
                     "A4 - C5 - F5 - A5 - | G5 - - - D5 - B4 - | C5 - E5 - G5 - E5 - | C5 - - - - - . .",
                     Instrument::Bells, kit::Groove::Calm});
}

// One beep for each number from 4 on, and a chord for the start. Its last half second is never heard.
Sound Countdown() {
  // The beeps start at 0.17, 0.84, 1.5 and 2.17. One more step of two thirds of a second gives
  // 2.83, where the chord comes in, so a change of tempo must move both.
  std::vector<Tone> tones =
      Arpeggio("G4 G4 G4 G4", 2 / 3.f, {.wave = Wave::Triangle, .start = 0.17f, .length = 0.2f, .volume = 0.4f});
  for (const char* note : {"C5", "E5", "G5"})
    tones.push_back(
        {.wave = Wave::Bell, .from = Pitch(note), .start = 2.83f, .length = 1.3f, .volume = 0.2f, .decay = 6});
  return Synthesise("runner/countdown", tones);
}

Sound Fishbone() {
  // The second note starts after 0.035 while the first still sounds, so the two blend into one
  // short chime.
  return Synthesise("runner/fishbone",
                    Arpeggio("G5 C6", 0.035f, {.wave = Wave::Bell, .length = 0.1f, .volume = 0.11f}));
}

Sound Slide() {
  // The noise sweeps downward and fades in over 0.04, which softens its start.
  return Synthesise(
      "runner/slide",
      {{.wave = Wave::Noise, .from = 3600, .to = 700, .length = 0.5f, .volume = 0.35f, .attack = 0.04f}});
}

Sound Swerve() {
  // The sweep rises here, against the falling one of Slide, and is much shorter, so the two moves
  // are easy to tell apart.
  return Synthesise(
      "runner/swerve",
      {{.wave = Wave::Noise, .from = 900, .to = 2600, .length = 0.18f, .volume = 0.22f, .attack = 0.03f}});
}

Sound Jump(float voice) {
  // The pitch rises to 2.6 times the voice, so a voice of 200 goes from 200 to 520.
  return Synthesise(Voiced("jump", voice),
                    {{.wave = Wave::Triangle, .from = voice, .to = voice * 2.6f, .length = 0.22f, .volume = 0.4f}});
}

Sound Hit(float voice) {
  // A low thud comes first and the cry follows 0.05 later. For a voice of 200 the cry falls from
  // 440 to 200.
  return Synthesise(Voiced("hit", voice), {{.from = 160, .to = 50, .length = 0.2f, .volume = 0.5f},
                                           {.wave = Wave::Triangle,
                                            .from = voice * 2.2f,
                                            .to = voice,
                                            .start = 0.05f,
                                            .length = 0.3f,
                                            .volume = 0.3f,
                                            .vibrato = 0.05f}});
}

Sound Death(float voice) {
  std::vector<Tone> tones{{.from = 150, .to = 40, .length = 0.3f, .volume = 0.5f}};
  // std::exchange hands out the current start and moves it on by 0.2, so the notes begin at 0.2,
  // 0.4, 0.6 and 0.8. Each lasts 0.45 and overlaps the next. A voice of 200 falls through 400,
  // 336, 282 and 200.
  for (float start = 0.2f; float step : {2.f, 1.68f, 1.41f, 1.f})
    tones.push_back({.wave = Wave::Triangle,
                     .from = voice * step,
                     .start = std::exchange(start, start + 0.2f),
                     .length = 0.45f,
                     .volume = 0.3f,
                     .vibrato = 0.02f});
  return Synthesise(Voiced("death", voice), tones);
}

Sound Crash() {
  return Synthesise(
      "runner/crash",
      {{.wave = Wave::Noise, .from = 2800, .to = 300, .length = 0.3f, .volume = 0.35f},
       {.wave = Wave::Triangle, .from = 320, .to = 210, .start = 0.12f, .length = 0.1f, .volume = 0.2f}});
}

Sound Clicking() {
  // Each note is as long as the step between notes, so the four follow one another without a gap
  // and last 0.44 in all.
  return Synthesise(
      "runner/clicking",
      Arpeggio("E6 C6 E6 B5", 0.11f, {.wave = Wave::Triangle, .length = 0.11f, .volume = 0.14f, .decay = 9}));
}

Sound Honk() {
  // Two blasts with a pause of 0.04 between them: the first is short and rises, the second is long
  // and falls. The cutoff dulls the harsh saw wave.
  return Synthesise("runner/honk",
                    {{.wave = Wave::Saw, .from = 330, .to = 420, .length = 0.16f, .volume = 0.25f, .cutoff = 1500},
                     {.wave = Wave::Saw,
                      .from = 400,
                      .to = 310,
                      .start = 0.2f,
                      .length = 0.6f,
                      .volume = 0.25f,
                      .decay = 7,
                      .cutoff = 1500}});
}

Sound PowerUp() {
  // The notes start 0.05 apart but last 0.25, so they pile up into a chord. The last begins at 0.2
  // and ends at 0.45.
  return Synthesise("runner/power_up",
                    Arpeggio("C5 G5 C6 E6 G6", 0.05f, {.wave = Wave::Triangle, .length = 0.25f, .volume = 0.26f}));
}

// The length grows with the tune: eight notes of 0.11 last 0.88. Callers have to give each tune
// its own name, because only the name tells the clips apart.
Sound Hum(const std::string& name, const std::string& notes) {
  return Synthesise("runner/" + name, Arpeggio(notes, 0.11f, {.length = 0.11f, .volume = 0.09f, .attack = 0.02f}));
}

}  // namespace sounds

}  // namespace tapyard::runner
