/*
 * Turns a line of text into a call on the driver and the state afterwards into one line of JSON.
 * Answer splits the line, lets Obey carry it out, and adds the state whether or not that worked.
 * Helpers report bad arguments by throwing Refusal, which becomes the `error` of the answer. A
 * host in real time asks RealTimeWait first, lets the time pass itself, and then calls
 * AnswerAfterWait.
 */
#include "tools/driver/commands.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/scene/world.h"
#include "platform/services/house_adverts.h"
#include "platform/services/links.h"

namespace tapyard::tools {
namespace {

using Json = nlohmann::ordered_json;

struct Refusal : std::runtime_error {
  using runtime_error::runtime_error;
};

// Keeps three decimals: 16.66667 becomes 16.667.
double Rounded(double value) { return std::round(value * 1000) / 1000; }

// Takes exactly kCount numbers. For two, "3 4" passes, while "3", "3 x" and "3 4 5" are refused,
// the last because a word is left over.
template <size_t kCount>
std::array<float, kCount> Numbers(const std::string& text, const char* expected) {
  std::array<float, kCount> numbers{};
  std::istringstream words(text);
  for (float& number : numbers) words >> number;
  if (std::string rest; !words || words >> rest) throw Refusal(std::string("expected ") + expected);
  return numbers;
}

// Accepts 0 to 1000000 seconds.
float Duration(const std::string& text) {
  float seconds = Numbers<1>(text, "a number of seconds")[0];
  if (seconds < 0 || seconds > 1e6f) throw Refusal("expected a number of seconds");
  return seconds;
}

Vec2 Place(const std::string& text) {
  auto [x, y] = Numbers<2>(text, "X and Y");
  return glm::clamp(Vec2(x, y), -1e5f, 1e5f);
}

// Returns the caller's own string, so the result lives only as long as the argument.
const std::string& Needed(const std::string& text) {
  if (text.empty()) throw Refusal("the command needs an argument");
  return text;
}

Json Spread(const std::vector<double>& values) {
  return {{"p50", Rounded(Percentile(values, 0.5))},
          {"p99", Rounded(Percentile(values, 0.99))},
          {"max", Rounded(Percentile(values, 1))}};
}

// Finding nothing gives an empty array and no refusal.
Json Found(const std::string& name) {
  Json found = Json::array();
  for (Object* object : FindObjects([&](const Object& one) { return one.name == name || one.tag == name; })) {
    Vec3 world = object->Position();
    Vec2 screen = ScreenPoint(*object, world);
    found.push_back({{"name", object->name},
                     {"tag", object->tag},
                     {"world", {Rounded(world.x), Rounded(world.y), Rounded(world.z)}},
                     {"screen", {Rounded(screen.x), Rounded(screen.y)}}});
  }
  return found;
}

void Shoot(Driver& driver, const Path& file) {
  std::string failure = TryReplaceFile(file, EncodePng(driver.Shot()));
  if (!failure.empty()) throw Refusal("cannot write " + file.string() + ": " + failure);
}

// Frames that load a scene are in neither list, and a spread without values is all zeros.
void Bench(Driver& driver, float seconds, Json& answer) {
  Timings timings = driver.Measure([&] { driver.Play(seconds); });
  answer["frame_ms"] = Spread(timings.frame);
  answer["logic_ms"] = Spread(timings.logic);
}

// `click` comes last and is told apart by exclusion: whatever is neither known above nor `click`
// is refused. A new command therefore needs its branch above that line.
void Obey(Driver& driver, const std::string& command, const std::string& rest, Json& answer) {
  if (command == "wait") driver.Wait(Duration(rest));
  else if (command == "press") driver.Press(Place(rest));
  else if (command == "move") driver.Move(Place(rest));
  else if (command == "release") driver.Release();
  else if (command == "key") driver.Key(Needed(rest));
  else if (command == "type") driver.Type(rest);
  else if (command == "background" || command == "foreground") driver.SetInBackground(command == "background");
  else if (command == "play") driver.Play(Duration(rest));
  else if (command == "bench") Bench(driver, Duration(rest), answer);
  else if (command == "find") answer["found"] = Found(Needed(rest));
  else if (command == "shot") Shoot(driver, Needed(rest));
  else if (command == "quit") QuitApplication();
  else if (command != "click") throw Refusal("unknown command \"" + command + "\"");
  else if (!driver.Click(Needed(rest))) throw Refusal("no tap reaches a control \"" + rest + "\"");
}

Json ControlsOf(const Driver& driver) {
  Json controls = Json::array();
  for (const auto& [name, area] : driver.Controls()) {
    controls.push_back({{"name", name},
                        {"x", Rounded(area.Centre().x)},
                        {"y", Rounded(area.Centre().y)},
                        {"w", Rounded(area.Size().x)},
                        {"h", Rounded(area.Size().y)}});
  }
  return controls;
}

void AddState(const Driver& driver, Json& answer) {
  adverts::Cover cover = adverts::CurrentCover();
  answer["scene"] = ActiveScene().name;
  answer["time_scale"] = Rounded(TimeScale());
  answer["frame_rate"] = TargetFrameRate();
  answer["objects"] = World::Get().CountObjects();
  answer["texts"] = driver.Texts();
  answer["controls"] = ControlsOf(driver);
  answer["music"] = Mixer::Get().AudibleMusic();
  answer["advert"] = cover == adverts::Cover::None
                         ? Json()
                         : Json(cover == adverts::Cover::Rewarded ? "rewarded" : "interstitial");
  // Taking the sounds and the opened links also empties their lists, so each entry shows up in one
  // answer only.
  answer["sounds"] = Mixer::Get().TakeStarted();
  answer["opened"] = std::exchange(Desktop::Get().opened, {});
  answer["faults"] = TakeFaults();
}

// The rest keeps its inner blanks and loses a carriage return: "click Play Again\r" gives "click"
// and "Play Again". A lone command leaves it empty.
std::pair<std::string, std::string> Split(const std::string& line) {
  std::istringstream words(line);
  std::string command, rest;
  std::getline(words >> command >> std::ws, rest, '\r');
  return {command, rest};
}

// Names and texts may hold bytes that are not UTF-8. By default dump would throw on them, outside
// the try block of Answer; here they are replaced.
std::string Written(const Json& answer) { return answer.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

bool IsCommand(const std::string& line) { return line.find_first_not_of(" \t\r") != line.npos; }

std::string Answer(Driver& driver, const std::string& line) {
  auto [command, rest] = Split(line);
  Json answer{{"ok", true}};
  try {
    Obey(driver, command, rest, answer);
  } catch (const std::runtime_error& refusal) {
    // The whole answer is replaced, so nothing that Obey had already put in stays beside the
    // error.
    answer = {{"ok", false}, {"error", refusal.what()}};
  }
  AddState(driver, answer);
  return Written(answer);
}

std::optional<float> RealTimeWait(const std::string& line) {
  auto [command, rest] = Split(line);
  if (command != "wait") return {};
  try {
    return Duration(rest);
  } catch (const Refusal&) {
    // A malformed wait counts as any other line, so that Answer can say what is wrong with it.
    return {};
  }
}

std::string AnswerAfterWait(Driver& driver) {
  Json answer{{"ok", true}};
  AddState(driver, answer);
  return Written(answer);
}

}  // namespace tapyard::tools
