/*
 * Asks whether to spend a hint, and spends it by removing a block from the board. One method both
 * opens and closes the panel: isShowed picks the direction, and canShow is false while the panel
 * slides. The shared lock is held from the opening until the closing slide has ended. A yes starts
 * the closing and removes the block at once, without waiting for the slide.
 */
#include "games/sliding_block/board.h"
#include "games/sliding_block/game_manager.h"
#include "games/sliding_block/game_screen.h"
#include "games/sliding_block/localisation.h"
#include "kit/effects.h"

namespace tapyard::sliding_block::inline Ferrow_cratejam {
namespace {

// In the order of the level's line.
std::vector<Qal_BlockOnMouseDrag*> Obstacles() {
  Object* board = FindObject("gridContainer");
  if (!board) return {};
  auto blocks = board->AllBelow<Qal_BlockOnMouseDrag>();
  // The target has to stay, since a hint may take obstacles alone.
  std::erase_if(blocks, [](Qal_BlockOnMouseDrag* block) { return block->Kind() == kTargetKind; });
  return blocks;
}

void TakeOff(Qal_BlockOnMouseDrag& block) {
  Cell cell = Data().CellAt(block.Owner().Position());
  // The cells are freed so that neighbours can slide through them. The block's place is read from
  // its object, which is why Destroy comes last.
  Qal_CratejamData::getInstance().setBlockState(block.Kind(), cell.x, cell.y, 0);
  Vec3 centre = block.Owner().Get<Sprite>().WorldBounds().Centre();
  kit::Burst(kit::Chips({Hex(0xffdca8), Hex(0xe0a366), kPaper}, 1.4f), centre);
  kit::Burst(kit::Shockwave(kWhite), centre);
  Manager().playSfx("hint");
  Destroy(block.Owner());
}

}  // namespace

void Qal_TipPanel::OnEnable() {
  bg = Owner().Child("bg");
  Localise(bg->Child("tipTitle"), "askTip");
  Localise(bg->Child("btnYes"), "btnyes");
  Localise(bg->Child("btnNo"), "btnno");
}

void Qal_TipPanel::ShowCount() {
  int left = Data().tipRemain;
  CaptionOf(bg->Child("lb_notip")) =
      left <= 0 ? Qal_Localization::Get("buyTip") : Qal_Localization::Get("tipRemain") + std::to_string(left);
}

void Qal_TipPanel::showTipPanel() {
  PlayClick();
  if (!Data().isLock) showOrHideTipPanel();
}

void Qal_TipPanel::showOrHideTipPanel() {
  // A press during a slide finds canShow false and does nothing; the handler at the end of the
  // slide sets it again.
  if (!std::exchange(canShow, false)) return;
  Vec3 place = bg->LocalPosition();
  dimmer->SetActive(!isShowed);
  // A panel resting at x 900 opens to x 0, and closes back to 900.
  MoveLocalTo(*bg, {isShowed ? startX : 0, place.y, 0}, 0.2f)
      .Then(Bind(*this, isShowed ? &Qal_TipPanel::OnHideCompleted : &Qal_TipPanel::OnShowCompleted));
  if (isShowed) return;
  // place was read before the move began, so this is the resting position and not one along the
  // way.
  startX = place.x;
  Data().isLock = true;
  ShowCount();
}

void Qal_TipPanel::yesHandler() {
  // Has to be tested before the closing starts, which clears canShow. A second yes during the
  // slide therefore spends no second hint.
  if (!IsShown()) return;
  PlayClick();
  showOrHideTipPanel();
  showTip();
}

void Qal_TipPanel::noHandler() {
  PlayClick();
  showOrHideTipPanel();
}

void Qal_TipPanel::OnHideCompleted() {
  isShowed = false;
  canShow = true;
  Unlock();
  Data().main->btnRetry->interactable = true;
}

void Qal_TipPanel::showTip() {
  Qal_GameData& data = Data();
  auto obstacles = Obstacles();
  // With no hint left or no obstacle on the board, nothing is spent.
  if (data.tipRemain <= 0 || obstacles.empty()) return;
  prefs::SetInt("tipRemain", --data.tipRemain);
  data.main->refreshView();
  ShowCount();
  // The list was made before the removal, so a size of 1 means that this hint takes the last
  // obstacle. With hints remaining, the button is blocked, as there is nothing more to take.
  if (obstacles.size() == 1 && data.tipRemain >= 1) data.main->btnTip->interactable = false;
  TakeOff(*obstacles.front());
}

}  // namespace tapyard::sliding_block::inline Ferrow_cratejam
