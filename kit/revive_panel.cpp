/*
 * Builds the revive offer, a beating heart within a countdown ring above two buttons, but connects
 * nothing: the caller wires the buttons and has to lower the ring's fill as time runs out.
 */
#include "kit/revive_panel.h"

#include "kit/motion.h"

namespace tapyard::kit {

RevivePanel AddRevivePanel(Object& parent) {
  Panel panel = AddPanel(parent, "RevivePanel", "Keep going?", 720);
  Image& countdown = AddRing(panel.card, "Countdown", {0, 90}, 250, kDanger);
  AddLabel(panel.card, "Heart", icon::kHeart, {0, 84}, {.size = 136, .color = kDanger})
      .Owner()
      .Add<Animation>(Pulse(1.12f, 0.7f));
  return {panel.root, countdown,
          AddButton(panel.card, "Revive", WithIcon(icon::kVideo, "Watch to revive"), {0, -132}, kWideButton),
          AddButton(panel.card, "Skip", "No, thanks", {0, -262}, {kWideButton.x, 96}, kMist)};
}

}  // namespace tapyard::kit
