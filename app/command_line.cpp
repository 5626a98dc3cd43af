/*
 * Builds the parser for either program, checks what was typed and hands a filled Options to the
 * caller's run. Main sets the defaults first, Describe ties options to fields or small parse
 * functions, and parsing then overwrites what was given. A value that fails its check throws,
 * which Main turns into one logged line and exit code 2.
 */
#include "app/command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <random>

#include "app/scene_list.h"
#include "platform/services/log.h"

namespace tapyard::app {
namespace {

glm::ivec2 ParseSize(const std::string& text) {
  glm::ivec2 size;
  char rest;
  // Exactly two fields must be filled: the %c catches leftovers, so 540x960p gives 3 and fails. At
  // most four digits are read for a number, so 540x12345 fails in the same way and no number can
  // overflow.
  if (std::sscanf(text.c_str(), "%4dx%4d%c", &size.x, &size.y, &rest) != 2 || std::min(size.x, size.y) < 16 ||
      std::max(size.x, size.y) > 4096)
    throw StartError("--size: expected a size such as 540x960");
  return size;
}

uint64_t ParseSeed(const std::string& text) {
  uint64_t seed = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  // Both tests are needed: -1, an empty value and too large a number set the error, while 12x
  // parses as 12 and only leaves end short of the text.
  if (error != std::errc() || end != text.data() + text.size())
    throw StartError(fmt::format("--seed: expected a whole number from 0 to {}", UINT64_MAX));
  return seed;
}

// A path of "" would be the working folder, where a data folder would take no lock.
const CLI::Validator kNotEmpty(
    [](const std::string& value) { return value.empty() ? "expected a path, not an empty value" : ""; }, "");

void Describe(CLI::App& parser, Program program, Options& options) {
  Launch& launch = options.launch;
  parser.set_version_flag("--version", fmt::format("{} {}", parser.get_name(), TAPYARD_VERSION),
                          "Print the version and exit");
  parser.add_option("--data-dir", launch.dataFolder, "Where progress is kept")->type_name("DIR")->check(kNotEmpty);
  parser.add_option("--config", launch.configFile, "Values to lay over assets/config.json")
      ->type_name("FILE")
      ->check(kNotEmpty);
  parser.add_option("--scene", launch.firstScene, "The scene to open first")->type_name("NAME");
  parser.add_flag("--verbose", launch.verbose, "Also log what happens every frame or on a timer");
  if (program == Program::Game) return;
  // These callbacks write through references while parse runs, so the options may be moved away
  // only after it.
  parser
      .add_option_function<std::string>(
          "--seed", [&](const std::string& text) { launch.seed = ParseSeed(text); },
          "The same seed and commands give the same run")
      ->type_name("N");
  parser
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "Of the pictures")
      ->type_name("540x960");
}

}  // namespace

int Main(Program program, int argc, char** argv, const std::function<void(Options)>& run) {
  bool isGame = program == Program::Game;
  CLI::App parser(
      isGame ? "Fourteen one-finger games" : "Plays Tapyard by commands on standard input, without a window",
      isGame ? "tapyard" : "tapyard-drive");
  Options options{{.scenes = AllScenes(), .seed = isGame ? std::random_device()() : 1}};
  Describe(parser, program, options);
  try {
    parser.parse(argc, argv);
    run(std::move(options));
    return 0;
  } catch (const CLI::Success& help) {
    // Help and version requests arrive as exceptions too. This handler must come before the
    // general one, which would log them and return 2.
    return parser.exit(help);
  } catch (const std::exception& error) {
    Log(std::string("tapyard: ") + error.what());
    return 2;
  }
}

}  // namespace tapyard::app
