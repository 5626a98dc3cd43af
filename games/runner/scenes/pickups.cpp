/*
 * Makes the templates for what the runner collects: the fishbone, the gem and four power-ups.
 * AddPickupBody puts the layer and the collider on the root and returns a child "Model", to which
 * looks and movement are added, so the collider keeps still while the picture sways, spins or
 * pulses. MakePowerup also fills in the Consumable with its duration, icon, sound and a separate
 * effect template. BuildMain puts the list from MakePowerups into the database that the track and
 * the manager use.
 */
#include "games/runner/character/consumables.h"
#include "games/runner/scenes/models.h"
#include "games/runner/scenes/sounds.h"
#include "games/runner/support.h"
#include "games/runner/track/coins.h"
#include "kit/effects.h"
#include "kit/motion.h"

namespace tapyard::runner {
namespace {

constexpr float kHover = 0.6f;

// Sways by its place on the track, so that a line of them ripples. It never turns so far as to show only its edge.
class Sway : public Component {
  // Drawn again each time the object is enabled. All of them follow the same clock, so up to 0.6
  // radians is how far two can be out of step.
  void OnEnable() override { phase_ = DecorDice().Real(0, 0.6f); }
  // Swings 35 degrees to either side, once in about 2.1 seconds (2 * pi / 3).
  void OnFrame() override { Owner().Turned(20, 35 * std::sin(3 * GameTime() + phase_), 0); }

  float phase_ = 0;
};

// The collider's middle stays at the hover height even when a caller lifts the returned model, as
// the gem (0.7) and the power-ups (0.8) do.
Object& AddPickupBody(Object& object, int layer, float radius) {
  object.OnLayer(layer).Add<SphereCollider>(radius).CentredAt(kUp * kHover);
  return object.AddChild("Model").At(0, kHover);
}

void AddGlow(Object& model, Color color, float size) {
  Sprite& glow = model.AddChild("Glow").Add<Sprite>(SpotPicture(Spot::Glow), 0, color);
  glow.size = Vec2(size);
  // Keeps the glow turned to the viewer although its parent may spin, as the gem does.
  glow.facesCamera = true;
}

Mesh Fishbone() {
  Mesh bone = Extrusion({{-0.36f, 0}, {-0.27f, 0.14f}, {-0.12f, 0.19f}, {-0.12f, -0.19f}, {-0.27f, -0.14f}}, 0.1f);
  bone.Add(Extrusion({{0.17f, 0}, {0.37f, 0.17f}, {0.37f, -0.17f}}, 0.08f))
      .Add(Box({0.4f, 0.06f, 0.06f}).Moved({0.06f, 0, 0}));
  bone.Add(Box({0.06f, 0.32f, 0.07f}).Moved({-0.02f, 0, 0})).Add(Box({0.06f, 0.24f, 0.07f}).Moved({0.1f, 0, 0}));
  // The eye is added after the bones are painted, so it keeps its own colour. The head is 0.1
  // thick with its face at z = -0.05, so the eye at -0.06 lies just in front.
  return bone.Painted(Hex(0xffa51f), Hex(0xffe466))
      .Add(Plane(Vec2(0.06f)).Turned(-90, 0, 0).Painted(kInk).Moved({-0.22f, 0.04f, -0.06f}));
}

Emission Aura(Color color, Spot spot) {
  return {.rate = 22,
          .loops = true,
          .lifetime = {0.4f, 0.6f},
          .speed = {2, 4},
          .size = {0.2f, 0.4f},
          .direction = {0, 0.3f, -1},
          .spread = 30,
          .area = {1.1f, 1.3f, 0.4f},
          .spin = 200,
          .colors = {color, kWhite},
          .picture = SpotPicture(spot),
          .space = Space::Own};
}

// The rings do not travel. Each shrinks from 3.2 to 0.2 and so seems to be drawn in towards the
// runner. At 2.5 a second, living 0.8 seconds, about two are seen at once.
Emission Rings(Color color) {
  return {.rate = 2.5f,
          .loops = true,
          .lifetime = {0.8f},
          .speed = {0},
          .size = {3.2f},
          .endSize = 0.2f,
          .fadeIn = 0.6f,
          .fadeOut = 0.3f,
          .colors = {color},
          .picture = SpotPicture(Spot::Ring),
          .space = Space::Own};
}

// `Kind` has to derive from Consumable. `name` names both the template and its icon file: "magnet"
// leads to "runner/magnet.svg".
template <class Kind>
Template MakePowerup(const std::string& name, float duration, Emission effect, Sound sound) {
  Template object(name);
  Consumable& powerup = object->Add<Kind>();
  powerup.duration = duration;
  powerup.icon = "runner/" + name + ".svg";
  powerup.activatedSound = std::move(sound);
  powerup.activatedParticle = Template("Effect");
  // Set for whatever effect is passed in, such as the sparkles of "life", so that the particles
  // move along with their object.
  effect.space = Space::Own;
  powerup.activatedParticle->At(0, 0.8f).Add<Particles>(std::move(effect));
  Object& model = AddPickupBody(object, k_PowerupLayerIndex, 0.5f).At(0, 0.8f);
  // The glow has order 0 and the icon 1, so the icon is drawn over it.
  AddGlow(model, kWhite, 2.2f);
  model.Add<Sprite>(powerup.icon, 1).size = Vec2(1.1f);
  model.Add<Animation>(kit::Pulse(1.15f, 0.7f));
  return object;
}

}  // namespace

Template MakeFishbone() {
  Template coin("Fishbone");
  coin->Add<Coin>();
  Object& model = AddPickupBody(coin, k_CoinsLayerIndex, 0.35f);
  model.Add<MeshRenderer>(SharedMesh("runner/fishbone", Fishbone), NewMaterial({.emission = Hex(0x30200a)}));
  model.Add<Sway>();
  return coin;
}

Template MakePremiumCoin() {
  Template coin("Gem");
  // The gem is an ordinary Coin on the same layer as the fishbone. This flag is what sets it
  // apart.
  coin->Add<Coin>().isPremium = true;
  Object& model = AddPickupBody(coin, k_CoinsLayerIndex, 0.45f).At(0, 0.7f);
  // The profile is turned with six sides and left faceted, which gives a cut stone with its point
  // down.
  Mesh gem = Lathe({{0, -0.42f}, {0.42f, 0.1f}, {0.26f, 0.32f}, {0, 0.32f}}, 6)
                 .Faceted()
                 .Painted(Hex(0xc03cff), Hex(0xff9bf0));
  model.Add<MeshRenderer>(gem, NewMaterial({.emission = Hex(0x281030), .shine = 0.6f}));
  model.Add<Animation>(kit::Spin(kUp * 360.f, 2));
  AddGlow(model, Hex(0xffb8ff), 2);
  return coin;
}

std::vector<Template> MakePowerups() {
  return {MakePowerup<CoinMagnet>("magnet", 15, Rings(Hex(0x7fe6ff)), sounds::Hum("magnet", "C4 G4 C4 E4")),
          MakePowerup<Score2Multiplier>("double", 15, Aura(kGo, Spot::Spark), sounds::Hum("double", "G5 C6 G5 E5")),
          MakePowerup<Invincibility>("star", 10, Aura(kGold, Spot::Star), sounds::Hum("star", "C5 E5 G5 C6 G5 E5")),
          MakePowerup<ExtraLife>("life", 1, kit::Sparkles(kDanger), sounds::Hum("life", "E5 G5 C6 E6"))};
}

}  // namespace tapyard::runner
