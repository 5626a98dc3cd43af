/*
 * Drives small canvas pieces: bulbs that flash or run round, a bar, a value box and a group fade.
 * The marquee, the bar and the fade read their objects once at start and then work from that copy
 * on later frames. Bulbs, sizes or alphas changed after the start are therefore not picked up.
 */
#include "games/lattice/toolkit/displays.h"

namespace tapyard::lattice {

void GUI_Milight::ShowSprite(const Picture& sprite) {
  Owner().Get<Image>().picture = sprite;
  Owner().Get<Rect>().size = sprite.Size();
}

void GUI_MiLightList::OnStart() {
  for (GUI_Milight* light : Owner().AllBelow<GUI_Milight>()) lights.push_back(light);
  Step();
  if (randomType) DrawType();
}

void GUI_MiLightList::OnFrame() {
  if (GameTime() - time >= speed) Step();
  if (!randomType || GameTime() - randomTimeNote < randomTime) return;
  DrawType();
  randomTime = DecorDice().Real(2, 8);
}

void GUI_MiLightList::DrawType() {
  lightType = LightType(DecorDice().Int(0, 2));
  randomTimeNote = GameTime();
}

void GUI_MiLightList::Step() {
  time = GameTime();
  int count = int(lights.size());
  bool flashes = lightType == LightType::flash;
  // When flashing, even and odd bulbs swap, with the even ones lit first. When moving, the
  // expression is how far a bulb lies past curLight, wrapping at the end: with 10 bulbs, openCount
  // 7 and curLight 8, bulb 4 gives 6 and is lit, bulb 5 gives 7 and is off.
  for (int at = 0; at < count; ++at)
    lights[size_t(at)]->SetLightOff(flashes ? (at % 2 == 0) == flashOff
                                            : (at + count - curLight) % count >= openCount);
  if (flashes) flashOff = !flashOff;
  else if (++curLight >= count) curLight = 0;
}

void GUI_SliderImage::OnStart() {
  // The size at start stands for a sliderValue of 1, so a bar 200 wide shows 50 at 0.25.
  curLenght = Owner().Get<Rect>().size.x;
  curHight = Owner().Get<Rect>().size.y;
}

void GUI_ValueUI::OnStart() {
  if (iconText && !showIconText) iconText->Owner().SetActive(false);
  if (eventButton && !showEventButton) eventButton->Owner().SetActive(false);
  if (slider && !showSlider) slider->Owner().SetActive(false);
}

void GUI_ValueUI::SetWidth(float width) {
  if (background) background->Owner().Get<Rect>().size = {width + 12, 60};
  if (slider) slider->Owner().Get<Rect>().size = {width - 20, 40};
}

void GUI_ValueUI::SetValue(std::string text) {
  if (valueText) valueText->text = std::move(text);
}

void GUI_ValueUI::SetIconValue(std::string text) {
  if (iconText) iconText->text = std::move(text);
}

void GUI_Alpha::OnStart() {
  // The starting alphas are noted before the first scaling. Scaling the current alpha instead
  // would compound from frame to frame.
  for (const Ref<Renderer>& graphic : graphics) alphaInfos.push_back({graphic, graphic->color.a});
  OnFrame();
}

void GUI_Alpha::OnFrame() {
  for (const ItemAlphaInfo& info : alphaInfos) info.graphic->color.a = info.startAlpha * alpha;
}

}  // namespace tapyard::lattice
