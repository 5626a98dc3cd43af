/*
 * Lists the game's scenes and holds the building blocks they share: the fader, the audio switches,
 * sprites, clouds and the step from a plain button to a game button. The map and play scenes
 * finish with AddCommonParts, while the launch scene has just a camera and its controller.
 * Builders return references to what they made, so callers can go on setting it up.
 */
#include "games/lattice/scenes/scenes.h"

#include "games/lattice/level_map.h"
#include "games/lattice/toolkit/fader.h"
#include "hub/in_game.h"
#include "kit/motion.h"
#include "kit/theme.h"

namespace tapyard::lattice {
namespace {

// The cover takes every tap while any of it shows.
void AddFader(Object& scene) {
  constexpr float kSeconds = 0.35f;
  // One above the exit panel's order, so the fade covers that panel too.
  Object& canvas = AddCanvas(scene, "Fader", kit::kExitOrder + 1);
  // The extra 4 lets the cover overlap the screen by 2 on each side, so no edge shows through.
  Object& cover = AddBox(canvas, "Cover", {}, kScreenSize + 4.f, kSky.top).Owner();
  cover.Add<Group>();
  cover.Add<TapTarget>();
  AddPicture(cover, "Emblem", "lattice/crystal.svg", {}, {200, 200});
  // The cover is inactive at time 0 and active from 0.01 on. At rest it therefore takes no taps,
  // and played backwards the clip ends by switching it off.
  auto& animation = canvas.Add<Animation>(Clip{GUI_LoadingUI::kClipName,
                                               {{"Cover", Property::Active, {{0, 0.f}, {0.01f, 1.f}}},
                                                {"Cover", Property::Alpha, {{0, 0.f}, {kSeconds, 1.f}}},
                                                {"Cover/Emblem", Property::Scale, {{0, 0.f}, {kSeconds, 1.f}}}}});
  animation.playOnEnable = false;
  // Real time lets the fade run even while game time stands still.
  animation.inRealTime = true;
  canvas.Add<GUI_LoadingUI>();
}

GUI_Button& AddSwitch(Object& card, std::string name, Vec2 at) {
  GUI_Button& button = AsGameButton(AddButton(card, name, name, at, kit::kHalfButton, kMist));
  button.face->Child("Text").At(30, 0);
  // The picture is empty until StartSwitches chooses one. Making the icon the target graphic also
  // means that greying affects it and not the button's face.
  button.targetGraphic = AddPicture(*button.face, "Icon", {}, {-66, 0}, {56, 56});
  return button;
}

void BuildLaunch(Object& scene) {
  kit::AddFlatCamera(scene, {kSky.top, kSky.top});
  scene.AddChild("InitController").Add<InitController>();
}

}  // namespace

SceneList Scenes() { return {{"Levels", 10, BuildMap}, {"Game", 11, BuildGame}, {"ThrendaInit", 12, BuildLaunch}}; }

void AddCommonParts(Object& scene) {
  ListNamedSounds();
  AddFader(scene);
  hub::AddExitPanel(scene);
}

// Face and sink are copied before the plain button is removed, since both buttons live on the same
// object. The caller's reference to the plain button must not be used afterwards.
GUI_Button& AsGameButton(Button& plain) {
  auto& button = plain.Owner().Add<GUI_Button>();
  button.face = plain.face;
  button.sink = plain.sink;
  button.targetGraphic = plain.face->Get<Image>();
  plain.Owner().Add<GUI_ButtonPlaySound>().audioClip = ClickSound();
  Remove(plain);
  return button;
}

// Fills in references and pictures only; the buttons do nothing until the panel calls
// StartSwitches.
void AddAudioSwitches(Object& card, AudioSwitches& switches, float y) {
  switches = {.musicButton = AddSwitch(card, "Music", {-130, y}),
              .soundButton = AddSwitch(card, "Sound", {130, y}),
              .musicOffIcon = "lattice/music_off.svg",
              .musicOnIcon = "lattice/music_on.svg",
              .soundOffIcon = "lattice/sound_off.svg",
              .soundOnIcon = "lattice/sound_on.svg"};
}

Sprite& AddSprite(Object& parent, std::string name, Picture picture, float width, int order, Vec2 at) {
  Sprite& sprite = parent.AddChild(std::move(name)).At({at, 0}).Add<Sprite>(picture, order);
  // Scales both sides alike: a picture of 200 by 100 at width 1.8 becomes 1.8 by 0.9.
  sprite.size = picture.Size() * width / picture.Size().x;
  return sprite;
}

void AddDriftingCloud(Object& canvas, Vec2 at, float width, float alpha) {
  Image& cloud = AddPicture(canvas, "Cloud", "lattice/cloud.svg", at, {width, width / 2});
  cloud.color.a = alpha;
  // Clouds right of the middle swing by +34 and the others by -34, and wider clouds get a longer
  // period: 300 / 18 is about 16.7.
  cloud.Owner().Add<Animation>(kit::Bob({at, 0}, kRight * (at.x > 0 ? 34.f : -34.f), width / 18));
}

}  // namespace tapyard::lattice
