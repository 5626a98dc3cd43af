/*
 * Runs one round of the chase, from the car chosen in the shop to the banked score. OnCreate
 * points playerObject at the chosen shop car and StartGame swaps it for a copy; from then on
 * OnFrame steers that copy and OnLateFrame brings the camera, minimap and ground after it. Named
 * messages reach the controller through a table of receivers. gameStarted and isGameOver decide
 * what a frame does, and banked_ lets both GameOver and OnDestroy ask for banking while the money
 * is added once.
 */
#include "games/car_chase/game_controller.h"

#include "games/car_chase/car.h"
#include "games/car_chase/shop.h"
#include "games/car_chase/spawners.h"
#include "kit/scene_utilities.h"
#include "kit/wallet.h"

namespace tapyard::car_chase {

float Pursuvan::NumberOf(const Message& message) {
  const float* number = std::get_if<float>(&message.value);
  return number ? *number : 0;
}

RvkGameController::RvkGameController() : StageController("RvkTopMenuScore", "Sound", true) {
  mainMenuLevelName = "RvkGame";
}

namespace {

// Every method of the controller that a message may name: each takes nothing or one number, which comes as a real.
using Receiver = void (*)(RvkGameController&, float);
// Names match exactly. Whole-number receivers round instead of truncating, so 99.6 changes the
// score by 100.
constexpr std::pair<std::string_view, Receiver> kReceivers[] = {
    {"StartGame", [](RvkGameController& game, float) { game.StartGame(); }},
    {"ChangeScore", [](RvkGameController& game, float value) { game.ChangeScore(int(std::lround(value))); }},
    {"ScorePerSecond", [](RvkGameController& game, float) { game.ScorePerSecond(); }},
    {"SetScoreMultiplier",
     [](RvkGameController& game, float value) { game.SetScoreMultiplier(int(std::lround(value))); }},
    {"ChangeHealth", [](RvkGameController& game, float value) { game.ChangeHealth(value); }},
    {"Pause", [](RvkGameController& game, float value) { game.Pause(value != 0); }},
    {"Unpause", [](RvkGameController& game, float) { game.Unpause(); }},
    {"Restart", [](RvkGameController& game, float) { game.Restart(); }},
    {"MainMenu", [](RvkGameController& game, float) { game.MainMenu(); }},
    {"GameOver",
     [](RvkGameController& game, float value) {
       // Once isGameOver is set, a further GameOver message is accepted but starts no second
       // routine.
       if (!game.isGameOver) game.Start(game.GameOver(value));
     }},
};

}  // namespace

bool RvkGameController::OnMessage(const Message& message) {
  auto receiver = std::find_if(std::begin(kReceivers), std::end(kReceivers),
                               [&](const auto& entry) { return entry.first == message.name; });
  if (receiver == std::end(kReceivers)) return false;
  receiver->second(*this, NumberOf(message));
  return true;
}

// The chosen car is known before anything starts, so that the shop and the run agree on it.
void RvkGameController::OnCreate() {
  SetTimeScale(1);
  StageController::OnCreate();
  // Without shop items there is nothing to index, so playerObject keeps whatever the scene gave
  // it.
  if (!shopMenu || shopMenu->items.empty()) return;
  RvkShop& shop = *shopMenu;
  // The stored index may not fit the present list, so it passes through Wrapped before it is used
  // as a subscript.
  shop.currentItem = shop.Wrapped(prefs::GetInt(shop.currentCarKey, shop.currentItem));
  if (const Template& icon = shop.items[size_t(shop.currentItem)].itemIcon) playerObject = icon->Get<RvkCar>();
}

void RvkGameController::OnStart() {
  // Adds nothing, but writes the starting score into the text.
  ChangeScore(0);
  if (shopMenu) shopMenu->Owner().SetActive(false);
  kit::SetActiveIfSet(gameCanvas, false);
  int best = kit::StoredBest<int>(ActiveScene().name);
  BeginStage(float(best));
  *RvkLogScore = best;
  if (steeringWheel) steeringWheel->Owner().SetActive(false);
}

void RvkGameController::StartGame() {
  // A second call would copy the driving car again and schedule another score timer.
  if (gameStarted) return;
  if (playerObject) {
    // playerObject must move on to the copy, or steering, camera and pickups would keep working
    // with the shop's car.
    Object& car = Copy(playerObject->Owner());
    car.Tagged("Player");
    playerObject = car.Get<RvkCar>();
  }
  if (auto* around = Owner().TryGet<RvkSpawnAroundObject>()) around->isSpawning = true;
  if (auto* onPoints = Owner().TryGet<RvkSpawnOnPoints>()) onPoints->isSpawning = true;
  kit::SetActiveIfSet(gameCanvas, true);
  if (readyGoEffect) Copy(readyGoEffect);
  gameStarted = true;
  // startDelay is still whole here, because OnFrame counts it down only after gameStarted is set.
  if (scorePerSecond >= 1) Schedule(startDelay, Bind(*this, &RvkGameController::ScorePerSecond), 1);
  if (config::IsPhone() && steeringWheel) steeringWheel->Owner().SetActive(true);
}

void RvkGameController::OnFrame() {
  if (!gameStarted) return;
  if (startDelay > 0) {
    startDelay -= FrameTime();
    return;
  }
  if (isGameOver) return AnswerGameOverButtons();
  if (playerObject) Steer(*playerObject);
  AnswerPauseButton();
}

void RvkGameController::Steer(RvkCar& car) {
  if (config::IsPhone()) {
    playerDirection = TouchSteering();
  } else if (!directionalControls) {
    playerDirection = Axis("Horizontal");
  } else {
    Object& body = car.Owner();
    // The target is an offset from the car along the world's axes: a horizontal axis of 1 puts it
    // 5 units along kRight, whichever way the car faces.
    car.targetPosition = body.Position() + kRight * 5.f * Axis("Horizontal") + kForward * 5.f * Axis("Vertical");
  }
  car.Rotate(playerDirection);
  if (wrapAroundGameArea) WrapAround(car.Owner());
}

// The wheel steers while a finger is down; without it each half of the screen turns one way.
float RvkGameController::TouchSteering() {
  bool held = Finger().held;
  if (steeringWheel && steeringWheel->Owner().IsOn()) {
    // Letting go puts the slider back to the middle, so the next touch does not begin with the old
    // turn.
    if (!held) steeringWheel->SetValue(0);
    float direction = held ? steeringWheel->Value() : 0;
    if (Object* wheel = steeringWheel->Owner().FindChild("Wheel"))
      wheel->SetRotation(Euler(0, 0, direction * -100));
    return direction;
  }
  if (!held) return 0;
  return Finger().position.x <= kScreenSize.x / 2 ? -1 : 1;
}

void RvkGameController::WrapAround(Object& car) const {
  // gameArea is the full size around the origin, with y as the depth along z: a width of 10 puts
  // the limits at 5 and -5. The position is read once, so a call shifts at most once per axis.
  Vec3 at = car.Position();
  if (at.x > gameArea.x / 2) car.Translate(kRight * -gameArea.x);
  if (at.x < -gameArea.x / 2) car.Translate(kRight * gameArea.x);
  if (at.z > gameArea.y / 2) car.Translate(kForward * -gameArea.y);
  if (at.z < -gameArea.y / 2) car.Translate(kForward * gameArea.y);
}

void RvkGameController::OnLateFrame() {
  if (playerObject && gameStarted) Follow(playerObject->Owner());
}

// The ground moves with the car, and its texture back, so its pattern stays put in the world.
void RvkGameController::Follow(const Object& car) {
  Vec3 at = car.Position();
  if (cameraHolder) {
    cameraHolder->SetPosition(at);
    float yaw = LerpAngle(cameraHolder->Angles().y, car.Angles().y, FrameTime() * cameraRotate);
    if (cameraRotate > 0) cameraHolder->SetRotation(Euler(0, yaw, 0));
  }
  if (miniMap) miniMap->SetPosition(at);
  if (groundObject) {
    groundObject->SetPosition(at);
    // The offset comes from the absolute position, not from added steps, so a jump by WrapAround
    // leaves no error behind.
    if (auto* renderer = groundObject->TryGet<MeshRenderer>())
      renderer->OwnMaterial().offset = Vec2(at.x, at.z) * groundTextureSpeed;
  }
}

void RvkGameController::ChangeScore(int changeValue) {
  score = kit::SaturatedSum(score, changeValue);
  if (!scoreText) return;
  scoreText->text = std::to_string(score);
  kit::PlayAnimationOf(scoreText->Owner());
}

void RvkGameController::ChangeHealth(float changeValue) {
  // Before the start playerObject is still the shop's car, whose health must stay as it is.
  if (playerObject && gameStarted) playerObject->ChangeHealth(changeValue);
}

Routine RvkGameController::GameOver(float delay) {
  // Set before the wait, so that steering stops at once and OnDestroy knows there is a score to
  // bank.
  isGameOver = true;
  kit::SetActiveIfSet(FullReklam, true);
  co_yield Seconds(delay);
  // A pause that came in the frame of the crash must not outlast its panel.
  isPaused = false;
  kit::SetActiveIfSet(pauseCanvas, false);
  kit::SetActiveIfSet(gameCanvas, false);
  // Banking comes before ShowMoney, which reads the stored total: 500 stored and a score of 120
  // show as "+120$  (620$)".
  Bank();
  ShowResult("Base/", float(score));
  ShowMoney();
}

void RvkGameController::Bank() {
  // exchange returns the old flag, so only the first call gets past this line.
  if (std::exchange(banked_, true)) return;
  prefs::SetInt(moneyKey, kit::SaturatedSum(std::max(0, prefs::GetInt(moneyKey)), score));
  RecordScore(score);
}

void RvkGameController::ShowMoney() {
  Object* money = gameOverCanvas ? gameOverCanvas->FindChild("Base/TextMoney") : nullptr;
  if (money) money->Get<Text>().text = fmt::format("+{}$  ({}$)", score, std::max(0, prefs::GetInt(moneyKey)));
}

// Leaving in the delay keeps what the run earned.
void RvkGameController::OnDestroy() {
  if (isGameOver) Bank();
}

}  // namespace tapyard::car_chase
