// The program of the page: the games as the browser plays them, and the driver's commands answered from script,
// with the scripted players linked in so that `play` works there too.
//
// The driver attaches to the application that the browser plays. A `wait` lets the browser's own frames run for
// that long in real time; every other command runs its frames at once, on the driver's simulated clock, between
// two of the browser's frames, and the page plays on from where it left off.
#include "app/command_line.h"
#include "platform/host/browser.h"
#include "tests/players/all_players.h"
#include "tools/driver/commands.h"

namespace tapyard::tools {
namespace {

class DriverCommands : public PageCommands {
 public:
  explicit DriverCommands(Application& application)
      : driver_(application, PageGraphics(), PagePictureSize, MakeAnyPlayer) {}

  std::optional<float> RealTimeWait(const std::string& line) override { return tools::RealTimeWait(line); }
  std::string Answer(const std::string& line) override { return tools::Answer(driver_, line); }
  std::string AnswerAfterWait() override { return tools::AnswerAfterWait(driver_); }

 private:
  Driver driver_;
};

// Both live as long as the page.
void Play(app::Options options) {
  auto& application = *new Application(std::move(options.launch));
  RunInBrowser(application);
  AnswerPageCommands(*new DriverCommands(application));
}

}  // namespace
}  // namespace tapyard::tools

int main(int argc, char** argv) {
  int result = tapyard::app::Main(tapyard::app::Program::Game, argc, argv, tapyard::tools::Play);
  if (result != 0) tapyard::ReportStartFailure();
  return result;
}
