/*
 * Swings an alpha between two bounds in real time and writes it to an image and a sprite, looked
 * up on its own object where none is set.
 */
#include "games/lattice/toolkit/effects.h"

namespace tapyard::lattice {

void ObjectColorFlash::OnStart() {
  if (startRandom) {
    curAlpha = DecorDice().Real(minValue, maxValue);
    speed = DecorDice().Int(0, 2) * 2 - 1;
  }
  if (!image) image = Owner().TryGet<Image>();
  if (!spriteRender) spriteRender = Owner().TryGet<Sprite>();
}

void ObjectColorFlash::OnFrame() {
  curAlpha += flashSpeed * float(speed) * RealFrameTime();
  // The bound that was passed sets the direction. Flipping it instead could trap an overshoot
  // outside the range.
  if (curAlpha > maxValue) speed = -1;
  if (curAlpha < minValue) speed = 1;
  if (image) image->color.a = curAlpha;
  if (spriteRender) spriteRender->color.a = curAlpha;
}

}  // namespace tapyard::lattice
