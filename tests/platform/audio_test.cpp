/*
 * Mixes sound into buffers and measures what comes out: pitch by counting waves, level by the
 * highest sample. Sounds are cached by name, so a test that wants a sound of its own needs a name
 * of its own. Sources belong to scene objects, and a frame runs between a change to a source and
 * the mix that should show it. Other tests cover how samples are stored, when tunes are made and
 * dropped, and which sounds outlive a scene.
 */
#include "kit/sounds.h"
#include "tests/platform/platform_test.h"

namespace tapyard {
namespace {

std::vector<int16_t> Unpacked(const StoredSamples& stored) {
  SampleReader reader;
  std::vector<int16_t> samples;
  for (size_t at = 0; at < stored.size(); ++at) samples.push_back(reader.At(stored, at));
  return samples;
}

class Audio : public PlatformTest {
 protected:
  static Sound Steady(const std::string& name = "test/a") {
    Sound sound = Synthesise(name, {{.from = 440, .length = 1, .volume = 0.5f, .decay = 0}});
    // Asking for the samples here has them made before a test plays the sound, so no mix depends
    // on how soon the work gets done.
    sound->samples.Get();
    return sound;
  }
  // Two tenths of a second; the first lets a change of volume settle. Answers the second one's pitch and peak.
  std::pair<int, float> Listen() {
    std::vector<float> buffer(kSampleRate / 10);
    driver->Frame();
    Mixer::Get().Mix(buffer);
    Mixer::Get().Mix(buffer);
    // Each wave crosses zero upwards once, so a tenth of a second at 440 Hz has 44 rises, times 10
    // is 440. One rise more or less shifts the answer by 10, which is the room that Is allows.
    int rises = 0;
    for (size_t at = 1; at < buffer.size(); ++at) rises += buffer[at - 1] < 0 && buffer[at] >= 0;
    return {rises * 10, *std::max_element(buffer.begin(), buffer.end())};
  }
  static auto Is(int hertz, float peak) {
    return testing::Pair(testing::AllOf(testing::Ge(hertz - 10), testing::Le(hertz + 10)),
                         testing::FloatNear(peak, 0.02f));
  }
};

TEST_F(Audio, TheMixFollowsPitchVolumeGroupsAndPauses) {
  auto& source = NewObject("Speaker").Add<AudioSource>(Steady());
  source.loop = true;
  source.Play();
  EXPECT_THAT(Listen(), Is(440, 0.5f));
  source.pitch = 1.5f;
  source.volume = 0.5f;
  EXPECT_THAT(Listen(), Is(660, 0.25f));
  source.group = "Master/Music";
  // -6 dB is about half, and the level of Master acts on the group beneath it: 0.5 * 0.5 * 0.5 =
  // 0.125.
  Mixer::Get().SetGroupDecibels("Master", -6);
  EXPECT_THAT(Listen(), Is(660, 0.125f));

  source.Pause();
  float time = source.Time();
  EXPECT_THAT(Listen(), Is(0, 0));
  source.Resume();
  // The listener is paused before anything more is mixed, so the resumed source has not moved on
  // when its time is compared below.
  Mixer::Get().PauseListener(true);
  EXPECT_THAT(Listen(), Is(0, 0));
  EXPECT_EQ(source.Time(), time);
  Mixer::Get().PauseListener(false);
  Mixer::Get().SetListenerVolume(0);
  EXPECT_THAT(Listen(), Is(0, 0));
  source.ignoresListenerVolume = true;
  // The group's level still counts for a source that ignores the listener's volume, hence 0.125
  // and not 0.25.
  EXPECT_NEAR(Listen().second, 0.125f, 0.02f);
}

TEST_F(Audio, APileOfOneShotsNeverClipsAndComesToAnEnd) {
  auto& source = NewObject("Speaker").Add<AudioSource>();
  for (int shot = 0; shot < 30; ++shot) source.PlayOneShot(Steady());
  // Added up plainly, 30 shots of 0.5 would peak at 15.
  EXPECT_THAT(Listen().second, testing::AllOf(testing::Gt(0.9f), testing::Lt(1)));
  driver->Wait(1);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, ATuneLoopsWithoutAClickWellUnderTheEffects) {
  Sound tune = kit::Music({"test/tune", 120, "C Am F G", "E5 - G5 . C6 - - B5 | A5 - - - E5 . C5 ."});
  std::vector<int16_t> samples = Unpacked(tune->samples.Get());
  // Four chords of four beats each, at 120 beats a minute, last 4 * 4 * 0.5 = 8 seconds.
  EXPECT_EQ(samples.size(), 8u * kSampleRate);
  EXPECT_THAT(float(*std::max_element(samples.begin(), samples.end())) / kStoredFullScale,
              testing::AllOf(testing::Gt(0.15f), testing::Le(0.301f)));
  // The last sample is followed by the first when the tune loops, and a step between the two would
  // be heard as a click.
  EXPECT_NEAR(samples.front() / kStoredFullScale, samples.back() / kStoredFullScale, 0.01f);
}

// The end of a run leaves a tune that is being made, and the next run that asks for it has it made again.
TEST_F(Audio, ATuneThatARunLeftUnmadeIsMadeInTheNext) {
  const kit::Song song{"test/left", 120, "C Am F G | Dm G C C", "E5 - G5 . C6 - - B5 | A5 - - - E5 . C5 ."};
  Sound left = kit::Music(song);
  Quit();
  // The variable left still holds the tune, so it is the end of the run that drops it and not a
  // lack of takers.
  ASSERT_TRUE(left->samples.WasDropped());
  StartWith([](Object&) {});
  Sound again = kit::Music(song);
  // Polls instead of calling Get, since Get on a dropped result works it out on the spot and would
  // hide that the new run had not made it. The deadline keeps a failure from hanging.
  for (auto start = std::chrono::steady_clock::now();
       !again->samples.IsReady() && std::chrono::steady_clock::now() - start < std::chrono::seconds(20);)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(again->samples.IsReady());
  EXPECT_EQ(again->samples.Get().size(), 16u * kSampleRate);
}

// Whatever the samples, they unpack to the same, read in any order: silence, a tone, noise at full scale that
// packs no smaller, the steepest jumps there are, and blocks of every length that matters.
TEST(StoredSamples, GiveBackExactlyWhatWasStored) {
  Dice dice(7);
  auto made = [](size_t count, const std::function<int(size_t)>& sample) {
    std::vector<int16_t> samples(count);
    for (size_t at = 0; at < count; ++at) samples[at] = int16_t(sample(at));
    return samples;
  };
  constexpr size_t kBlock = StoredSamples::kBlock;
  // The lengths are 0, 1, 2, one short of a block, whole blocks, and one or two samples over.
  // Alternating 32767 and -32768 makes steps of 65535, more than sixteen bits with a sign can
  // hold. The last signal puts a rare peak among tiny values. The list is built from left to
  // right, so the fixed seed gives the same noise in each run.
  const std::vector<std::vector<int16_t>> signals{
      {},
      {-32768},
      {5, -7},
      made(kBlock, [](size_t) { return 0; }),
      made(3 * kBlock + 1, [](size_t at) { return int(9000 * std::sin(float(at) * 0.05f)); }),
      made(kBlock + 2, [&](size_t) { return dice.Int(-32768, 32768); }),
      made(kBlock - 1, [](size_t at) { return at % 2 ? 32767 : -32768; }),
      made(2 * kBlock, [&](size_t at) { return at % 500 ? dice.Int(-3, 4) : 32767; })};
  for (const std::vector<int16_t>& signal : signals) {
    StoredSamples stored(signal);
    ASSERT_EQ(stored.size(), signal.size());
    EXPECT_TRUE(Unpacked(stored) == signal) << signal.size();
    SampleReader backwards;
    // The test comes before the decrement, so an empty signal runs no round and the unsigned index
    // never wraps inside the loop: a size of 3 reads 2, 1, 0.
    for (size_t at = signal.size(); at-- > 0;) ASSERT_EQ(backwards.At(stored, at), signal[at]) << at;
  }
}

// Kept in sixteen bits, a steady tone of 0.5 for a second still plays for a second at that level.
TEST_F(Audio, AStoredSoundPlaysAtItsLengthAndLevel) {
  auto& source = NewObject("Speaker").Add<AudioSource>();
  source.PlayOneShot(Steady());
  driver->Frame();
  std::vector<float> heard(kSampleRate * 6 / 5);
  Mixer::Get().Mix(heard);
  auto last = std::find_if(heard.rbegin(), heard.rend(), [](float sample) { return std::abs(sample) > 1e-3f; });
  // Counted from the front, rend() - last includes the last audible sample: if that is index 5,
  // the difference is 6.
  EXPECT_NEAR(double(heard.rend() - last) / kSampleRate, 1, 0.02);
  std::span middle(heard.begin() + kSampleRate / 4, heard.begin() + kSampleRate * 3 / 4);
  double squares = 0;
  for (float sample : middle) squares += double(sample) * sample;
  EXPECT_NEAR(*std::max_element(middle.begin(), middle.end()), 0.5f, 0.01f);
  // The level of a sine is its peak divided by the root of 2, about 0.354 here. The peak alone
  // would not show a wave that had been bent out of shape.
  EXPECT_NEAR(std::sqrt(squares / double(middle.size())), 0.5 / std::sqrt(2), 0.01);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, OnlyOneGamesMusicIsHeard) {
  auto game = [](std::string name) {
    auto build = [name](Object& scene) {
      // The speaker outlives its scene, so coming back to a scene must not add a second one while
      // the first is still there.
      if (name == "quiet" || FindObject(name)) return;
      auto& source =
          scene.AddChild(name).Add<AudioSource>(Compose(name + "/theme", 100, {{Instrument::Bass, "C2 G2"}}));
      source.loop = source.playOnEnable = true;
      KeepAcrossScenes(source.Owner());
    };
    return SceneEntry{name, -1, build, name};
  };
  launch.scenes = {game("one"), game("two"), game("quiet")};
  StartIn("one");
  // The quiet scene brings no music, so the theme of the game before it plays on. Entering the
  // other game must silence that theme, as ElementsAre accepts no second name.
  for (auto [scene, heard] :
       {std::pair("quiet", "one/theme"), {"two", "two/theme"}, {"quiet", "two/theme"}, {"one", "one/theme"}}) {
    LoadScene(scene);
    driver->Wait(0.1f);
    EXPECT_THAT(Mixer::Get().AudibleMusic(), ElementsAre(heard)) << scene;
  }
}

// A sound that only the cache holds is let go at a scene load, and made again the same when asked for.
TEST_F(Audio, ASceneLoadLetsGoOfTheSoundsThatNothingHoldsOrPlays) {
  launch.scenes = {{"Next", -1, [](Object&) {}}};
  Sound held = Steady("test/held");
  // The answer is thrown away, which leaves the cache as the sole holder. The next line keeps a
  // copy of the samples but not the sound.
  Steady("test/dropped");
  StoredSamples remade = Steady("test/remade")->samples.Get();
  StartWith([](Object& scene) {
    auto& source = scene.AddChild("Player").Add<AudioSource>(Steady("test/playing"));
    source.loop = source.playOnEnable = true;
    KeepAcrossScenes(source.Owner());
  });
  LoadScene("Next");
  driver->Frame();
  // Asks for half a second under a name first used for a full one: a length of 1 means the cached
  // sound came back, 0.5 that it was made anew.
  auto lengthAskedAgain = [](const char* name) { return Synthesise(name, {{.length = 0.5f}})->length; };
  EXPECT_EQ(lengthAskedAgain("test/held"), 1);
  EXPECT_EQ(lengthAskedAgain("test/playing"), 1);
  EXPECT_EQ(lengthAskedAgain("test/dropped"), 0.5f);
  EXPECT_EQ(Steady("test/remade")->samples.Get(), remade);
}

}  // namespace
}  // namespace tapyard
