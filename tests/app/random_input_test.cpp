// These also run under AddressSanitizer and UBSan. TAPYARD_SEED repeats a failure.
#include "tools/driver/random_input.h"

#include "tests/app/collection_test.h"

namespace tapyard {
namespace {

class RandomInput : public CollectionTest, public testing::WithParamInterface<std::string> {};

// Each game is met with what the others have left behind.
TEST_P(RandomInput, RaisesNoFault) {
  launch.seed = uint64_t(Amount("TAPYARD_SEED", 1));
  Log(fmt::format("random input with TAPYARD_SEED={}", launch.seed));
  if ((launch.seed + GetParam().size()) % 2) UseAllAdverts();
  StartInHub();
  float seconds = float(Amount("TAPYARD_RANDOM_SECONDS", 60));
  uint64_t seed = launch.seed * 1000 + std::hash<std::string>()(GetParam()) % 997;
  for (const std::string& game : {GetParam(), std::string(), GetParam()})
    tools::GiveRandomInput(*driver, seed++, seconds, game);
  Log(fmt::format("{} frames", FrameNumber()));
  EXPECT_THAT(TakeFaults(), testing::IsEmpty()) << "TAPYARD_SEED=" << launch.seed;
}

INSTANTIATE_TEST_SUITE_P(Games, RandomInput, testing::ValuesIn(tools::AllGames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tapyard
