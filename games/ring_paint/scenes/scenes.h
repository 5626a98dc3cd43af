#pragma once

#include "games/ring_paint/game_manager.h"

namespace tapyard::ring_paint {

inline constexpr const char* kGameScene = "QorGame";
// A ring's pieces, and its size. A ring on top of the stack is centred on the line that the balls fly along.
inline constexpr int kPieceCount = 12;
inline constexpr float kRingHeight = 0.62f, kRingInner = 0.9f, kRingOuter = 2.35f, kPoleRadius = 0.72f;
inline constexpr float kBallRadius = 0.34f;

SceneList Scenes();
void BuildGameplay(Object& scene);

// The objects that survive scene loads. They come first, so that they start first.
void AddServices(Object& scene);
void AddViews(Object& scene, Qor_GameManager& manager);

// The level bands, which cover every level, and the checkpoints whose passing is stored.
std::vector<Qor_LevelData> LevelBands();
std::vector<int> Checkpoints();

// The models. The pole's place is the middle of the first ring that lands on it.
Object& MakePole(Object& parent);
Object& MakeRing(Object& parent);
Object& MakePaintBall(Object& parent, const SharedMaterial& paint);
// The material of a piece that is not yet painted.
SharedMaterial BareMaterial();

}  // namespace tapyard::ring_paint
