/*
 * Moves the target as the game state changes: Playing shows it and keeps one turning routine
 * going, GameOver hides it, and FinishState breaks it. Turning takes its speed and easings from
 * the game manager, which must have set them by then. A jolt can run beside it, as one changes the
 * position and the other the angles.
 */
#include "games/knife/target.h"

#include "games/knife/flying_off.h"
#include "kit/effects.h"
#include "kit/motion.h"

namespace tapyard::knife {

void TargetController::GameManager_GameStateChanged(GameState state) {
  if (state == GameState::GameOver) SetRenderers(false);
  if (state == GameState::FinishState) Start(PlayBrokenEffect());
  if (state != GameState::Playing) return;
  SetRenderers(true);
  // A move that has outlasted a revive goes on as the one turning routine.
  if (!IsRunning(turning_)) turning_ = Start(RotatingTarget());
}

void TargetController::SetRenderers(bool active) {
  for (Sprite* sprite : Owner().AllBelow<Sprite>()) sprite->SetEnabled(active);
}

Routine TargetController::RotatingTarget() {
  Ref<SpndGameManager> manager = SpndGameManager::Instance();
  // Looked at only between moves, so a turn under way runs to its end after play stops.
  while (manager->GetGameState() == GameState::Playing && manager->TargetRotatingSpeed > 0) {
    ReseedRandom(TickCount());
    float from = Owner().Angles().z, turn = float(RandomInt(minRotatingAngle, maxRotatingAngle));
    // The speed is an average over the eased move: 180 degrees at 90 a second last 2 seconds.
    float to = RandomReal() <= 0.5f ? from + turn : from - turn, moveTime = turn / manager->TargetRotatingSpeed;
    LerpType kind = RandomOf(manager->ListLerpType);
    for (float time = 0; time < moveTime;) {
      time += FrameTime();
      Owner().SetAngles({0, 0, Lerp(from, to, kit::EasyType::MatchedLerpType(kind, time / moveTime))});
      co_yield NextFrame;
    }
  }
}

Routine TargetController::Bouncing() {
  constexpr float kHalfTime = 0.05f;
  co_yield NextFrame;
  Vec3 start = Owner().Position(), top = start + kUp * 0.1f;
  RoutineHandle up =
      Start(kit::Over(kHalfTime, [=, this](float part) { Owner().SetPosition(Lerp(start, top, part)); }));
  // The way down starts from the top, so it must wait until the way up is done.
  co_yield up;
  Start(kit::Over(kHalfTime, [=, this](float part) { Owner().SetPosition(Lerp(top, start, part)); }));
}

Routine TargetController::PlayBrokenEffect() {
  co_yield NextFixedStep;
  Owner().Get<Sprite>().SetEnabled(false);
  Owner().Get<CircleCollider>().SetEnabled(false);
  kit::Flash(WithAlpha(kWhite, 0.3f));
  kit::Shake(Camera::Main()->Owner(), 0.12f);
  if (SpndGameManager::Instance()->IsBossState) {
    SpndGameManager::Instance()->PlayBossExplodeParticle(Vec2(Owner().Position()));
    co_return;
  }
  for (Ref<Object> piece : brokenPieces) {
    Vec2 centre(Owner().Position()), outward = Outward(*piece, centre);
    // Dropping the sign of y sends a piece from below the centre upwards too.
    FlyOff(*piece, centre, {outward.x, std::abs(outward.y)}, {10, 5});
    co_yield NextFrame;
  }
}

}  // namespace tapyard::knife
