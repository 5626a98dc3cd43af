/*
 * Runs the game in a window, with an Application that lives only inside the callback.
 */
#include "app/command_line.h"
#include "platform/host/window.h"

int main(int argc, char** argv) {
  using namespace tapyard;
  return app::Main(app::Program::Game, argc, argv, [](app::Options options) {
    Application application(std::move(options.launch));
    RunInWindow(application);
  });
}
