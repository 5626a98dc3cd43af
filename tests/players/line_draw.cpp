// Draws a backstop behind the basket and then, once the ball is high enough, a ramp from under it to the rim.
#include "games/line_draw/ball.h"
#include "tools/driver/driver.h"

namespace tapyard::line_draw {
namespace {

class LineDrawPlayer : public tools::Player {
 public:
  void Move(tools::Driver& driver) override {
    if (driver.ClickAny({"ExitNo", "Resume", "Restart"})) return;
    Ref<Skv_GameManager> manager = Skv_GameManager::Instance();
    if (!manager || manager->IsOver() || !manager->ball->IsOn()) return;
    Vec2 ball(manager->ball->Position()), basket(manager->basket->Position());
    float side = ball.x > basket.x ? 1 : -1;
    Vec2 lip = basket + Vec2(side * 0.56f, 0.16f);
    Vec2 top(ball.x + side * 0.4f, std::min(3.9f, lip.y + 0.6f * (std::abs(ball.x - lip.x) + 0.4f)));
    if (!manager->isStartGame) top.y = std::min(top.y, ball.y - 0.8f);
    int strokes = manager->ball->Get<Skv_BallBontroller>().drawController->lineCountValue;
    // The first stroke of a game lets the ball go, so there the ramp comes first.
    bool isFirstBall = FindObject("Score") == nullptr || FindObject("Score")->Get<Text>().text == "0";
    if (strokes == (isFirstBall ? 2 : 3))
      Draw(driver, basket + Vec2(-side * 0.62f, 0.1f), basket + Vec2(-side * 0.4f, 1.9f));
    else if (strokes > 1 && ball.y > top.y + 0.2f) Draw(driver, top, lip);
  }

 private:
  static void Draw(tools::Driver& driver, Vec2 from, Vec2 to) {
    auto onScreen = [](Vec2 point) { return Vec2(Camera::Main()->WorldToScreen({point, 0})); };
    driver.Drag(onScreen(from), onScreen(to), 10);
  }
};

}  // namespace

std::unique_ptr<tools::Player> MakePlayer() { return std::make_unique<LineDrawPlayer>(); }

}  // namespace tapyard::line_draw
