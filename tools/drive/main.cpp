// tapyard-drive: reads one command a line and answers each with one line of JSON.
#include <iostream>

#include "app/command_line.h"
#include "tests/players/all_players.h"
#include "tools/driver/commands.h"

namespace tapyard::tools {
namespace {

void Drive(app::Options options) {
  Driver driver(std::move(options.launch), MakeAnyPlayer, options.size);
  for (std::string line; !driver.WantsToQuit() && std::getline(std::cin, line);)
    if (IsCommand(line)) std::cout << Answer(driver, line) << std::endl;
}

}  // namespace
}  // namespace tapyard::tools

int main(int argc, char** argv) {
  return tapyard::app::Main(tapyard::app::Program::Driver, argc, argv, tapyard::tools::Drive);
}
