/*
 * Sets the mood of a stage and the colours of its slabs. PlbTimesOfDay switches one Daylight on,
 * and that one's OnEnable writes its light and zenith, while the fog and the lower sky take their
 * colour from the TimeOfDay entry. SlabLook colours its slab once on creation and then watches the
 * body until it is let fall.
 */
#include "games/stacking/looks.h"

#include "games/stacking/utilities.h"
#include "kit/effects.h"

namespace tapyard::stacking {

void Daylight::OnEnable() {
  Atmosphere& air = Atmosphere::Get();
  air.light = key;
  air.skyLight = ambient;
  air.groundLight = Shade(ambient, -0.2f);
  Camera::Main()->skyTop = zenith;
}

void PlbTimesOfDay::OnStart() {
  if (changeOnStart) NextTimeOfDay();
}

void PlbTimesOfDay::NextTimeOfDay() {
  for (const TimeOfDay& time : timesOfDay) time.light->Owner().SetActive(false);
  if (++*timeOfDayIndex >= int(timesOfDay.size())) *timeOfDayIndex = 0;
  const TimeOfDay& now = timesOfDay.at(size_t(*timeOfDayIndex));
  now.light->Owner().SetActive(true);
  Atmosphere::Get().fogColor = Camera::Main()->skyBottom = now.fogColor;
}

void PlbFadeOut::OnFrame() {
  Owner().Get<MeshRenderer>().OwnMaterial().color = WithAlpha(kWhite, Clamp01(transparency));
  transparency -= FrameTime() * fadeSpeed;
}

Color SlabLook::ColorOfFloor(const std::vector<Color>& palette, float floor) {
  constexpr float kFloorsPerColor = 4;
  // Floor 5 gives 1.25: a quarter of the way from the second colour to the third. Floors below 0
  // mirror those above.
  float along = std::abs(floor) / kFloorsPerColor;
  auto from = size_t(along);
  return Lerp(palette[from % palette.size()], palette[(from + 1) % palette.size()], along - float(from));
}

void SlabLook::OnCreate() {
  float floor = (Owner().Position().y - groundY_) / Owner().LocalScale().y;
  Owner().FirstBelow<MeshRenderer>()->color = ColorOfFloor(palette_, floor);
}

void SlabLook::OnLateFrame() {
  if (Owner().Get<Body>().IsKinematic()) return;
  Color color = Owner().FirstBelow<MeshRenderer>()->color;
  kit::Burst(kit::Chips({color, Shade(color, 0.5f)}, 0.28f), Owner().Position());
  Owner().Add<PlbRemoveAfterTime>(2.6f).removeAnimation =
      Clip{"Shrink", {{"Model", Property::Scale, {{0, 1.f}, {0.3f, 0.f}}, ease::InBack}}};
  // Switched off so that the burst and the removal are set going only once.
  SetEnabled(false);
}

}  // namespace tapyard::stacking
