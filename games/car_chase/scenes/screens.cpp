// The start screen, the shop's panel, the play screen, the pause and the end.
#include "games/car_chase/audio_control.h"
#include "games/car_chase/scenes/scenes.h"
#include "games/car_chase/utilities.h"
#include "kit/effects.h"
#include "kit/motion.h"
#include "kit/sounds.h"
#include "kit/stage_screens.h"
#include "kit/theme.h"

namespace tapyard::car_chase {
namespace {

constexpr Color kPlate = Hex(0x15143a, 0.93f);

// Keeps its camera on while the play screen is.
class ShownWithCanvas : public Component {
 public:
  explicit ShownWithCanvas(Object& canvas) : canvas_(canvas) {}

 private:
  // A canvas that is gone counts as hidden, so the camera goes off with it. The camera is written
  // only when its state differs from the canvas's.
  void OnLateFrame() override {
    bool shown = canvas_ && canvas_->IsOn();
    if (auto& camera = Owner().Get<Camera>(); camera.IsEnabled() != shown) camera.SetEnabled(shown);
  }

  Ref<Object> canvas_;
};

Button& Clicking(Button& button) { return button.Sounding(ClickSound()); }

// "MUSIC:ON" and "SOUND:ON", side by side.
void AddAudioSwitches(Object& parent, float y) {
  // The first tuple gives the list its type, so the braced second one must match it in number and
  // kind of values.
  for (auto [name, caption, x] :
       {std::tuple("MusicSwitch", "MUSIC:ON", -130.f), {"SoundSwitch", "SOUND:ON", 130.f}}) {
    Button& button = Clicking(AddButton(parent, name, caption, {x, y}, kit::kHalfButton, kMist));
    // On the face, which carries the image and the caption "Text".
    auto& control = button.face->Add<RvkAudioControl>();
    // The name is a plain character pointer, so it is made a string to compare the letters;
    // comparing the pointers would compare addresses.
    button.Calls(control, std::string(name) == "MusicSwitch" ? &RvkAudioControl::ToggleMusic
                                                             : &RvkAudioControl::ToggleSound);
  }
}

// The words passed to AddHint are only the first text; TextByPlatform, put on the same label,
// holds one wording for mobile and one for computers.
Object& AddHintFor(Object& parent, float y) {
  Object& hint = kit::AddHint(parent, "Slide the wheel to steer", y);
  auto& words = hint.Child("Text").Add<kit::TextByPlatform>();
  words.mobileText = "Slide the wheel to steer";
  words.computerText = "Steer with the arrow keys";
  return hint;
}

void AddStartScreen(Object& scene, RvkShop& shop) {
  Object& canvas = AddCanvas(scene, "StartCanvas", kit::kPanelOrder);
  AddBox(canvas, "Shade", {}, kScreenSize, WithAlpha(kInk, 0.35f));
  kit::AddTitle(canvas, "Title", "Roadmuk", 420);
  AddLabel(canvas, "Tagline", "Outrun the chase!", {0, 318}, {.size = 40, .color = kGold, .shadow = true});
  Object& emblem = AddPicture(canvas, "Emblem", "car_chase/emblem.svg", {0, 40}, {560, 420}).Owner();
  // The bob takes the same {0, 40} that the picture was placed at, so moving the emblem means
  // changing both.
  emblem.Add<Animation>(kit::Bob({0, 40, 0}, kUp * 10.f, 2.4f));
  Button& play = Clicking(AddButton(canvas, "Play", "Play", {0, -240}, kit::kWideButton));
  // The press swaps the start canvas for the shop's object. Both are held as Refs and tested at
  // the press, so either may be gone by then.
  play.Calls([start = Ref<Object>(canvas), menu = Ref<Object>(shop.Owner())] {
    if (start) start->SetActive(false);
    if (menu) menu->SetActive(true);
  });
  play.Owner().Add<RvkSelectButton>().selectedButton = play.Owner();
  AddAudioSwitches(canvas, -380);
  AddHintFor(canvas, -500);
}

// A caption, and a bar with its number, "Full" and "Text" below the object of that name.
void AddStat(Object& stats, const char* name, const char* caption, float y, Color color) {
  AddLabel(stats, std::string(name) + "Caption", caption, {-170, y},
           {.size = 28, .color = kMist, .width = 170, .align = Align::Left});
  Image& full = kit::AddBar(stats, name, {40, y}, {220, 30}, color);
  full.fill = Image::Fill::FromLeft;
  // The parent of the filling is the object called name, so "Text" lands beside "Full".
  // RvkShop::ShowStats looks for both by path, such as "Base/Stats/Speed/Full", and skips whatever
  // it doesn't find.
  AddLabel(*full.Owner().Parent(), "Text", "0", {165, 0}, {.size = 28, .width = 90, .align = Align::Left});
}

// A wide pad: the finger's place along it is the steering, and the wheel in its middle turns to show it.
Slider& AddSteeringWheel(Object& canvas) {
  Object& pad = AddWidget(canvas, "SteeringWheel", {0, -400}, {640, 170});
  auto& wheel = pad.Add<Slider>();
  // Letting the value go down to -1 gives the slider a negative side, so that one number can carry
  // both directions of steering.
  wheel.least = -1;
  AddBox(pad, "Pad", {}, {640, 150}, WithAlpha(kInk, 0.3f), 75);
  for (auto [name, icon, x] :
       {std::tuple("Left", kit::icon::kChevronLeft, -250.f), {"Right", kit::icon::kChevronRight, 250.f}})
    AddLabel(pad, name, icon, {x, 0}, {.size = 84, .color = WithAlpha(kWhite, 0.55f), .width = 100});
  AddPicture(pad, "Wheel", "car_chase/wheel.svg", {}, {200, 200});
  return wheel;
}

void AddPausePanel(Object& scene, RvkGameController& game) {
  kit::Panel panel = kit::AddPanel(AddCanvas(scene, "PauseCanvas", kit::kPauseOrder), "PausePanel", "Paused", 560);
  Clicking(AddButton(panel.card, "Resume", "Resume", panel.mainButton, kit::kWideButton))
      .Calls(game, &RvkGameController::Unpause);
  Clicking(AddButton(panel.card, "PauseRestart", "Restart", panel.leftButton, kit::kHalfButton, kMist))
      .Calls(game, &RvkGameController::Restart);
  Clicking(AddButton(panel.card, "PauseMenu", "Garage", panel.rightButton, kit::kHalfButton, kMist))
      .Calls(game, &RvkGameController::MainMenu);
  AddAudioSwitches(panel.card, 70);
  // The controller gets the panel's root, not the canvas around it, so the canvas itself stays as
  // it was made.
  game.pauseCanvas = panel.root;
}

// Builds the end panel along with the loader that restarts the level. The canvas starts off and is
// handed to the controller, as is the "New best!" ribbon, so both stay hidden until something
// turns them on.
void AddGameOverPanel(Object& scene, RvkGameController& game) {
  auto& loader = scene.AddChild("Loader").Add<RvkLoadLevel>();
  loader.loadDelay = 0.3f;
  loader.levelName = kGameScene;
  loader.transitionEffect = Template(kit::AddCurtain(scene));
  Object& canvas = *(game.gameOverCanvas = AddCanvas(scene, "GameOverCanvas", kit::kPanelOrder).Off());
  kit::Panel panel = kit::AddPanel(canvas, "Base", "Busted!", 660);
  // The root is on inside a canvas that is off, so turning on the canvas alone is enough to show
  // the panel.
  panel.root.SetActive(true);
  panel.root.Add<RvkAnimateUI>("Entrance");
  Object& medal = AddBox(panel.card, "Medal", {0, 150}, {110, 110}, kGold, 55).Owner();
  AddLabel(medal, "Icon", kit::icon::kTrophy, {}, {.size = 74, .color = kPaper});
  Object& ribbon = AddBox(panel.card, "NewBest", {160, 160}, {190, 56}, kDanger, 28).Owner().Turned(0, 0, 10).Off();
  AddLabel(ribbon, "Text", "New best!", {}, {.size = 30});
  ribbon.Add<Animation>(kit::Pulse(1.1f, 0.8f));
  game.newBestMark = ribbon;
  // The score, high score and money labels start empty and hang from the panel's root, while the
  // medal, ribbon and button hang from its card. Code that finds them by path depends on this.
  AddLabel(panel.root, "TextScore", "", {0, 50}, {.size = 68, .color = kInk, .width = 520});
  AddLabel(panel.root, "TextHighScore", "", {0, -14}, {.size = 34, .color = kCalm, .width = 520});
  Object& money = AddBox(panel.root, "Wallet", {0, -84}, {330, 60}, WithAlpha(kGold, 0.25f), 30).Owner();
  AddPicture(money, "Coin", "kit/coin.svg", {-130, 0}, {44, 44});
  AddLabel(panel.root, "TextMoney", "", {14, -84}, {.size = 32, .color = Shade(kGold, -0.55f), .width = 250});
  // This restart goes through the loader, with its delay of 0.3 and its curtain, whereas the pause
  // panel's restart calls the controller.
  Clicking(AddButton(panel.card, "Restart", "Play again", panel.mainButton, kit::kWideButton))
      .Calls(loader, &kit::LevelLoader::RestartLevel);
}

Object& MakeReadyGo(Object& scene) {
  Object& canvas = AddCanvas(scene, "ReadyGo");
  // Below the car, which the camera keeps in the upper half.
  AddLabel(canvas, "Ready", "READY", {0, 10}, {.size = 96}).outline = kInk;
  AddLabel(canvas, "Go", "GO!", {0, 10}, {.size = 124, .color = kGold}).outline = kInk;
  // READY grows until 0.2 seconds, holds until 0.75 and is gone at 0.85, just as GO! begins to
  // grow. GO! is gone at 1.65, and the canvas is removed at 1.7, so a shorter removal time would
  // cut the clip.
  canvas.Add<Animation>(
      Clip{"ReadyGo",
           {{"Ready", Property::Scale, {{0, 0.f}, {0.2f, 1.f}, {0.75f, 1.f}, {0.85f, 0.f}}, ease::OutCubic},
            {"Go", Property::Scale, {{0.85f, 0.f}, {1.f, 1.f}, {1.45f, 1.f}, {1.65f, 0.f}}, ease::OutCubic}}});
  auto& sound = canvas.Add<RvkPlaySound>();
  sound.sound = ReadySound();
  // A range from 1 to 1 leaves no room for a varied pitch, so the two notes keep their tuning.
  sound.pitchRange = {1, 1};
  canvas.Add<RvkRemoveAfterTime>(1.7f);
  return canvas;
}

}  // namespace

// Builds the garage and its unlock effect, then fills the shop with a car template for each player
// design. Shop and controller get a reference to each other here, and AddStartScreen later takes
// the shop from game.shopMenu.
RvkShop& AddShop(Object& scene, RvkGameController& game, const CarEffects& effects) {
  Object& canvas = AddCanvas(scene, "ShopCanvas", kit::kPanelOrder);
  Object& root = AddWidget(canvas, "Shop");
  auto& shop = root.Add<RvkShop>();
  game.shopMenu = shop;
  shop.gameController = game;
  AddLabel(root, "Heading", "Garage", kit::kTopCentre, {.size = 54, .width = 300, .shadow = true});
  shop.moneyText = kit::AddCounter(root, "Money");
  shop.moneyText->Owner().Get<Rect>().size.x = 150;
  shop.buttonPrevItem = Clicking(kit::AddIconButton(root, "PrevItem", kit::icon::kChevronLeft, {-290, 200}));
  shop.buttonNextItem = Clicking(kit::AddIconButton(root, "NextItem", kit::icon::kChevronRight, {290, 200}));

  Object& base = AddWidget(root, "Base");
  Object& plate = AddBox(base, "Plate", {0, -210}, {560, 250}, kPlate, 36).Owner();
  AddWidget(plate, "Rim", {}, {560, 250}).Add<Image>(WithAlpha(kWhite, 0.16f), 36).frame = 3;
  // The stats hang from "Base", not from the plate drawn behind them, because RvkShop::ShowStats
  // looks under "Base/Stats". Renaming either object or a stat leaves its bar unfilled.
  Object& stats = AddWidget(base, "Stats", {0, -210}, {520, 240});
  AddStat(stats, "Speed", "SPEED", 84, kGold);
  AddStat(stats, "RotateSpeed", "HANDLING", 28, kCalm);
  AddStat(stats, "Health", "ARMOUR", -28, kGo);
  AddStat(stats, "Damage", "RAM", -84, kDanger);

  Button& select = Clicking(AddButton(root, "SelectItem", "GO!", {0, -420}, kit::kWideButton));
  shop.buttonSelectItem = select;
  // The shop writes into the select button's own caption: "GO!" for an unlocked car, or the price
  // for a locked one.
  shop.priceText = select.Owner().Child("Face/Text").Get<Text>();
  select.Owner().Add<RvkSelectButton>().selectedButton = select.Owner();
  // The confetti is made at 1.6 * 0.6 = 0.96 of its plain size, since the garage is not seen from
  // the field's height.
  Emission confetti = kit::Confetti(kEffectScale * 0.6f);
  shop.unlockEffect = MakeBurst(scene, "UnlockEffect", confetti, kit::UnlockSound());
  // It bursts in the showroom, which only the garage's camera sees.
  shop.unlockEffect->OnLayer(kShowLayer);
  // A price of 0 gives lockState 1, so a free car is unlocked from the start; one priced at 300
  // would get 0 until bought. The shop saves the chosen car as an index into this order, so
  // reordering the designs changes which car a saved index means.
  for (const CarDesign& design : PlayerCars())
    shop.items.push_back({MakeCar(scene, design, false, effects), design.price == 0 ? 1 : 0, design.price});
  return shop;
}

// Runs after AddShop, since it dereferences game.shopMenu, and after the minimap is set. It builds
// the start screen first, then the play screen, and leaves the controller holding the parts that
// change during play.
void AddScreens(Object& scene, RvkGameController& game) {
  AddStartScreen(scene, *game.shopMenu);
  Object& canvas = *(game.gameCanvas = AddCanvas(scene, "GameCanvas"));
  Clicking(kit::AddRoundButton(canvas, "ButtonPause", kit::icon::kPause, kit::kTopRight))
      .Calls(game, &RvkGameController::Pause, true);
  game.scoreText = AddLabel(canvas, "Score", "0", kit::kTopCentre + Vec2(0, -6), {.size = 88, .width = 360});
  game.scoreText->outline = kInk;
  // The bump begins and ends at scale 1, so the score is back at its size after each run. It waits
  // to be played instead of running when the canvas comes on.
  game.scoreText->Owner()
      .Add<Animation>(Clip{"Bump", {{"", Property::Scale, {{0, 1.f}, {0.06f, 1.12f}, {0.2f, 1.f}}}}})
      .playOnEnable = false;
  AddLabel(canvas, "Heart", kit::icon::kHeart, {-150, 462}, {.size = 46, .color = kDanger});
  Image& health = kit::AddBar(canvas, "Health", {10, 462}, {250, 34}, kGo);
  health.fill = Image::Fill::FromLeft;
  // AddBar returns the filling, so its parent is the whole bar. The number and the "Hurt" clip go
  // on that parent, and the jolt therefore scales bar and number together.
  Object& bar = *health.Owner().Parent();
  AddLabel(bar, "Text", "10", {0, 0}, {.size = 26, .width = 100}).outline = kInk;
  bar.Add<Animation>(Clip{"Hurt", {{"", Property::Scale, {{0, 1.f}, {0.08f, 1.15f}, {0.3f, 1.f}}}}}).playOnEnable =
      false;
  game.healthCanvas = bar;

  Image& frame = AddBox(canvas, "MapFrame", {252, 360}, {184, 184}, WithAlpha(kWhite, 0.7f), 14);
  frame.frame = 5;
  // ShownWithCanvas looks for a Camera on its own object, so it has to sit on "MapCamera" itself.
  // Without it the map's picture would not follow the play screen on and off.
  game.miniMap->Child("MapCamera").Add<ShownWithCanvas>(canvas);

  game.steeringWheel = AddSteeringWheel(canvas);
  Object& hint = AddHintFor(canvas, -220);
  hint.Add<Group>();
  hint.Add<RvkRemoveAfterTime>(5).removeAnimation = kit::FadeAway(0.5f);
  AddPausePanel(scene, game);
  AddGameOverPanel(scene, game);
  // Kept as a template because a running copy removes itself after 1.7 seconds, and a later start
  // needs a fresh one.
  game.readyGoEffect = Template(MakeReadyGo(scene));
}

}  // namespace tapyard::car_chase
