#pragma once

#include "kit/ball_sounds.h"
#include "kit/singleton.h"

namespace tapyard::line_draw {

// Holds the panels and the state of the game, moves the basket, and brings the ball back after each score.
class Skv_GameManager : public kit::PerScene<Skv_GameManager> {
 public:
  Ref<Object> FullReklam, menuPanel, gamePanel, pausePanel, gameOverPanel;
  Ref<Object> ball, basket, warningObject;
  Ref<Sprite> basketBoardSprite;
  Ref<Collider2D> basketBoardColl, bottomColl;
  // The finger is down on the tap area.
  bool isTap = false;
  bool isStartGame = false;

  bool IsOver() const { return isOver_; }
  void StartGame();
  void GameOver();
  void Pause() { SetPaused(true); }
  void Resume() { SetPaused(false); }
  void ChangeBasketPosition();
  // Faces it toward the middle. Only near a side does it have its backboard.
  void PlaceBasket(Vec2 at);
  Routine ChangeWarningObjectPos();

 private:
  void OnStart() override;
  void SetPaused(bool paused);
  Routine EndGameReklam();

  bool isOver_ = false;
};

// What the scene's controls call.
class Skv_UIController : public Component {
 public:
  void TapButton(bool pressed) { Skv_GameManager::Instance()->isTap = pressed; }
  void PauseButton() { Skv_GameManager::Instance()->Pause(); }
  void ResumeButton() { Skv_GameManager::Instance()->Resume(); }
  void RestartButton() { LoadScene("Skivet"); }
};

class Skv_AudioController : public kit::PerScene<Skv_AudioController, kit::BallSounds> {};

}  // namespace tapyard::line_draw
