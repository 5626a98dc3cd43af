#pragma once

#include "kit/singleton.h"

namespace tapyard::stack_smash {

// The wave of a fever smash, which widens, flattens and fades.
class Tuml_FadingStackController : public Component {
 public:
  void StartFade(float scaleFactor, float fadingTime) { Start(Fading(scaleFactor, fadingTime)); }

 private:
  Routine Fading(float scaleFactor, float fadingTime);
};

// The splash of paint that a bounce leaves on a ring.
class SplashesTextureController : public Component {
 public:
  void FadeOut(Color color) { Start(Fading(WithAlpha(color, DecorDice().Real(0.4f, 0.8f)))); }

 private:
  Routine Fading(Color color);
};

// The pooled effects of a landing.
class Tuml_EffectManager : public kit::PerScene<Tuml_EffectManager> {
 public:
  Template fadingStackTemplate, splashesTextureTemplate, splashesDustTemplate;

  void CreateFadingStackEffect(Vec3 pos);
  void CreateSplashesTextureEffect(Vec3 pos, Color color, Object& parent);
  void CreateSplashesDustEffect(Vec3 pos);

 private:
  std::vector<Ref<Object>> listFadingStackControl, listSplashesTextureControl, listSplashesDustParticle;
};

}  // namespace tapyard::stack_smash
