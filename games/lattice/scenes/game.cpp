// The play scene. The flat camera shows five columns and up to seven rows, a cell being 128 pixels wide.
#include "games/lattice/game_controller.h"
#include "games/lattice/scenes/scenes.h"
#include "games/lattice/toolkit/audio.h"
#include "games/lattice/toolkit/effects.h"
#include "games/lattice/toolkit/tweens.h"
#include "kit/effects.h"
#include "kit/motion.h"

namespace tapyard::lattice {
namespace {

// Sprites and the glowing line take their layer from these values. A new layer has to go in at its
// proper place in the list, since position alone sets how the layers relate.
enum Order {
  kTileOrder,
  kTintOrder,
  kGridOrder,
  kPointOrder,
  kLineOrder,
  kCrystalOrder,
  kGlowOrder,
  kEndOrder,
  kTopOrder
};

// A tween that waits for a rule to play it.
template <class T>
T& AddTween(Object& object, float seconds, Ease ease) {
  // With awakePlay off, nothing moves when the object is made. The ends of the tween keep their
  // defaults unless the caller sets them on the returned reference.
  T& tween = object.Add<T>();
  tween.awakePlay = false;
  tween.animationTime = seconds;
  tween.curve.ease = ease;
  return tween;
}

// The pictures of a view lie flat on the board, and pop up when it is made.
Object& AddLook(Object& view) {
  // A quarter turn about x lays the picture's plane onto the board, so a child's 2D offset becomes
  // a place on the board.
  Object& look = view.AddChild("Look").Turned(90, 0, 0);
  look.Add<Animation>(kit::PopIn(0.3f));
  return look;
}

// The line's centre lies half a unit out from the middle of the cell. At angle 0 that is (0.5, 0),
// and the width of 1 takes the line from this cell's middle to that of its right neighbour. Since
// a cell has one line up and one to the right, no link between neighbours is drawn twice.
Sprite& AddGridLine(Object& look, std::string name, float angle) {
  Sprite& line = AddSprite(look, std::move(name), "lattice/grid_line.svg", 1, kGridOrder, Direction(angle) / 2.f);
  line.Owner().Turned(0, 0, angle);
  return line;
}

// The ring is clear until its tweens are played. Both last 0.35 seconds, in which the ring grows
// to 2.4 times its size, from 0.6 to 1.44 units.
Sprite& AddHeadPulse(Object& look) {
  Sprite& pulse = AddSprite(look, "AddEffect", SpotPicture(Spot::Ring), 0.6f, kGlowOrder);
  pulse.color = kClear;
  AddTween<Orvik_ScaleTween>(pulse.Owner(), 0.35f, ease::OutQuad).toVector = Vec3(2.4f);
  auto& fade = AddTween<Orvik_AlphaTween>(pulse.Owner(), 0.35f, ease::Linear);
  // Swapping the default ends turns the fade round, so the ring vanishes as it spreads.
  std::swap(fade.fromAlpha, fade.toAlpha);
  return pulse;
}

// Builds one cell and fills in the references its view works through; BuildGame makes it the
// template for the board. The parts for passing states start clear or switched off, so a fresh
// cell shows no state that has not been set.
Object& MakeCell(Object& scene) {
  Object& cell = scene.AddChild("LatticeGUI");
  cell.Add<BoxCollider>(Vec3(1, 0.1f, 1));
  auto& view = cell.Add<Game_LatticeGUI>();
  Object& look = AddLook(cell);
  AddSprite(look, "Tile", "lattice/tile_face.svg", 1, kTileOrder);
  view.groundSprite = AddSprite(look, "Tint", "lattice/tile_tint.svg", 1, kTintOrder);
  view.groundSprite->color = kClear;
  view.upLine = AddGridLine(look, "UpLine", 90);
  view.rightLine = AddGridLine(look, "RightLine", 0);
  view.pointSprite = AddSprite(look, "Point", SpotPicture(Spot::Spark), 3, kPointOrder);
  view.crystal = AddSprite(look, "Crystal", "lattice/crystal.svg", 0.44f, kCrystalOrder).Owner();
  view.clickBackground = AddSprite(look, "Press", "lattice/tile_tint.svg", 1, kGridOrder).Owner().Off();
  view.completeEffect = AddSprite(look, "Held", SpotPicture(Spot::Ring), 1.05f, kGlowOrder);
  view.completeEffect->Owner().Off().Add<Animation>(kit::Pulse(1.12f, 0.7f));
  view.addEffectSprite = AddHeadPulse(look);
  view.exclamationIcon = AddSprite(look, "Exclamation", "lattice/exclamation.svg", 0.62f, kTopOrder).Owner().Off();
  view.exclamationIcon->Add<Animation>(kit::Pulse(1.18f, 0.6f));
  return cell;
}

Object& MakeEndPoint(Object& scene) {
  Object& end = scene.AddChild("ItemGUI");
  auto& view = end.Add<Game_ItemGUI>();
  Object& look = AddLook(end);
  view.itemFlashImage = AddSprite(look, "Flash", SpotPicture(Spot::Glow), 1.35f, kGlowOrder);
  auto& flash = view.itemFlashImage->Owner().Add<ObjectColorFlash>();
  flash.minValue = flash.flashSpeed = 0.4f;
  view.itemIconImage = AddSprite(look, "Icon", "lattice/items/star.svg", 0.78f, kEndOrder);
  return end;
}

// The solved board hops.
void AddBoard(Object& controller) {
  // The roots for cells, end points and lines hang from this one object, so a single tween moves
  // the whole board together.
  Object& board = controller.AddChild("ItemUI");
  auto& hop = AddTween<Orvik_PositionTween>(board, 0.9f, ease::InOutSine);
  hop.toVector = kForward * 0.5f;
  // The keys scale the half unit: the board is 0.5 forward at 0.27 seconds, 0.125 back at 0.54 and
  // 0.075 forward at 0.72. The last key has to be 0, or the board would come to rest off its
  // place.
  hop.curve.keys = {{0, 0.f}, {0.3f, 1.f}, {0.6f, -0.25f}, {0.8f, 0.15f}, {1, 0.f}};
  board.AddChild("LatticeGUIRoot");
  board.AddChild("ItemGUIRoot");
  Object& lines = board.AddChild("LineRoot");
  lines.Add<GameLineController>();
  lines.AddChild("Line").Add<GlowLine>(0.28f, kWhite, kLineOrder);
}

// Scaled to nothing, the star stays unseen until its tweens play. Started together, they have it
// fully grown at 0.5 seconds and still at 0.6, before it fades between 0.8 and 1.
void AddOverStar(Object& controller) {
  Object& star = AddSprite(controller, "OverStar", "lattice/star.svg", 3.6f, kTopOrder).Owner().Scaled(0);
  auto& turn = AddTween<Orvik_RotateTween>(star, 0.6f, ease::OutCubic);
  // Both ends keep the 90 about x, so the star stays flat on the board while it turns through 216
  // degrees.
  turn.fromVector = {90, 0, 216};
  turn.toVector = {90, 0, 0};
  AddTween<Orvik_ScaleTween>(star, 0.5f, ease::OutBack).fromVector = {};
  AddTween<Orvik_AlphaTween>(star, 1, ease::OutQuad).curve.keys = {{0, 0.f}, {0.2f, 1.f}, {0.8f, 1.f}, {1, 0.f}};
}

void AddBackdrop(Object& scene) {
  Camera& camera = kit::AddFlatCamera(scene, kSky);
  auto& fitter = camera.Owner().Add<Game_Camera>();
  fitter.mainCamera = camera;
  fitter.is3D = false;
  Object& scenery = kit::AddSceneryCanvas(scene, camera);
  AddDriftingCloud(scenery, {-250, 380}, 300, 0.1f);
  AddDriftingCloud(scenery, {270, -390}, 340, 0.14f);
  kit::AddHills(scenery, -470, Hex(0x9fe3ea, 0.16f), 1);
  kit::AddHills(scenery, -540, Hex(0xd4f6f5, 0.2f), 3);
  kit::AddMotes(scenery, WithAlpha(kWhite, 0.2f));
}

// BuildGame binds the canvas, so the event supplies just the status. GameOver stands for the
// solved board here, and any other status passes without effect.
void CheerTheWin(Ref<Object> canvas, GameController::GameStatus status) {
  if (status != GameController::GameStatus::GameOver) return;
  AudionManger::inter().Play(SolvedSound());
  kit::Flash(WithAlpha(kWhite, 0.22f));
  kit::Burst(kit::Confetti(100), *canvas, {0, 100, 0});
}

}  // namespace

void BuildGame(Object& scene) {
  AddBackdrop(scene);
  auto& controller = scene.AddChild("GameController").Add<GameController>();
  controller.gameLevel = GameLevelManger::Shipped()->LevelFrom(0, 0);
  controller.latticeGUI = Template(MakeCell(scene));
  controller.gameItemGUI = Template(MakeEndPoint(scene));
  controller.gameAudioSetting.linkAudio = LinkNotes();
  controller.onGameStatusChange.Add(std::bind_front(CheerTheWin, Ref<Object>(AddCanvas(scene, "Effects"))));
  AddBoard(controller.Owner());
  AddOverStar(controller.Owner());
  // A level chosen beforehand goes before the shipped default set above. IDs count from 0 and
  // titles from 1, so levelID 4 reads as level 5; with no level at all the number is 0.
  SharedLevel level = *GameController::assetGameLevel ? *GameController::assetGameLevel : controller.gameLevel;
  AddGamePanels(scene, level ? level->levelID + 1 : 0);
  AddCommonParts(scene);
}

}  // namespace tapyard::lattice
