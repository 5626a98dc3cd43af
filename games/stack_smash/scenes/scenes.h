#pragma once

#include "games/stack_smash/level_table.h"

namespace tapyard::stack_smash {

inline constexpr float kRingHeight = 0.58f, kRingSpacing = 1.1f, kPillarRadius = 1.25f;
// How far in front of the pillar's axis the ball bounces.
inline constexpr float kBallOffset = 2.9f;

SceneList Scenes();

void BuildHome(Object& scene);
void BuildLoading(Object& scene);
void BuildPlay(Object& scene);

// The two objects that survive scene loads. They come first, so that they start first.
void AddServices(Object& scene);
void AddViews(Object& scene);

Object& MakeRing(Object& parent, StackType type);
MeshRenderer& MakeBall(Object& parent, Vec3 at);
// It hangs one unit down from its place.
Object& MakePillar(Object& parent, Vec3 top);
Object& MakeFinial(Object& parent, Vec3 at);
// The chequered landing; its place is the middle of its top.
Object& MakePodium(Object& parent, Vec3 at);

}  // namespace tapyard::stack_smash
