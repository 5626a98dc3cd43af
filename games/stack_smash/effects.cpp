/*
 * Plays the short effects of a landing out of pools that grow on demand. A create method takes an
 * object that is off, or copies the template if there is none, and starts a routine on it. That
 * routine ends by switching the object off, which is what frees it for the next call.
 */
#include "games/stack_smash/effects.h"

#include "kit/motion.h"

namespace tapyard::stack_smash {

namespace {

// An idle effect of the pool, or a new one, switched on at that place.
Object& Take(std::vector<Ref<Object>>& pool, const Template& original, Vec3 position) {
  auto idle = std::find_if_not(pool.begin(), pool.end(), [](const Ref<Object>& effect) { return effect->IsOn(); });
  Object& effect = idle != pool.end() ? **idle : *pool.emplace_back(Copy(original));
  // A splash may still hang on the ring of its last use, so it is let go before it is placed.
  effect.Detach();
  effect.At(position).SetActive(true);
  return effect;
}

Routine PuffOnce(Ref<Particles> dust) {
  dust->Play();
  float lifetime = dust->Lifetime();
  co_yield Seconds(lifetime);
  dust->Owner().SetActive(false);
}

}  // namespace

Routine Tuml_FadingStackController::Fading(float scaleFactor, float fadingTime) {
  // The colour is kept here and put back at the end, or a reused wave would start at alpha 0.
  Color start = Owner().Get<Renderer>().color;
  RoutineHandle fade = Start(kit::Over(fadingTime, [=, this](float part) {
    // With a factor of 2.5, half way gives a width of 1.75, a height of 0.5 and half the alpha.
    Owner().SetLocalScale(Lerp(Vec3(1), Vec3(scaleFactor, 0, scaleFactor), part));
    Owner().Get<Renderer>().color.a = start.a * (1 - part);
  }));
  co_yield fade;
  Owner().Off().Get<Renderer>().color = start;
}

Routine SplashesTextureController::Fading(Color color) {
  RoutineHandle fade = Start(kit::Over(DecorDice().Real(1, 3), [=, this](float part) {
    Owner().Get<Sprite>().color = WithAlpha(color, color.a * (1 - part));
  }));
  co_yield fade;
  Owner().SetActive(false);
}

void Tuml_EffectManager::CreateFadingStackEffect(Vec3 pos) {
  Take(listFadingStackControl, fadingStackTemplate, pos).Get<Tuml_FadingStackController>().StartFade(2.5f, 0.5f);
}

void Tuml_EffectManager::CreateSplashesTextureEffect(Vec3 pos, Color color, Object& parent) {
  Object& splash = Take(listSplashesTextureControl, splashesTextureTemplate, pos);
  splash.Scaled(1).Turned(90, float(DecorDice().Int(0, 360)), 0).SetParent(parent);
  splash.Get<SplashesTextureController>().FadeOut(color);
}

void Tuml_EffectManager::CreateSplashesDustEffect(Vec3 pos) {
  Start(PuffOnce(Take(listSplashesDustParticle, splashesDustTemplate, pos).Get<Particles>()));
}

}  // namespace tapyard::stack_smash
