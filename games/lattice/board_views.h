#pragma once

#include "games/lattice/grid.h"
#include "games/lattice/toolkit/singletons.h"

// What shows the board. None of it holds any state of the play.
namespace tapyard::lattice {

// An end point.
class Game_ItemGUI : public Component {
 public:
  SharedItem item;
  Ref<Sprite> itemIconImage, itemFlashImage;

  void SetItem(SharedItem newItem);
  // Answers the joining of its pair.
  void Cheer();
};

// An open cell.
class Game_LatticeGUI : public Component {
 public:
  Ref<Object> crystal, clickBackground, exclamationIcon;
  Ref<Sprite> pointSprite, addEffectSprite, upLine, rightLine, completeEffect;
  // The floor under the deep camera, and what takes its colour under the flat one.
  Ref<MeshRenderer> groundRender;
  Ref<Sprite> groundSprite;
  // Its own copy of the level's cell.
  Lattice lattice;
  Ref<Game_ItemGUI> itemGUI;

  const SharedItem& item() const { return lattice.item; }
  bool isItemPoint() const { return lattice.isItemPoint; }

  // Each grid line is drawn once, by the lower or the left cell.
  void SetLine(bool up, bool down, bool left, bool right);
  void SetLattice(const Lattice* cell);
  void IsClick(bool on);
  void ShowExclamation(bool on) { exclamationIcon->SetActive(on); }
  void ShowCrystal() { crystal->SetActive(!isItemPoint()); }
  void GetCrystal() { crystal->SetActive(false); }
  void IsComplete(bool on);
  void SetPointColor(Color color);
  void ShowAddEffect(Color color);

 private:
  void OnStart() override;
};

// A line with a halo around it and a bright thread along its middle.
class GlowLine : public Line {
 public:
  using Line::Line;

  Color emission = kWhite;

  void Paint(Painter& painter) const override;
};

// Keeps one line for each pair.
class GameLineController : public Component {
 public:
  struct LineObject {
    Ref<GlowLine> lineRender;
    SharedItem item;
    std::vector<Vec3> path;
  };

  LineObject& DrawLine(const SharedItem& item, std::vector<Vec3> points);
  static void SetLineComplete(const LineObject* line);

 private:
  void OnStart() override { lineRender = Owner().FirstBelow<GlowLine>(); }
  LineObject& LineOf(const SharedItem& item);

  Ref<GlowLine> lineRender;
  std::vector<LineObject> lineObjects;
};

// Fits the camera to the board: from a corner in perspective, or flat from above.
class Game_Camera : public Orvik_ComponentSingletonObject<Game_Camera> {
 public:
  Ref<Camera> mainCamera;
  bool is3D = true;

  void Fit(int xCount) { is3D ? FitDeep(xCount) : FitFlat(xCount); }

 private:
  void OnStart() override;
  void FitDeep(int xCount);
  void FitFlat(int xCount);
};

// Puts a decoration at a corner of the board. Only the two upper corners move it.
class Scene_Anchors : public Component {
 public:
  enum class Anchors { Midder, LeftUp, Up, RightUp, Left, Right, LeftBottom, Bottom, RightBottom };

  Anchors anchors = Anchors::Midder;

 private:
  void OnStart() override;
};

}  // namespace tapyard::lattice
