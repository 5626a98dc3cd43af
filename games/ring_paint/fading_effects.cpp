/*
 * Grows an effect while fading it to clear. The circle and the ring differ in how the starting
 * colour is settled; both then run Fading, which ends by restoring scale and colour and switching
 * the effect off for reuse.
 */
#include "games/ring_paint/fading_effects.h"

#include "games/ring_paint/game_manager.h"

namespace tapyard::ring_paint {

Material& Qor_FadingObjectController::OwnMaterial() {
  if (!render) render = Owner().Get<MeshRenderer>();
  return render->OwnMaterial();
}

void Qor_FadingObjectController::CircleFading(Vec3 newScale, float fadingTime) {
  // White stands for not yet noted, so the first fade stores the colour that is restored later.
  if (originalColor == kWhite) originalColor = OwnMaterial().color;
  Start(Fading(newScale, fadingTime));
}

void Qor_FadingObjectController::RingFading(Vec3 newScale, float fadingTime) {
  OwnMaterial().color = Qor_GameManager::Instance()->CurrentRingMaterial->color;
  Start(Fading(newScale, fadingTime));
}

Routine Qor_FadingObjectController::Fading(Vec3 newScale, float fadingTime) {
  Vec3 startScale = Owner().LocalScale();
  Color startColor = OwnMaterial().color, endColor = WithAlpha(startColor, 0);
  // A time of 0 skips the loop, and with it the division.
  for (float elapsed = 0; elapsed < fadingTime;) {
    elapsed += FrameTime();
    float part = elapsed / fadingTime;
    Owner().SetLocalScale(Lerp(startScale, newScale, part));
    OwnMaterial().color = Lerp(startColor, endColor, part);
    co_yield NextFrame;
  }
  Owner().SetLocalScale(Vec3(1));
  OwnMaterial().color = originalColor;
  Owner().Detach();
  Owner().SetActive(false);
}

}  // namespace tapyard::ring_paint
