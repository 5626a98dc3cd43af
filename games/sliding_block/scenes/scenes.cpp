/*
 * Lists the game's scenes and builds what they share: the stage of camera, scenery, sounds and
 * texts, the fade mask, and the crates, exits and board builder. The first scene that calls
 * AddStage makes the stage, and later calls leave it alone while its localisation exists. AddStage
 * has to run before AddKeyedHint, which reads its text at once. Crates and exits are handed to the
 * board builder as templates.
 */
#include "games/sliding_block/scenes/scenes.h"

#include "games/sliding_block/audio_root.h"
#include "games/sliding_block/localisation.h"
#include "hub/in_game.h"
#include "kit/backdrop.h"
#include "kit/sounds.h"

namespace tapyard::sliding_block {
namespace {

constexpr kit::Sky kSky{Hex(0xe2566e), Hex(0xffb866)};

Sound Theme() {
  // Sixteen chords go with sixteen bars of melody, each eight steps long, so a chord added or
  // taken out needs a bar to match.
  return kit::Music(
      {.name = "sliding_block/bgmusic",
       .beatsPerMinute = 96,
       .chords = "F Dm Bb C F Am Bb C Dm Am Bb F Gm Bb C C",
       .melody = "A4 . C5 . F5 - E5 C5 | D5 - . A4 F4 - A4 . | Bb4 . D5 . F5 - D5 Bb4 | C5 - - G4 E4 - . . |"
                 " A4 . C5 . F5 - G5 A5 | E5 - . C5 A4 - C5 . | D5 . F5 D5 Bb4 - D5 . | C5 - E5 - G5 - . . |"
                 " F5 - E5 D5 . A4 D5 . | E5 - D5 C5 . A4 C5 . | D5 - C5 Bb4 . F4 Bb4 D5 | C5 - - A4 F4 - . . |"
                 " G4 . Bb4 . D5 - G5 . | F5 - D5 . Bb4 - D5 F5 | E5 - G5 E5 C5 - D5 . | E5 - C5 - G4 - . .",
       .groove = kit::Groove::Calm});
}

Sound Knock(const std::string& name, float pitch, float volume) {
  // A tone that falls to 0.6 of its pitch, from 380 to 228 for the grab, with a shorter burst of
  // noise at half the volume for the hit.
  return Synthesise(name,
                    {{.from = pitch, .to = pitch * 0.6f, .length = 0.09f, .volume = volume, .attack = 0.002f},
                     {.wave = Wave::Noise, .from = pitch * 7, .to = 400, .length = 0.04f, .volume = volume / 2}});
}

std::map<std::string, Sound> Clips() {
  return {
      {"sound/bgmusic", Theme()},
      {"sound/click", ClickSound()},
      {"sound/win", kit::WinSound()},
      {"sound/grab", Knock("sliding_block/grab", 380, 0.22f)},
      {"sound/snap", Knock("sliding_block/snap", 230, 0.55f)},
      {"sound/exit",
       Synthesise("sliding_block/exit",
                  Arpeggio("F4 A4 C5 F5 A5 C6", 0.11f, {.wave = Wave::Bell, .length = 0.5f, .volume = 0.2f}))},
      {"sound/hint", Synthesise("sliding_block/hint",
                                {{.wave = Wave::Noise, .from = 3200, .to = 300, .length = 0.25f, .volume = 0.4f},
                                 {.from = 300, .to = 1100, .length = 0.16f, .volume = 0.3f}})}};
}

Qal_musicScript& AddAudioRoot(Object& scene) {
  auto& root = scene.AddChild("music").Add<Qal_musicScript>();
  root.clips = Clips();
  return root;
}

// It shows for one frame, in the black from which the main menu fades in.
void BuildEntry(Object& scene) {
  kit::AddFlatCamera(scene, {kBlack, kBlack}).Owner().Add<Qal_StartSplash>();
  // This scene does not call AddStage, so it brings the sounds itself.
  AddAudioRoot(scene).opensMainMenu = true;
}

void AddHarbour(Object& scene) {
  Camera& camera = kit::AddFlatCamera(scene, kSky);
  camera.Owner().name = "gameCam";
  Object& scenery = kit::AddSceneryCanvas(scene, camera);
  AddPicture(scenery, "Harbour", "sliding_block/harbour.svg", {0, -431}, {724, 422});
  kit::AddMotes(scenery, WithAlpha(kWhite, 0.2f)).Owner().name = "particle";
}

Sprite& AddCornerSprite(Object& object, const std::string& name, int order) {
  Sprite& sprite = object.Add<Sprite>(fmt::format("sliding_block/cratejam/sprite/{}.svg", name), order);
  sprite.pivot = Vec2(0);
  return sprite;
}

Object& MakeExit(Object& parent) {
  Object& exit = parent.AddChild("exitarea");
  // This replaces the corner pivot, and moves the picture left by 4% of its width and down by a
  // seventh of its height from where the object stands.
  AddCornerSprite(exit, "exitarea", kExitOrder).pivot = {0.04f, 1.f / 7};
  Object& arrows = exit.AddChild("Arrows").At(0, 0, -0.01f);
  AddCornerSprite(arrows, "arrows", kExitOrder).color.a = 0.69f;
  arrows.Add<Qal_flashRed>();
  return exit;
}

}  // namespace

SceneList Scenes() {
  return {{"Qal_Start", 6, BuildEntry},
          {"Qal_MainMenu", 7, BuildMainMenu},
          {"Qal_LevelMenu", 8, BuildLevelMenu},
          {"Qal_Game", 9, BuildGame},
          {"Qal_LevelEditor", -1, BuildEditor}};
}

void AddStage(Object& scene) {
  // The localisation stands for the whole stage: if it exists, the camera, harbour and exit panel
  // are taken to be there too.
  if (Qal_Localization::IsInstance()) return;
  // Tested apart from the rest, since BuildEntry brings the sounds alone.
  if (!*Qal_musicScript::loaded) AddAudioRoot(scene);
  scene.AddChild("Localization").Add<Qal_Localization>().languages = {
      {"english", ReadAsset("sliding_block/languages/english.txt")}};
  scene.AddChild("Const").Add<Qal_Const>();
  AddHarbour(scene);
  hub::AddExitPanel(scene);
}

Object& AddSlidingPanel(Object& scene, const std::string& canvasName, const std::string& name) {
  Object& panel = AddWidget(AddCanvas(scene, canvasName, kit::kPlayOrder, Canvas::Mode::BeforeCamera), name);
  panel.Add<Mask>();
  return panel;
}

Image& AddFadeMask(Object& scene) {
  // Four pixels larger than the screen, so that no edge shows, and one order above the panels to
  // cover them too.
  Image& mask = AddBox(AddCanvas(scene, "FadeCanvas", kit::kPanelOrder + 1), "mask", {}, kScreenSize + 4.f, kBlack);
  // Screen::fadeIn does nothing while the mask is active, so it has to start off.
  mask.Owner().Off();
  return mask;
}

Object& Keyed(Object& widget, const std::string& key) {
  // The widget, or something below it, must have a text.
  widget.FirstBelow<Text>(true)->Owner().Add<Qal_TextLocalizer>(key);
  return widget;
}

// The pill is cut to its text when it is made.
Object& AddKeyedHint(Object& parent, const std::string& key, float y) {
  return Keyed(kit::AddHint(parent, Qal_Localization::Get(key), y), key);
}

Object& MakeCrate(Object& parent, int kind) {
  Object& crate = parent.AddChild(fmt::format("blocks{}", kind));
  AddCornerSprite(crate, crate.name, kBlockOrder);
  Vec2 shape(ShapeOf(kind));
  // The sprite grows from its corner, so the collider is centred at half the shape: at (1, 0.5)
  // for a crate of 2 by 1.
  crate.Add<RectCollider>(shape).CentredAt({shape / 2.f, 0});
  return crate;
}

void AddBoardBuilder(Object& parent, float y) {
  Object& centre = parent.AddChild("Board").At(0, y / 100);
  centre.AddChild("gridContainerori");
  auto& builder = centre.AddChild("cratejam").Add<Qal_cratejam>();
  // The templates are filled in order of kind, and kinds count from 1, so the first template is
  // kind 1.
  for (int kind = 1; Template & block : builder.blockTemplates) {
    block = Template(MakeCrate(centre, kind++));
    // Added to the template and not in MakeCrate, so the crates of the editor's palette do not
    // fade in.
    block->Add<Animation>(Clip{"Appear", {{"", Property::Alpha, {{0, 0.f}, {0.25f, 1.f}}}}});
  }
  builder.exitTemplate = Template(MakeExit(centre));
}

}  // namespace tapyard::sliding_block
