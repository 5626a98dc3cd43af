/*
 * Adds movement and variety that are only for show: cycling colours, scrolling textures, a shaking
 * camera and a randomly picked text. The components work independently, with random choices taken
 * from `DecorDice`; the colours and the shake also answer a message. The shake's start step must
 * run before a shake is triggered, because it saves the camera position, strength and time that
 * each shake begins from.
 */
#include "games/tube_runner/looks.h"

#include "games/tube_runner/sections.h"

namespace tapyard::tube_runner {

void ZphAnimateColors::OnStart() {
  if (randomStartColor) colorIndex = DecorDice().Int(0, int(colorList.size()));
  SetColor(colorIndex);
}

void ZphAnimateColors::SetColor(int setValue) {
  Color color = colorList.at(size_t(setValue));
  if (auto* text = Owner().TryGet<Text>()) text->color = color;
  if (auto* sprite = Owner().TryGet<Sprite>()) sprite->color = color;
  if (auto* mesh = Owner().TryGet<MeshRenderer>()) mesh->OwnMaterial().color = color;
}

void ZphAnimateColors::OnFrame() {
  // A pause shows the pure list colour, not the blend reached so far.
  if (isPaused) return SetColor(colorIndex);
  StepColor();
  if (auto* mesh = Owner().TryGet<MeshRenderer>()) mesh->OwnMaterial().color = Blended(mesh->material->color);
}

bool ZphAnimateColors::OnMessage(const Message& message) {
  if (message.name != "Pause") return false;
  Pause(NumberOf(message) != 0);
  return true;
}

void ZphAnimateUVW::OnFrame() {
  currentUVW += animationSpeed * FrameTime();
  Owner().Get<MeshRenderer>().OwnMaterial().offset = Vec2(currentUVW);
}

void ZphShakeCamera::OnStart() {
  if (!cameraObject) cameraObject = FindTagged("MainCamera");
  cameraOrigin = cameraObject->Position();
  strengthDefault = strength;
  shakeTimeDefault = shakeTime;
  if (playOnAwake) Start(ShakeLater());
}

Routine ZphShakeCamera::ShakeLater() {
  co_yield Seconds(delay);
  StartShake();
}

void ZphShakeCamera::StartShake() {
  isShaking = true;
  strength = strengthDefault;
  shakeTime = shakeTimeDefault;
}

bool ZphShakeCamera::OnMessage(const Message& message) {
  if (message.name != "StartShake") return false;
  StartShake();
  return true;
}

void ZphShakeCamera::OnFrame() {
  if (!isShaking) return;
  // Tested before time is taken off, so the step that finds the time used up still runs once, with
  // a zero offset, and puts the camera back at its origin.
  isShaking = shakeTime > 0;
  Vec2 offset{};
  if (isShaking) {
    shakeTime -= FrameTime();
    offset = Vec2(strength) * Vec2{DecorDice().Real(-1, 1), DecorDice().Real(-1, 1)};
    strength *= decay;
  }
  Object& camera = Camera::Main()->Owner();
  camera.SetPosition({Vec2(cameraOrigin) + offset, camera.Position().z});
}

void ZphRandomText::OnStart() {
  if (!textList.empty()) Owner().Get<Text>().text = textList[size_t(DecorDice().Int(0, int(textList.size())))];
}

}  // namespace tapyard::tube_runner
