/*
 * Builds the level editor's scene as two views, one for laying out crates and one for testing the
 * result. BuildEditor makes the editor component first, since the views bind their buttons to it
 * and fill in its fields as they are built. Both views lay the same kind of floor, whose squares
 * follow the editor's current grid. Canvas widgets are placed in pixels, and other objects in
 * units of a hundred pixels.
 */
#include "games/sliding_block/editor.h"

#include "games/sliding_block/game_manager.h"
#include "games/sliding_block/scenes/scenes.h"
#include "kit/motion.h"

namespace tapyard::sliding_block {
namespace {

using namespace kit::icon;

// In pixels.
constexpr float kSide = 490, kGridY = 242, kTrayY = -200;

// The chequered floor, in as many squares as the editor's grid has.
class Squares : public Renderer {
 public:
  // The squares are drawn over the floor and under the exits and crates.
  explicit Squares(Qal_LevelEditor& editor) : editor_(editor) {
    order = kSquaresOrder;
    color = WithAlpha(kWhite, 0.07f);
  }

  void Paint(Painter& painter) const override {
    Vec2 cell = editor_->CellSize();
    // Odd rows start one square in, so painted squares touch only at their corners: on a grid six
    // wide, row 0 paints x 0, 2, 4 and row 1 paints 1, 3, 5. The size is read at every paint, so a
    // new one needs no rebuilding here.
    for (int y = 0; y < editor_->gridSizeY; ++y)
      for (int x = y % 2; x < editor_->gridSizeX; x += 2) {
        Vec2 corner = Vec2(x, y) * cell;
        painter.Polygon(std::array{corner, corner + Vec2(cell.x, 0), corner + cell, corner + Vec2(0, cell.y)},
                        kWhite, kWhite);
      }
  }

 private:
  Ref<Qal_LevelEditor> editor_;
};

// It is placed by its lower left corner.
Sprite& AddRectangle(Object& parent, std::string name, Color color, int order) {
  // The corner comes to (-2.45, -0.03), which puts the middle of the 4.9 unit square at (0, 2.42),
  // the height of kGridY.
  Sprite& sprite = parent.AddChild(std::move(name))
                       .At(-kSide / 200, (kGridY - kSide / 2) / 100)
                       .Add<Sprite>("sliding_block/plain.svg", order, color);
  sprite.size = Vec2(kSide / 100);
  sprite.pivot = Vec2(0);
  return sprite;
}

// The walls are a sixth larger than the floor, 5.72 units against 4.9, to show round it. Answers
// the floor, whose origin is its lower left corner, where the squares are counted from.
Object& AddFloor(Object& view, std::string name, Qal_LevelEditor& editor) {
  view.AddChild("Walls").At(0, kGridY / 100).Add<Sprite>("sliding_block/board.svg").size =
      Vec2(kSide / 100 * 7 / 6);
  Object& floor = AddRectangle(view, std::move(name), Hex(0x43294f), kFloorOrder).Owner();
  floor.Add<Squares>(editor);
  return floor;
}

// The crates are small, so the finger may miss them by a little.
void AddPalette(Object& view, Qal_LevelEditor& editor) {
  constexpr float kScale = 0.46f, kGap = 0.38f;
  Sprite& highlight = AddRectangle(view, "placeRect", WithAlpha(kGo, 0.6f), kExitOrder);
  highlight.SetEnabled(false);
  float x = -2.83f;
  for (int kind = 1; kind <= kKinds; ++kind) {
    Vec2 shape(ShapeOf(kind));
    // A crate is placed by its lower left corner, so half its height is taken off to centre it on
    // the tray: one of 2 cells stands from -2.46 to -1.54.
    Object& crate = MakeCrate(view, kind).At(x, kTrayY / 100 - shape.y * kScale / 2).Scaled(kScale);
    // The collider's size is in the crate's own scale, so the gap is divided by it: 0.38 / 0.46
    // adds 0.83 of a cell. The touch areas of neighbours then meet halfway across the gap.
    crate.Get<RectCollider>().size = {shape.x + kGap / kScale, 3.4f};
    auto& drag = crate.Add<Qal_DragInEditor>();
    drag.levelEditor = editor;
    drag.placerect = highlight;
    x += shape.x * kScale + kGap;
  }
}

Object& AddEditingView(Object& scene, Qal_LevelEditor& editor) {
  Object& view = scene.AddChild("editorScene");
  Object& canvas = AddCanvas(view, "EditingCanvas", kit::kPlayOrder, Canvas::Mode::BeforeCamera);
  editor.txtSize = kit::AddHeading(canvas, "txtSize");
  kit::AddRoundButton(canvas, "Minus", kRemove, {-110, 568})
      .Calls(PlayClick)
      .Calls(editor, &Qal_LevelEditor::Minus);
  kit::AddRoundButton(canvas, "Plus", kAdd, {110, 568}).Calls(PlayClick).Calls(editor, &Qal_LevelEditor::plus);
  AddKeyedHint(canvas, "editorHint", -76);
  AddBox(canvas, "Tray", {0, kTrayY}, {664, 160}, Hex(0x43294f), 28);
  Keyed(AddButton(canvas, "Clear", "", {-220, -488}, {224, 100}, kMist)
            .Calls(PlayClick)
            .Calls(editor, &Qal_LevelEditor::clearAll)
            .Owner(),
        "editorClear");
  editor.chessBoard = AddFloor(view, "editorBoard", editor);
  editor.container = view.AddChild("container");
  AddPalette(view, editor);
  return view;
}

Object& AddTestView(Object& scene, Qal_LevelEditor& editor) {
  // Off from the start, so that the scene opens on the editing view.
  Object& view = scene.AddChild("testScene").Off();
  AddKeyedHint(AddCanvas(view, "TestCanvas"), "testHint", -76);
  AddFloor(view, "Roundsquare", editor);
  AddBoardBuilder(view, kGridY);
  Object& cube = view.AddChild("Stand").At(0, kTrayY / 100, -2).Turned(-25, 0, 0).AddChild("testCube");
  cube.Add<MeshRenderer>(RoundedBox(Vec3(1), 0.12f));
  cube.Add<BoxCollider>();
  cube.Add<Animation>(kit::Spin(kUp * 360.f, 8));
  cube.Add<Qal_TestGame>();
  view.Add<Qal_EditorTest>();
  return view;
}

}  // namespace

void BuildEditor(Object& scene) {
  AddStage(scene);
  Object& canvas = AddCanvas(scene, "Canvas");
  auto& editor = canvas.Add<Qal_LevelEditor>();
  editor.jsonField = kit::AddInputField(canvas, "JsonField", {0, -359}, {664, 140});
  editor.jsonField->readOnly = true;
  editor.jsonField->placeholder = "The level line shows here";
  editor.jsonField->label->size = 26;
  Button& play = AddButton(canvas, "Play", "play", {122, -488}, {420, 100})
                     .Calls(PlayClick)
                     .Calls(editor, &Qal_LevelEditor::play);
  editor.playText = play.face->FirstBelow<Text>();
  editor.editorScene = AddEditingView(scene, editor);
  editor.testScene = AddTestView(scene, editor);
}

}  // namespace tapyard::sliding_block
