/*
 * Builds a game-over card from the themed pieces and hands back the parts that a game still has to
 * fill in or listen to.
 */
#include "kit/tally_panel.h"

namespace tapyard::kit {

TallyPanel AddTallyPanel(Object& parent, Picture picture, Text& score) {
  Panel panel = AddPanel(parent, "GameOverPanel", "Game over", 800);
  AddPicture(panel.card, "Picture", std::move(picture), {0, 142}, {399, 252}).radius = 28;
  // It starts empty and copies the score when it comes on, so set the score before switching the
  // root on.
  AddLabel(panel.card, "FinalScore", "", {0, -74}, {.size = 140, .color = kInk, .width = 500})
      .Owner()
      .Add<TextEcho>(score);
  Text& note = AddParagraph(panel.card, "", -182, 1);
  return {panel.root, note,
          AddButton(panel.card, "Restart", "Play again", panel.mainButton, kWideButton).Sounding(ClickSound())};
}

}  // namespace tapyard::kit
