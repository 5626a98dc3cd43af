/*
 * Moves and decorates scene objects: following, shaking, colour splitting, scrolling and breaking
 * apart. The components do not call one another; each acts on its own owner. The shake and the
 * colour split are routines that advance once a frame, and a new start stops the old run first.
 */
#include "games/sling_flight/effects.h"

namespace tapyard::sling_flight {

void Aerl_ObjectFollow::OnLateFrame() {
  if (!target) return;
  Vec3 next = target->Position() + offset;
  // Closes part of the gap per frame: with smoothing 5 and a frame of 0.02 s, a tenth of it.
  if (useSmoothing) next = Lerp(Owner().Position(), next, smoothing * FrameTime());
  axisOnlyFollowing ? FollowOneAxis(next) : Owner().SetPosition(next);
}

void Aerl_ObjectFollow::FollowOneAxis(Vec3 next) {
  int axes = followX + followY + followZ;
  if (axes > 0) Owner().SetPosition(next * (followX ? kRight : followY ? kUp : kForward));
  if (axes > 1)
    LogVerbose(
        "this option is only for single axis following.  More than one axis was Selected.  Pausing Game... "
        "Please Fix!");
}

void Aerl_SimpleCameraShake::StartShake() {
  StopAllRoutines();
  Start(Shake());
}

Routine Aerl_SimpleCameraShake::Shake() {
  for (float time = 0; time < shakeDuration;) {
    time += FrameTime();
    // Full reach for three quarters of the time, then down to 0: with 0.5 s and 0.1 it is still
    // 0.1 at 0.375 s, and 0.05 at 0.4375 s.
    float reach = shakeMagnitude * (1 - Clamp01(4 * time / shakeDuration - 3));
    Owner().Translate({DecorDice().Real(-reach, reach), DecorDice().Real(-reach, reach), 0});
    co_yield NextFrame;
  }
  // The random steps add up from frame to frame, so the camera has drifted by now.
  Owner().SetPosition(startPos);
}

void Aerl_ChromaticAberration::Split(float offset) {
  constexpr Vec2 kShiftPerUnit{0.004f, 0.001f};
  if (auto* camera = Owner().TryGet<Camera>()) camera->colorSplit = kShiftPerUnit * offset;
}

void Aerl_ChromaticAberration::StartAberration() {
  StopAllRoutines();
  Start(OverTime());
}

Routine Aerl_ChromaticAberration::OverTime() {
  for (elapsed = minTime; elapsed < maxTime;) {
    elapsed = MoveTowards(elapsed, maxTime, FrameTime() * speedMulti);
    co_yield NextFrame;
  }
  Start(UnderTime());
}

// It stops exactly at its rest, so that no fringe stays on the picture.
Routine Aerl_ChromaticAberration::UnderTime() {
  for (elapsed = maxTime; elapsed > minTime;) {
    elapsed = MoveTowards(elapsed, minTime, FrameTime() * speedMulti);
    co_yield NextFrame;
  }
}

void Aerl_BackgroundScroller::OnLateFrame() {
  Owner().Get<MeshRenderer>().OwnMaterial().offset =
      Vec2(Owner().Position()) / Vec2(Owner().LocalScale()) / distanceFromCamera;
}

void Aerl_Wreck::OnStart() {
  for (Object* piece : Owner().Children()) {
    // A piece that is still attached would go when the owner is destroyed below.
    if (!destroyChildren) piece->Detach();
    if (auto* body = piece->TryGet<Body>(); body && pushChildAmount != 0) Push(*body);
  }
  for (const Sound& sound : {destroySound, destroySoundTwo})
    if (sound) PlayEffect(sound);
  Destroy(Owner(), delay);
}

void Aerl_Wreck::Push(Body& piece) {
  piece.AddForce((piece.Owner().Position() - Owner().Position()) * pushChildAmount);
  // The cube root spreads the torque evenly through a ball; without it, small values would crowd
  // the centre.
  piece.AddTorque(DecorDice().OnSphere() * std::cbrt(DecorDice().Real()));
}

}  // namespace tapyard::sling_flight
