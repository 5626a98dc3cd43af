#include <chrono>
#include <deque>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>
#include <utility>

#include "platform/audio/sound.h"
#include "platform/scene/aside.h"
#include "platform/scene/random.h"

namespace tapyard {
namespace {

constexpr float kLoudest = 0.8f;

// A sound being made, held in pieces so that each piece can go as soon as it is stored: a long tune is then
// never held both as it is made and as it is stored.
class Samples {
 public:
  explicit Samples(size_t count) : count_(count) {
    for (size_t left = count; left > 0; left -= std::min(left, kPiece))
      pieces_.emplace_back(std::min(left, kPiece));
  }
  size_t size() const { return count_; }
  float& operator[](size_t at) { return pieces_[at / kPiece][at % kPiece]; }
  // Lets go of the piece that holds `at`, which is not read again.
  void Drop(size_t at) { std::vector<float>().swap(pieces_[at / kPiece]); }
  static constexpr size_t kPiece = size_t(1) << 16;

 private:
  size_t count_;
  std::vector<std::vector<float>> pieces_;
};

size_t SampleAt(float seconds) { return size_t(std::lround(double(seconds) * kSampleRate)); }

// A parabola with one correction: close enough for the ear and far cheaper than std::sin.
float Sine(float turns) {
  float x = 2 * (turns - float(int(turns))) - 1, y = 4 * x * (std::abs(x) - 1);
  return y + 0.225f * (y * std::abs(y) - y);
}

// Rounds off the jump of a square or a saw, which would otherwise whistle.
float Smoothing(float phase, float step) {
  if (phase < step) return -(phase / step - 1) * (phase / step - 1);
  return phase > 1 - step ? ((phase - 1) / step + 1) * ((phase - 1) / step + 1) : 0;
}

float Oscillate(Wave wave, float phase, float step, float left, Dice& dice) {
  auto saw = [step](float at) { return 2 * at - 1 - Smoothing(at, step); };
  switch (wave) {
    case Wave::Sine: return Sine(phase);
    case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
    case Wave::Square: return 0.6f * (saw(phase) - saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f));
    case Wave::Saw: return 0.8f * saw(phase);
    case Wave::Noise: return dice.Real(-1.5f, 1.5f);
    case Wave::Bell:
      return 0.7f * Sine(phase) + 0.3f * left * Sine(2 * phase) + 0.2f * left * left * Sine(4 * phase);
  }
  return 0;
}

float Envelope(const Tone& tone, float time) {
  constexpr float kRelease = 0.012f;
  float left = std::max(0.f, 1 - time / tone.length);
  return tone.volume * Clamp01(time / std::max(tone.attack, 0.001f)) * Clamp01(left * tone.length / kRelease) *
         std::pow(left, tone.decay);
}

// What runs past the end comes in again at the start, which closes a tune's loop.
void AddTone(Samples& samples, const Tone& tone, Dice& dice) {
  constexpr size_t kBlock = 32;
  size_t count = SampleAt(tone.length), at = SampleAt(tone.start) % samples.size();
  float phase = 0, filtered = 0, smooth = 0, level = 0;
  for (size_t done = 0; done < count; done += kBlock) {
    float time = float(done) / kSampleRate, left = 1 - time / tone.length;
    float pitch = tone.from * std::pow(tone.to > 0 ? tone.to / tone.from : 1, 1 - left);
    float step = std::min(0.45f, pitch * (1 + tone.vibrato * Sine(6 * time)) / kSampleRate);
    float cutoff = tone.wave == Wave::Noise ? pitch : tone.cutoff;
    float follow = cutoff > 0 ? 1 - std::exp(-2 * kPi * cutoff / kSampleRate) : 1;
    float rise = (Envelope(tone, float(done + kBlock) / kSampleRate) - level) / kBlock;
    for (size_t index = done; index < std::min(count, done + kBlock); ++index) {
      filtered += follow * (Oscillate(tone.wave, phase, step, left, dice) - filtered);
      smooth += follow * (filtered - smooth);
      samples[at] += smooth * level;
      level += rise;
      if ((phase += step) >= 1) phase -= 1;
      if (++at == samples.size()) at = 0;
    }
  }
}

// A tune's echo, added in place, a stretch at a time. The dry samples that the echo still needs are kept in a
// short ring.
class Echo {
 public:
  Echo(const Samples& samples, float delay)
      : count_(samples.size()),
        shift_(SampleAt(delay) % count_),
        twice_(2 * shift_ % count_),
        dry_(std::max(shift_, twice_)) {}

  // Adds the echo up to `end`; answers whether some is left.
  bool AddTo(Samples& samples, size_t end) {
    auto before = [&](size_t at, size_t back) {
      return at >= back ? dry_[(at - back) % dry_.size()] : samples[at + count_ - back];
    };
    for (end = std::min(end, count_); at_ < end; ++at_) {
      float now = samples[at_], once = shift_ ? before(at_, shift_) : now,
            again = twice_ ? before(at_, twice_) : now;
      samples[at_] = now + 0.2f * once + 0.07f * again;
      if (!dry_.empty()) dry_[at_ % dry_.size()] = now;
    }
    return at_ < count_;
  }

 private:
  size_t count_, shift_, twice_, at_ = 0;
  std::vector<float> dry_;
};

void AddEcho(Samples& samples, float delay) { Echo(samples, delay).AddTo(samples, samples.size()); }

// Brings the peak down to that level, or also up to it, and keeps sixteen bits a sample, a stretch at a time.
class Storing {
 public:
  Storing(Samples samples, float level, bool alsoRaise) : samples_(std::move(samples)) {
    float peak = 1e-6f;
    for (size_t at = 0; at < samples_.size(); ++at) peak = std::max(peak, std::abs(samples_[at]));
    scale_ = (peak < level && !alsoRaise ? 1 : level / peak) * kStoredFullScale;
  }

  // Stores up to `end`; answers whether some is left.
  bool StoreTo(size_t end) {
    static_assert(Samples::kPiece % StoredSamples::kBlock == 0);
    size_t count = samples_.size();
    std::array<int16_t, StoredSamples::kBlock> block;
    for (; start_ < std::min(end, count); start_ += block.size()) {
      size_t size = std::min(block.size(), count - start_);
      for (size_t at = 0; at < size; ++at)
        block[at] =
            int16_t(std::lround(std::clamp(samples_[start_ + at] * scale_, -kStoredFullScale, kStoredFullScale)));
      stored_.Append(std::span(block).first(size));
      if ((start_ + size) % Samples::kPiece == 0 || start_ + size == count) samples_.Drop(start_);
    }
    return start_ < count;
  }

  StoredSamples Take() {
    StoreTo(samples_.size());
    return std::move(stored_);
  }

 private:
  Samples samples_;
  float scale_ = 1;
  size_t start_ = 0;
  StoredSamples stored_;
};

StoredSamples Store(Samples samples, float level, bool alsoRaise) {
  return Storing(std::move(samples), level, alsoRaise).Take();
}

Samples Render(const std::vector<Tone>& tones, float length) {
  Samples samples(std::max<size_t>(1, SampleAt(length)));
  Dice dice;
  for (const Tone& tone : tones) {
    LeaveIfUnwanted();
    AddTone(samples, tone, dice);
  }
  return samples;
}

std::vector<Tone> Play(Instrument instrument, float pitch, float held) {
  using enum Wave;
  switch (instrument) {
    case Instrument::Bass:
      return {{.wave = Sine, .from = pitch, .length = held, .volume = 0.5f, .attack = 0.008f, .decay = 0.5f},
              {.wave = Saw, .from = pitch, .length = held, .volume = 0.3f, .decay = 1.2f, .cutoff = 520}};
    case Instrument::Pad:
      return {{.wave = Saw,
               .from = pitch,
               .length = held + 0.2f,
               .volume = 0.13f,
               .attack = 0.2f,
               .decay = 0.4f,
               .cutoff = 1000,
               .vibrato = 0.002f}};
    case Instrument::Keys:
      return {
          {.wave = Bell, .from = pitch, .length = held + 0.2f, .volume = 0.2f, .attack = 0.008f, .decay = 1.6f}};
    case Instrument::Pluck:
      return {{.wave = Triangle, .from = pitch, .length = held + 0.2f, .volume = 0.45f, .decay = 2.5f},
              {.wave = Saw, .from = pitch, .length = 0.12f, .volume = 0.18f, .cutoff = 2600}};
    case Instrument::Lead:
      return {{.wave = Square,
               .from = pitch,
               .length = held,
               .volume = 0.3f,
               .attack = 0.01f,
               .decay = 0.5f,
               .cutoff = 2400,
               .vibrato = 0.004f}};
    case Instrument::Flute:
      return {{.wave = Triangle,
               .from = pitch,
               .length = held + 0.05f,
               .volume = 0.42f,
               .attack = 0.04f,
               .decay = 0.4f,
               .cutoff = 2000,
               .vibrato = 0.005f}};
    case Instrument::Bells:
      return {{.wave = Bell, .from = pitch, .length = held + 0.5f, .volume = 0.4f, .decay = 3}};
    case Instrument::Kick: return {{.wave = Sine, .from = 140, .to = 38, .length = 0.17f, .volume = 0.75f}};
    case Instrument::Snare:
      return {{.wave = Noise, .from = 5200, .to = 2400, .length = 0.13f, .volume = 0.26f, .decay = 3},
              {.wave = Triangle, .from = 210, .to = 150, .length = 0.08f, .volume = 0.2f}};
    case Instrument::Hat:
      return {{.wave = Noise, .from = 12000, .length = 0.04f, .volume = 0.08f, .attack = 0.001f}};
  }
  return {};
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> words;
  std::istringstream stream(text);
  for (std::string word; std::getline(stream, word, separator);)
    if (!word.empty() && word != "|") words.push_back(word);
  return words;
}

void AddVoice(std::vector<Tone>& tones, const Voice& voice, float beat, float length) {
  std::vector<std::string> steps = Split(voice.steps, ' ');
  float stepTime = beat * voice.beatsPerStep;
  for (size_t at = 0, count = size_t(std::lround(length / stepTime)); at < count && !steps.empty(); ++at) {
    const std::string& step = steps[at % steps.size()];
    if (step == "-" || step == ".") continue;
    size_t held = 1;
    while (steps[(at + held) % steps.size()] == "-") ++held;
    for (const std::string& note : Split(step, '+')) {
      for (Tone tone : Play(voice.instrument, note == "x" ? 440 : Pitch(note), float(held) * stepTime)) {
        tone.start = float(at) * stepTime;
        tone.volume *= voice.volume;
        tones.push_back(tone);
      }
    }
  }
}

std::map<std::string, Sound>& AllKnown() {
  static std::map<std::string, Sound> sounds;
  return sounds;
}

// One whose making the end of a run dropped is made again.
Sound& Known(const std::string& name) {
  Sound& sound = AllKnown()[name];
  if (sound && sound->samples.WasDropped()) sound = {};
  return sound;
}

// A game asks for all its tunes at once. They are made one after another, so that no more than one is ever
// held twice over, as it is made and as it is stored. Nothing waits for a tune, which plays once it is made, so
// its making gives way to the frame's.
#ifdef __EMSCRIPTEN__
// The page has no threads: there a tune is made a few tones at a time between frames, so that no one gap between
// two frames holds the making of a whole tune. Tunes are made one after another, and whoever wants one sooner
// makes the rest of it at once.
class TuneMaking {
 public:
  TuneMaking(std::vector<Tone> tones, float length, float beat, float level)
      : tones_(std::move(tones)),
        samples_(std::max<size_t>(1, SampleAt(length))),
        echo_(samples_, 0.75f * beat),
        level_(level) {}

  // Does a few milliseconds of the work; answers whether some is left.
  bool Step() {
    constexpr auto kStep = std::chrono::milliseconds(3);
    constexpr size_t kStretch = size_t(1) << 15;
    auto end = std::chrono::steady_clock::now() + kStep;
    if (next_ < tones_.size()) {
      do AddTone(samples_, tones_[next_++], dice_);
      while (next_ < tones_.size() && std::chrono::steady_clock::now() < end);
      return true;
    }
    if (!storing_) {
      if (echo_.AddTo(samples_, echoed_ += kStretch)) return true;
      storing_.emplace(std::move(samples_), level_, true);
      return true;
    }
    return storing_->StoreTo(stored_ += kStretch);
  }

  StoredSamples Finish() {
    while (Step()) {
    }
    return storing_->Take();
  }

 private:
  std::vector<Tone> tones_;
  Samples samples_;
  Echo echo_;
  Dice dice_;
  float level_;
  size_t next_ = 0, echoed_ = 0, stored_ = 0;
  std::optional<Storing> storing_;
};

Later<StoredSamples> ComposeAside(std::vector<Tone> tones, float length, float beat, float level) {
  auto making = std::make_shared<TuneMaking>(std::move(tones), length, beat, level);
  return DoAsideInSteps([making] { return making->Finish(); }, [making] { return making->Step(); }, Lane::Lowered);
}
#endif

template <class Make>
Sound NewSound(const std::string& name, float length, bool isMusic, Make make) {
  return std::make_shared<SoundData>(
      SoundData{name, length, isMusic, DoAside(std::move(make), isMusic ? Lane::Lowered : Lane::Shared)});
}

}  // namespace

void ForgetUnusedSounds() {
  std::erase_if(AllKnown(), [](const auto& known) { return known.second.use_count() <= 1; });
}

float Pitch(std::string_view note) {
  size_t letter = note.empty() ? note.npos : std::string_view("C D EF G A B").find(note.front());
  if (letter == note.npos || note.size() < 2 || !std::isdigit(note.back()))
    throw Fault("\"" + std::string(note) + "\" is not a note");
  int semitone = int(letter) + (note[1] == '#') - (note[1] == 'b') + 12 * (note.back() - '0');
  return 440 * std::exp2(float(semitone - 57) / 12);
}

std::vector<Tone> Arpeggio(const std::string& notes, float gap, Tone tone) {
  std::vector<Tone> tones;
  for (const std::string& step : Split(notes, ' ')) {
    for (const std::string& note : Split(step, '+')) {
      tone.from = Pitch(note);
      tones.push_back(tone);
    }
    tone.start += gap;
  }
  return tones;
}

Sound Synthesise(const std::string& name, const std::vector<Tone>& tones) {
  Sound& sound = Known(name);
  if (sound) return sound;
  float length = 0;
  for (const Tone& tone : tones) length = std::max(length, tone.start + tone.length);
  return sound = NewSound(name, length, false,
                          [tones, length] { return Store(Render(tones, length), kLoudest, false); });
}

Sound Compose(const std::string& name, float beatsPerMinute, const std::vector<Voice>& voices, float level) {
  Sound& sound = Known(name);
  if (sound) return sound;
  float beat = 60 / beatsPerMinute, length = 0;
  for (const Voice& voice : voices)
    length = std::max(length, float(Split(voice.steps, ' ').size()) * voice.beatsPerStep * beat);
  std::vector<Tone> tones;
  for (const Voice& voice : voices) AddVoice(tones, voice, beat, length);
#ifdef __EMSCRIPTEN__
  return sound =
             std::make_shared<SoundData>(SoundData{name, length, true, ComposeAside(tones, length, beat, level)});
#endif
  return sound = NewSound(name, length, true, [tones, length, beat, level] {
           Samples samples = Render(tones, length);
           AddEcho(samples, 0.75f * beat);
           return Store(std::move(samples), level, true);
         });
}

}  // namespace tapyard
