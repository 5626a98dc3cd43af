// tapyard-bench [SECONDS] [NAME...]: lets the scripted players play and prints what the frames took.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/scene_list.h"
#include "tests/players/all_players.h"
#include "tools/bench/stress_scene.h"

namespace tapyard::tools {
namespace {

// A pass has two drags, each of a press, 40 moves and a release, so at least 84 frames. The time
// is looked at only between passes and may be overrun by one.
void Scroll(Driver& driver, float seconds) {
  for (double end = driver.Elapsed() + seconds; driver.Elapsed() < end;) {
    driver.Drag({360, 300}, {360, 900}, 40);
    driver.Drag({360, 900}, {360, 300}, 40);
  }
}

void CloseRatePopup(Driver& driver) {
  driver.Wait(0.5f);
  driver.Click("RateClose");
}

using Steady = std::chrono::steady_clock;

// The splash's load is the time from the start of its process to its first picture.
Timings Run(Driver& driver, const std::string& name, float seconds, Steady::time_point started) {
  // Neither of these needs a way through the menu. The clock for the first picture must be read
  // before Measure, which draws again and warms up.
  if (name == "splash" || name == "stress") {
    driver.Shot();
    double first = std::chrono::duration<double, std::milli>(Steady::now() - started).count();
    Timings took = driver.Measure([&] { driver.Wait(3.5f); });
    took.load = {name == "splash" ? first : 0};
    return took;
  }
  // Only the last load of the way in is kept, that of the game or, for "menu", of the top menu.
  // The frames on the way there are dropped, so they do not blur the percentiles of the play.
  Timings entry = driver.Measure([&] {
    driver.WaitUntil([] { return ActiveScene().name == "TopMenu"; });
    CloseRatePopup(driver);
    if (name == "menu" || !driver.Click(name)) return;
    driver.WaitUntil([&] { return ActiveScene().game == name; });
    driver.Frame();
  });
  Timings play = driver.Measure([&] { name == "menu" ? Scroll(driver, seconds / 3) : driver.Play(seconds); });
  play.load.push_back(entry.load.back());
  return play;
}

double PrintRow(const std::string& name, float seconds, double splash) {
  Steady::time_point started = Steady::now();
  Path folder = std::filesystem::temp_directory_path() / fmt::format("tapyard-bench-{}", getpid());
  Launch launch{
      .scenes = app::AllScenes(), .firstScene = name == "stress" ? name : "", .dataFolder = folder, .seed = 1};
  launch.scenes.push_back({"stress", -1, BuildStressScene});
  // The driver is a temporary and dies at the end of this statement, so the application has closed
  // before its folder is removed.
  Timings took = Run(*std::make_unique<Driver>(std::move(launch), MakeAnyPlayer), name, seconds, started);
  remove_all(folder);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  double median = Percentile(took.frame, 0.5);
  // On Linux ru_maxrss is in KiB, so 204800 prints as 200 MiB. The last column compares medians: 6
  // ms against a splash of 4 ms gives 1.5, and without a splash median it is 1.
  fmt::print("{:<14}{:>10.1f}{:>10.1f}{:>7.1f}{:>11.2f}{:>9.0f}{:>10}{:>10.1f}\n", name, median,
             Percentile(took.frame, 0.99), Percentile(took.frame, 1), Percentile(took.logic, 0.99),
             Percentile(took.load, 1), usage.ru_maxrss / 1024, splash > 0 ? median / splash : 1);
  return median;
}

// Each row has a process of its own, so that its memory and its first pictures are its own. Answers the median.
double PrintRowApart(const std::string& name, float seconds, double splash) {
  int channel[2];
  double median = 0;
  // Text still in the buffer would be copied into the child by fork and printed twice.
  std::fflush(stdout);
  if (pipe(channel) != 0) return 0;
  if (fork() == 0) {
    median = PrintRow(name, seconds, splash);
    // std::exit also flushes the row that the child printed, and keeps it from going on with the
    // parent's loop.
    std::exit(write(channel[1], &median, sizeof median) < 0);
  }
  // The parent must give up its writing end, or the read below would never see the end of the pipe
  // when a child dies without an answer.
  close(channel[1]);
  if (read(channel[0], &median, sizeof median) <= 0) fmt::print("{:<14}failed\n", name);
  close(channel[0]);
  wait(nullptr);
  return median;
}

}  // namespace
}  // namespace tapyard::tools

int main(int argc, char** argv) {
  using namespace tapyard::tools;
  std::vector<std::string> names(argv + 1, argv + argc);
  // `90 menu` runs the menu for 90 seconds. With `menu` alone strtof gives 0, so the word stays a
  // name and the 30 seconds below apply.
  float seconds = argc > 1 ? std::strtof(argv[1], nullptr) : 0;
  if (seconds > 0) names.erase(names.begin());
  if (names.empty()) {
    names = AllGames();
    names.insert(names.begin(), {"stress", "menu"});
  }
  fmt::print("{:<14}{:>10}{:>10}{:>7}{:>11}{:>9}{:>10}{:>10}\n", "ms", "frame p50", "frame p99", "worst",
             "logic p99", "load", "peak MiB", "x splash");
  double splash = PrintRowApart("splash", 0, 0);
  for (const std::string& name : names) PrintRowApart(name, seconds > 0 ? seconds : 30, splash);
}
