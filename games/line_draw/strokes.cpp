/*
 * Turns a held finger into a solid line. A press copies the template into activeLine, every frame
 * feeds that line the finger's position, and the release lets go of it and takes one from the
 * count. The drawn line stays in the scene until something destroys it, as Reset does by tag.
 */
#include "games/line_draw/strokes.h"

#include "games/line_draw/game_manager.h"
#include "kit/motion.h"

namespace tapyard::line_draw {

void Skv_Line::UpdateLine(Vec2 point) {
  // From a last point at (0, 0), a finger at (0.06, 0) adds nothing and one at (0.12, 0) does.
  if (currentPoints.empty() || glm::distance(currentPoints.back(), point) > 0.1f) SetPoints(point);
}

void Skv_Line::SetPoints(Vec2 point) {
  currentPoints.push_back(point);
  currentLineRenderer->points.emplace_back(point, 0);
  if (currentPoints.size() < 2) return;
  currentEdgeCollider2D->points = currentPoints;
  currentEdgeCollider2D->Changed();
}

void Skv_DrawController::OnFrame() {
  bool isTap = Skv_GameManager::Instance()->isTap;
  if (Finger().pressed && isTap && lineCountValue > 0) BeginStroke();
  if (Finger().released && !isTap && isDrawing_) EndStroke();
  if (activeLine) activeLine->UpdateLine(Vec2(Camera::Main()->ScreenToWorld({Finger().position, 0})));
}

void Skv_DrawController::BeginStroke() {
  activeLine = Copy(lineTemplate).Get<Skv_Line>();
  isDrawing_ = true;
  PlayEffect(strokeSound);
  Skv_GameManager& manager = *Skv_GameManager::Instance();
  // The exchange yields the old flag, so only a stroke that finds it false starts the game.
  if (!std::exchange(manager.isStartGame, true)) manager.StartGame();
}

void Skv_DrawController::EndStroke() {
  activeLine = {};
  isDrawing_ = false;
  --lineCountValue;
  UpdateLineCounterText();
}

void Skv_DrawController::Reset() {
  activeLine = {};
  lineCountValue = kStrokes;
  UpdateLineCounterText();
  for (Object* line : FindAllTagged(kLineTag)) Destroy(line);
}

void Skv_DrawController::UpdateLineCounterText() {
  linesCountText->text = std::to_string(lineCountValue);
  linesCountText->color = lineCountValue > 0 ? kWhite : kDanger;
  kit::Punch(linesCountText->Owner(), 1.4f);
}

}  // namespace tapyard::line_draw
