// The missions and the high-score tables.
#include "games/runner/scenes/scenes.h"
#include "games/runner/screens/leaderboard.h"
#include "games/runner/screens/mission_popup.h"
#include "kit/theme.h"

namespace tapyard::runner {
namespace {

// Shared by the mission row, the advert slot and the layout that holds them, so both kinds of
// entry fill a cell exactly.
constexpr Vec2 kMissionRow{540, 170};
constexpr Color kRowColor = Hex(0xeeeaf6);

Template MakeMissionRow() {
  Template row("Mission");
  row->Add<Rect>(kMissionRow);
  auto& entry = row->Add<MissionEntry>();
  entry.background = row->Add<Image>(kRowColor, 28);
  // The same colour as the background starts with, so a row looks unfinished until it is given the
  // other one.
  entry.notCompletedColor = kRowColor;
  entry.completedColor = Hex(0x4a55d8);
  entry.descText = AddLabel(row, "Description", "", {0, 46}, {.width = 490, .align = Align::Left});
  AddPicture(row, "Gem", "runner/gem.svg", {-218, -32}, {56, 56});
  entry.rewardText =
      AddLabel(row, "Reward", "", {-130, -32}, {.size = 42, .color = kInk, .width = 100, .align = Align::Left});
  // The text reaches from -35 to 245 and the claim button below from 61 to 251, so they would
  // cover each other if both were shown.
  entry.progressText = AddLabel(row, "Progress", "", {105, -32}, {.size = 36, .width = 280, .align = Align::Right});
  entry.claimButton = AddButton(row, "Claim", "Claim", {156, -28}, {190, 88}, kGold);
  return row;
}

Template MakeAdvertSlot() {
  Template slot("FreeSlot");
  slot->Add<Rect>(kMissionRow);
  slot->Add<Image>(kMist, 28).frame = 4;
  auto& offer = slot->Add<AdsForMission>();
  // Here and for the button the owning object is kept, not the text or the button component, so
  // that the whole part can be shown or hidden.
  offer.newMissionText = AddLabel(slot, "Offer", "Take on one more mission", {-105, 0},
                                  {.size = 32, .color = kInk, .width = 280, .lines = 2, .align = Align::Left})
                             .Owner();
  offer.adsButton = Clicky(AddButton(slot, "AdvertForMission", kit::WithIcon(kit::icon::kVideo, "Watch"), {156, 0},
                                     {190, 88}, kGold))
                        .Calls(offer, &AdsForMission::ShowAds)
                        .Owner();
  return slot;
}

HighscoreUI& AddScoreRow(Object& rows, Vec2 size, Color color) {
  // Starts switched off, so a place without a score shows no empty row. The layout of the parent
  // sets the position.
  Object& object = AddBox(rows, "Row", {}, size, color, 22).Owner().Off();
  auto& row = object.Add<HighscoreUI>();
  row.number = AddLabel(object, "Place", "", {-232, 0}, {.color = Hex(0x4a55d8), .width = 56});
  row.playerName =
      AddLabel(object, "Name", "", {-44, 0}, {.size = 32, .color = kInk, .width = 280, .align = Align::Left});
  row.score = AddLabel(object, "Score", "0", {180, 0}, {.color = kInk, .width = 140, .align = Align::Right});
  return row;
}

// `holder` carries the component while the rows go under `card`, so the two may be different
// objects. `count` leaves out the player's own row.
Leaderboard& AddTable(Object& holder, Object& card, int count, float top, float rowHeight) {
  Vec2 size(540, rowHeight);
  auto& table = holder.Add<Leaderboard>();
  table.entriesCount = count;
  Object& rows = *(table.entriesRoot = AddWidget(card, "Rows", {0, top}));
  // With the pivot at the upper edge the list grows downwards from `top`, however many rows are
  // shown.
  rows.Get<Rect>().pivot.y = 1;
  rows.Add<Layout>(1, size, Vec2(6));
  for (int row = 0; row < count; ++row) AddScoreRow(rows, size, kRowColor);
  // Added after the others and so laid out last, in gold to stand out. A table of 3 rows of 96
  // then has four, with three gaps of 6: 402 high at most.
  table.playerEntry = AddScoreRow(rows, size, kGold);
  return table;
}

}  // namespace

MissionUI& AddMissionPopup(Object& canvas) {
  kit::Panel panel = kit::AddPanel(canvas, "MissionPopup", "Missions", 860);
  auto& popup = panel.root.Add<MissionUI>();
  popup.missionPlace = AddWidget(panel.card, "Rows", {0, 26});
  // Entries are stacked 184 apart, 170 for the row and 14 for the gap. Nothing is in the list yet:
  // the popup is given the two templates to fill it from.
  popup.missionPlace->Add<Layout>(1, kMissionRow, Vec2(14));
  popup.missionEntryTemplate = MakeMissionRow();
  popup.addMissionTemplate = MakeAdvertSlot();
  Clicky(AddButton(panel.card, "MissionsClose", "Close", panel.mainButton, kit::kWideButton))
      .Calls(popup, &MissionUI::Close);
  return popup;
}

Leaderboard& AddFullLeaderboard(Object& canvas) {
  kit::Panel panel = kit::AddPanel(canvas, "HighScores", "High scores", 1000, {0, -10});
  // There is a row for each score the player data can keep, so none has to be added later.
  Leaderboard& table = AddTable(panel.root, panel.card, int(PlayerData::kMostHighscores), 364, 62);
  table.emptyNote = kit::AddParagraph(panel.card, "No runs yet. Go and set a score!", 40).Owner();
  Clicky(AddButton(panel.card, "ScoresClose", "Close", panel.mainButton, kit::kWideButton))
      .Calls(table, &Leaderboard::Close);
  return table;
}

Leaderboard& AddMiniLeaderboard(Object& card, float top) {
  // The component gets a child of its own, but the rows are placed straight on the card, so
  // switching "MiniTable" off would not hide them.
  Leaderboard& table = AddTable(card.AddChild("MiniTable"), card, 3, top, 96);
  table.forcePlayerDisplay = true;
  HighscoreUI& player = *table.playerEntry;
  // AddTable has already set playerEntry, so it can be dereferenced. The field lies over the row's
  // name label and, at 88 high, fits within the row's 96.
  player.inputName = kit::AddInputField(player.Owner(), "PlayerName", {-48, 0}, {300, 88});
  player.inputName->longest = 14;
  player.inputName->placeholder = "Your name";
  return table;
}

}  // namespace tapyard::runner
