/*
 * Lists the game's scenes, registers its characters and themes as bundles, and builds the title
 * scene along with pieces that other screens share. AddStage returns a sky and a ground without
 * meshes and an empty podium, and the caller fills them, as AddTitleCast does with the default
 * theme and character. Clicky and AddBalances are the common ways to make a button click and to
 * show the two currencies.
 */
#include "games/runner/scenes/scenes.h"

#include "games/runner/music.h"
#include "games/runner/scenes/models.h"
#include "games/runner/scenes/sounds.h"
#include "games/runner/screens/shop.h"
#include "games/runner/screens/title.h"
#include "games/runner/support.h"
#include "hub/in_game.h"
#include "kit/motion.h"
#include "kit/theme.h"
#include "platform/services/bundles.h"

namespace tapyard::runner {
namespace {

void AddConsentPopup(Object& canvas) {
  kit::Panel panel = kit::AddPanel(canvas, "Consent", "Before you run", 620);
  // Both components sit on the root of the panel and so live as long as the popup does.
  auto& consent = panel.root.Add<ConsentDisplayer>();
  kit::AddParagraph(panel.card,
                    "Hoplita keeps your progress and your name on this device, and offers adverts that you may "
                    "watch for rewards.",
                    100, 4);
  auto& link = panel.root.Add<OpenURL>();
  link.websiteAddress = config::Text("runner.privacyPage");
  Clicky(AddButton(panel.card, "Privacy", "Privacy", panel.leftButton, kit::kHalfButton, kMist))
      .Calls(link, &OpenURL::OpenURLOnClick);
  Clicky(AddButton(panel.card, "Refuse", "Quit", panel.rightButton, kit::kHalfButton, kMist))
      .Calls(consent, &ConsentDisplayer::Refuse);
  Clicky(AddButton(panel.card, "Accept", "Accept", panel.mainButton, kit::kWideButton))
      .Calls(consent, &ConsentDisplayer::Accepted);
  // The popup is switched on last, once its components and buttons are in place.
  panel.root.SetActive(true);
}

void AddTitleCast(Object& scene) {
  Stage stage = AddStage(scene);
  ThemeData theme = MakeBackdrop(kDefaultTheme);
  stage.sky.mesh = theme.skyMesh;
  stage.ground.mesh = theme.UIGroundMesh;
  // This has to follow AddStage, which assigns the whole Atmosphere and would wipe out a fog
  // colour set earlier.
  Atmosphere::Get().fogColor = theme.fogColor;
  Copy(MakeCharacter(kDefaultCharacter), stage.podium).Turned(0, 168, 0);
  for (Vec3 place : {Vec3(-1.25f, 0.5f, 1.6f), Vec3(1.3f, 0.9f, 2.2f), Vec3(1.1f, -0.3f, 0.9f)})
    Copy(MakeFishbone(), stage.podium).At(place).Scaled(0.8f);
  // The menu camera draws only this layer. The call comes after the copies are made, because
  // objects added later would not be reached and would stay invisible.
  Helpers::SetRendererLayerRecursive(stage.podium, k_UILayer);
}

}  // namespace

SceneList Scenes() {
  return {{"HplStart", 22, BuildTitle}, {"main", 23, BuildMain}, {ShopUI::kScene, 24, BuildShop}};
}

// A character is built only when its bundle is asked for, while PrepareTheme runs at once for each
// theme. The lambdas copy the name, since they outlive the loop. The title and the shop both call
// this, as either may be the first scene opened.
void RegisterBundles() {
  for (const std::string& name : CharacterNames())
    bundles::Register("characters/" + name, [name] { return MakeCharacter(name); });
  for (const std::string& name : ThemeNames())
    bundles::Register(
        "themes/" + name, [name] { return MakeTheme(name); }, PrepareTheme(name));
}

// Calls adds an action and keeps those already there, so callers can chain their own after the
// click. The sound is looked up at each press, not when the button is built.
Button& Clicky(Button& button) {
  return button.Calls([] { MenuSounds::Play(ClickSound()); });
}

Balances AddBalances(Object& parent, Vec2 coinsAt, Vec2 premiumAt) {
  Balances balances{kit::AddCounter(parent, "Coins", "runner/fishbone.svg", coinsAt),
                    kit::AddCounter(parent, "Premium", "runner/gem.svg", premiumAt)};
  for (const Ref<Text>& counter : {balances.coinCounter, balances.premiumCounter})
    counter->Owner().Parent()->Get<Image>().color = WithAlpha(kInk, 0.7f);
  return balances;
}

// Replaces the global Atmosphere, so anything set there before is lost, and colours of the theme
// must be applied afterwards.
Stage AddStage(Object& scene) {
  constexpr Vec3 kEye{0, 2, -5.4f};
  Atmosphere::Get() = {.toLight = {-0.35f, 0.72f, -0.6f},
                       .light = Hex(0x605c54),
                       .skyLight = Hex(0xbcc0c8),
                       .groundLight = Hex(0xb0a8bc),
                       .fog = true,
                       .fogStart = 26,
                       .fogEnd = 68};
  scene.AddChild("WorldCurver").Add<WorldCurver>().curveStrength = 0.0016f;
  Object& stage = scene.AddChild("Stage").OnLayer(k_UILayer);
  // The sky stands at the camera's position, so the distances in its mesh are distances from the
  // eye.
  Object& sky = stage.AddChild("Sky").At(kEye);
  Camera& camera = sky.AddChild("MenuCamera").Turned(14.5f, 0, 0).Add<Camera>();
  camera.layers = LayerBit(k_UILayer);
  camera.fieldOfView = 52;
  // The far plane must lie behind the sky. With the camera tilted by 14.5 degrees, the lowest edge
  // of a SkyMesh, 40 down and 72 ahead, is about 79.7 deep.
  camera.farClip = 85;
  camera.depth = 1;
  return {sky.Add<MeshRenderer>(SharedMesh(), SkyMaterial()),
          stage.AddChild("Ground").Add<MeshRenderer>(SharedMesh(), MatteMaterial()),
          stage.AddChild("Podium").At(0, 0.18f)};
}

// The sound system is set up here and not in BuildShop. Bundles are registered before anything
// else in the scene is built.
void BuildTitle(Object& scene) {
  RegisterBundles();
  AddSoundSystem(scene);
  AddTitleCast(scene);
  Object& canvas = AddCanvas(scene, "Canvas");
  kit::AddTitle(canvas, "Title", "Hoplita", 420).Owner().Add<Animation>(kit::Pulse(1.04f, 2));
  kit::AddHint(canvas, "Swipe to dodge, jump and slide", -310);
  Clicky(AddButton(canvas, "Start", "Start", {0, -450}, {400, 124}))
      .Calls(canvas.Add<StartButton>(), &StartButton::StartGame);
  AddConsentPopup(AddCanvas(scene, "Panels", kit::kPanelOrder));
  hub::AddExitPanel(scene);
}

}  // namespace tapyard::runner
