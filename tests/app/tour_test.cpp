#include <malloc.h>

#include "hub/catalogue.h"
#include "hub/scoreboard.h"
#include "tests/app/collection_test.h"

namespace tapyard {
namespace {

using testing::IsEmpty;

std::string GameOf(const std::string& sound) { return sound.substr(0, sound.find('/')); }

class Tour : public CollectionTest {
 protected:
  void StartAtTheSplash() {
    StartIn("");
    ASSERT_TRUE(WaitForScene("TopMenu"));
    driver->Wait(0.4f);
    driver->Click("RateClose");
    menu_ = Seen();
  }

  // The controls and the texts of the top menu, apart from those that depend on the scroll and on the banner.
  std::set<std::string> Seen() const {
    std::set<std::string> seen;
    for (const tools::ControlPlace& control : driver->Controls()) seen.insert(control.name);
    for (const std::string& text : driver->Texts())
      if (!text.starts_with("Advert: ")) seen.insert(text);
    return seen;
  }

  // What the scoreboard reads of a game, as it stands in the store.
  static std::string StoredBest(const std::string& game) {
    for (const hub::ScoreRule& rule : hub::ScoreRules())
      if (rule.game == game) {
        using enum hub::ScoreRule::Stored;
        if (rule.stored == Integer) return std::to_string(prefs::GetInt(rule.key));
        return rule.stored == Real ? std::to_string(prefs::GetReal(rule.key)) : prefs::GetText(rule.key);
      }
    return "";
  }

  // A game whose best is stored only when a run ends is played on until one has ended.
  void Visit(const std::string& game, float seconds, bool untilScored) {
    SCOPED_TRACE(game);
    Enter(game);
    Heard();
    std::string before = StoredBest(game);
    driver->Play(seconds);
    if (untilScored) driver->PlayUntil([&] { return StoredBest(game) != before; }, 240);
    driver->Shot();
    std::set<std::string> sources;
    for (const std::string& sound : Heard()) sources.insert(GameOf(sound));
    EXPECT_THAT(sources,
                testing::AllOf(testing::Not(IsEmpty()), testing::IsSubsetOf({game, std::string("common")})));
    std::set<std::string> tunes;
    for (const std::string& tune : Mixer::Get().AudibleMusic()) tunes.insert(GameOf(tune));
    EXPECT_LE(tunes.size(), 1u);
    LeaveForHub();
    EXPECT_EQ(Seen(), menu_);
    EXPECT_TRUE(TimeScale() == 1 && TargetFrameRate() == 60 && !Mixer::Get().IsListenerPaused());
    EXPECT_THAT(TakeFaults(), IsEmpty());
  }

  void VisitAll(float seconds, bool untilScored = false) {
    for (const std::string& game : order_) Visit(game, seconds, untilScored);
    for (int last = int(order_.size()) - 1; last > 0; --last)
      std::swap(order_[size_t(last)], order_[size_t(dice_.Int(0, last))]);
  }

  void GoRoundTwice() {
    StartAtTheSplash();
    std::map<std::string, std::pair<std::string, std::string>> fresh;
    for (const hub::ScoreRule& rule : hub::ScoreRules())
      if (hub::ListingOf(rule.game).IsPresent())
        fresh[rule.game] = {ScoreboardLabel(rule.game), StoredBest(rule.game)};
    VisitAll(75, true);
    VisitAll(20);
    // A player that never loses ends no run, and so earns no best in the games that store it at the end of one.
    for (const auto& [game, was] : fresh)
      EXPECT_EQ(ScoreboardLabel(game) != was.first, StoredBest(game) != was.second) << game;
  }

 private:
  std::set<std::string> menu_;
  std::vector<std::string> order_ = tools::AllGames();
  Dice dice_;
};

TEST_F(Tour, AsShipped) { GoRoundTwice(); }

TEST_F(Tour, WithAllAdverts) {
  UseAllAdverts();
  GoRoundTwice();
}

// What is held between games depends on where the last one stood, since a load lets go of what only the scene
// before it used. A leak shows as growth that even the lowest of the late measures has, over the highest of the
// early.
TEST_F(Tour, MemoryStaysWhereTheFirstRoundLeftIt) {
  std::vector<double> rounds;
  auto measure = [&] {
    Visit("knife", 5, false);
    rounds.push_back(double(mallinfo2().uordblks + mallinfo2().hblkhd) / (1 << 20));
  };
  StartAtTheSplash();
  VisitAll(40);
  measure();
  while (driver->Elapsed() < Amount("TAPYARD_TOUR_SECONDS", 1200) || rounds.size() < 4) VisitAll(20), measure();
  double early = std::max(rounds[0], rounds[1]), late = std::min(rounds.end()[-2], rounds.end()[-1]);
  Log(fmt::format("{:.1f} MiB after the first rounds, {:.1f} MiB after {:.0f} s", early, late, driver->Elapsed()));
  EXPECT_LE(late, early * 1.1);
}

TEST_F(Tour, EverySceneHasItsOwnNameAndPositionAndOpensByItself) {
  std::set<std::string> names;
  std::set<int> positions;
  for (const SceneEntry& scene : SceneList(launch.scenes)) {
    EXPECT_TRUE(names.insert(scene.name).second && (scene.position < 0 || positions.insert(scene.position).second))
        << scene.name;
    StartIn(scene.name);
    driver->Wait(1);
    EXPECT_THAT(TakeFaults(), IsEmpty()) << scene.name;
  }
}

}  // namespace
}  // namespace tapyard
