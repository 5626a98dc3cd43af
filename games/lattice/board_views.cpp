/*
 * Shows the board as the game controller directs: cells, end points and lines take their colours
 * and shapes from calls. The camera and the corner decorations instead fit themselves at their
 * start, from the level that the controller must already hold.
 */
#include "games/lattice/board_views.h"

#include "games/lattice/game_controller.h"
#include "games/lattice/toolkit/tweens.h"
#include "kit/effects.h"
#include "kit/motion.h"

namespace tapyard::lattice {
namespace {

SharedLevel PlayedLevel() { return GameController::instance()->gameLevel; }

}  // namespace

void Game_ItemGUI::SetItem(SharedItem newItem) {
  item = std::move(newItem);
  itemIconImage->picture = item->itemIcon;
  itemIconImage->color = itemFlashImage->color = item->itemColor;
}

void Game_ItemGUI::Cheer() {
  kit::Punch(itemIconImage->Owner(), 1.35f);
  kit::Burst(kit::Sparkles(item->itemColor, 0.65f), Owner().Position());
}

void Game_LatticeGUI::OnStart() {
  IsClick(false);
  IsComplete(false);
  ShowExclamation(false);
  if (groundRender) groundRender->Owner().SetActive(Game_Camera::instance()->is3D);
}

void Game_LatticeGUI::SetLine(bool up, bool /*down*/, bool /*left*/, bool right) {
  upLine->Owner().SetActive(up);
  rightLine->Owner().SetActive(right);
}

void Game_LatticeGUI::SetLattice(const Lattice* cell) {
  // A null cell leaves the view as it was.
  if (Lattice::IsNull(cell)) return;
  lattice = cell->GetNewLattice();
  // An end point shows neither crystal nor dot, since its item's icon stands there.
  crystal->SetActive(PlayedLevel()->HasCrystals() && !isItemPoint());
  if (isItemPoint()) pointSprite->Owner().SetActive(false);
  else pointSprite->Owner().SetLocalScale(Vec3(0.1f));
}

void Game_LatticeGUI::IsClick(bool on) {
  if (clickBackground) clickBackground->SetActive(on);
}

void Game_LatticeGUI::IsComplete(bool on) {
  completeEffect->Owner().SetActive(on);
  if (isItemPoint()) completeEffect->color = item()->itemColor;
}

void Game_LatticeGUI::SetPointColor(Color color) {
  pointSprite->color = color;
  if (groundRender) groundRender->OwnMaterial().color = color;
  // White stands for no colour here, so the flat floor is cleared and not painted white.
  if (groundSprite) groundSprite->color = color == kWhite ? kClear : color;
}

void Game_LatticeGUI::ShowAddEffect(Color color) {
  if (!addEffectSprite) return;
  // Takes the new colour but keeps the sprite's own alpha.
  addEffectSprite->color = WithAlpha(color, addEffectSprite->color.a);
  // A tween still playing is left to finish, so quick touches do not restart it.
  for (Orvik_TweenBase* tween : addEffectSprite->Owner().AllBelow<Orvik_TweenBase>())
    if (!tween->isPlaying) tween->Play();
}

void GlowLine::Paint(Painter& painter) const {
  auto stroke = [&](float widthScale, Color paint) {
    std::vector<Painter::StrokePoint> joints;
    for (Vec3 point : points) joints.push_back({point, width * widthScale, paint});
    painter.Stroke(joints);
  };
  painter.Retint(kWhite);
  // Painted from the outside in, since each stroke lies over the one before: two faint halos, the
  // line, then the thread. The halos overlap, so the glow is stronger near the line.
  for (float halo : {1.9f, 1.4f}) stroke(halo, WithAlpha(emission, 0.16f));
  stroke(1, color);
  stroke(0.3f, Shade(emission, 0.6f));
}

// The reference points into a vector, so it holds only until a line is added for another item.
GameLineController::LineObject& GameLineController::LineOf(const SharedItem& item) {
  if (auto found = FindBy(lineObjects, &LineObject::item, item); found != lineObjects.end()) return *found;
  // The first pair takes the line already in the scene, and each later one a copy of it.
  GlowLine& line = lineObjects.empty() ? *lineRender : Copy(lineRender->Owner(), Owner()).Get<GlowLine>();
  return lineObjects.emplace_back(LineObject{line, item});
}

GameLineController::LineObject& GameLineController::DrawLine(const SharedItem& item, std::vector<Vec3> points) {
  LineObject& line = LineOf(item);
  SetLineComplete(&line);
  line.lineRender->points = line.path = std::move(points);
  return line;
}

void GameLineController::SetLineComplete(const LineObject* line) {
  if (line && line->lineRender) line->lineRender->color = line->lineRender->emission = line->item->itemColor;
}

void Game_Camera::OnStart() {
  if (PlayedLevel()) Fit(PlayedLevel()->xCount());
}

void Game_Camera::FitDeep(int xCount) {
  // Eight columns give a reach of 3 and a height of 10, with fog from 17 to 21. Up to seven
  // columns the reach stays 2.
  float reach = xCount > 6 ? float(xCount - 5) : 2, height = 2 * reach + 4;
  mainCamera->orthographic = false;
  Owner().Turned(60, 45, 0).SetPosition({-(reach + 3.6f), height, -(reach + 3.6f)});
  Atmosphere& air = Atmosphere::Get();
  air.fog = true;
  air.fogStart = height + 7;
  air.fogEnd = height + 11;
}

void Game_Camera::FitFlat(int xCount) {
  float size = float(xCount) - 2.8f;
  mainCamera->orthographic = true;
  // Five columns come to 2.2, which is under 3, and so get 5; eight get 5.2.
  mainCamera->orthographicSize = size < 3 ? 5 : size;
  Owner().Turned(90, 0, 0).SetPosition({0, 5, 0});
}

void Scene_Anchors::OnStart() {
  SharedLevel level = PlayedLevel();
  if (anchors == Anchors::RightUp) Owner().SetPosition({level->xCount(), 0, level->yCount()});
  if (anchors == Anchors::LeftUp) Owner().SetPosition({-1, 0, level->yCount()});
}

}  // namespace tapyard::lattice
