/*
 * Builds what the player reads and presses: the menu with its drawn example, the play panel, the
 * pause panel and the final tally. Buttons call the controls component, which passes the call to
 * the manager. The manager, score and pen receive references to the widgets that they later show,
 * hide or write to.
 */
#include "games/line_draw/game_manager.h"
#include "games/line_draw/scenes/scenes.h"
#include "games/line_draw/score.h"
#include "games/line_draw/strokes.h"
#include "kit/tally_panel.h"

namespace tapyard::line_draw {
namespace {

void AddTapArea(Object& canvas, Skv_UIController& controls) {
  Button& area = AddWidget(canvas, "TapArea").Add<Button>();
  // Press and release keep isTap true just while the area is held. The ball is not let go as long
  // as it is set.
  area.onPress.Add(Bind(controls, &Skv_UIController::TapButton, true));
  area.onRelease.Add(Bind(controls, &Skv_UIController::TapButton, false));
}

// A dotted stroke that would sink the first ball, and a pencil that follows it.
void AddExample(Object& menu) {
  constexpr Vec3 kFrom{250, 84, 0}, kTo{-70, -84, 0};
  constexpr float kDots = 14;
  // Both ends count, which makes 15 dots. Dot 7 lies halfway, at (90, 0).
  for (float dot = 0; dot <= kDots; ++dot)
    AddBox(menu, "Dot", Vec2(Lerp(kFrom, kTo, dot / kDots)), {12, 12}, Hex(0xffe58a, 0.75f), 6);
  Object& pencil = AddPicture(menu, "Pencil", "line_draw/pencil.svg", {}, {84, 84}).Owner();
  // A pivot near the corner puts that point of the picture on the path, rather than its middle.
  pencil.Get<Rect>().pivot = Vec2(0.06f);
  // The pencil fades in at the start of the stroke, moves from 0.3 to 1.5 s, rests, and has faded
  // by 2 s. It is unseen at both ends of the clip, so the jump back does not show.
  pencil.Add<Animation>(Clip{"Draw",
                             {{"", Property::Position, {{0.3f, kFrom}, {1.5f, kTo}}},
                              {"", Property::Alpha, {{0, 0.f}, {0.3f, 1.f}, {1.7f, 1.f}, {2, 0.f}}}},
                             true});
}

Object& AddMenu(Object& canvas) {
  Object& menu = AddWidget(canvas, "MenuPanel");
  kit::AddTitle(menu, "Title", "Skivet", 520);
  AddExample(menu);
  kit::AddHint(menu, "Draw lines to roll the ball into the net", -330);
  return menu;
}

Object& AddPausePanel(Object& scene, Skv_UIController& controls) {
  kit::Panel panel = kit::AddPanel(AddCanvas(scene, "PauseCanvas", kit::kPauseOrder), "PausePanel", "Paused", 420);
  kit::AddParagraph(panel.card, "You have three strokes for each basket. Keep the ball moving!", 36);
  AddButton(panel.card, "Resume", "Resume", panel.mainButton, kit::kWideButton)
      .Sounding(ClickSound())
      .Calls(controls, &Skv_UIController::ResumeButton);
  return panel.root;
}

}  // namespace

void AddScreens(Object& scene, Skv_GameManager& manager, Skv_DrawController& pen) {
  auto& controls = scene.AddChild("UIController").Add<Skv_UIController>();
  auto& score = scene.AddChild("ScoreManager").Add<Skv_ScoreManager>();
  Object& canvas = AddCanvas(scene, "PlayCanvas");
  AddTapArea(canvas, controls);
  manager.menuPanel = AddMenu(canvas);
  // It hangs on the canvas rather than on the menu or play panel, so it stays when StartGame swaps
  // them.
  score.bestScoreText = AddLabel(canvas, "Best", "", {0, 428}, {.size = 30, .color = kGold, .shadow = true});
  // Off until StartGame shows it in place of the menu.
  Object& play = *(manager.gamePanel = AddWidget(canvas, "GamePanel").Off());
  score.scoreText = kit::AddScore(play, "Score");
  score.scoreText->Owner().At(0, 524);
  pen.linesCountText = kit::AddCounter(play, "Strokes", "line_draw/pencil.svg", {242, 470});
  kit::AddRoundButton(play, "Pause", kit::icon::kPause, kit::kTopRight)
      .Sounding(ClickSound())
      .Calls(controls, &Skv_UIController::PauseButton);
  manager.pausePanel = AddPausePanel(scene, controls);
  // The tally takes the score text, which must therefore exist by now.
  kit::TallyPanel end =
      kit::AddTallyPanel(AddCanvas(scene, "Panels", kit::kPanelOrder), "line_draw/tile.svg", *score.scoreText);
  // The note repeats the best score's label, so the score code has one text to update.
  end.note.Owner().Add<kit::TextEcho>(*score.bestScoreText);
  end.restart.Calls(controls, &Skv_UIController::RestartButton);
  manager.gameOverPanel = end.root;
}

}  // namespace tapyard::line_draw
