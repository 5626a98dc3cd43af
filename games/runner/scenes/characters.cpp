// The characters face +z and stand about 1.5 high. Each limb's mesh hangs from its joint.
#include "games/runner/character/character.h"
#include "games/runner/scenes/models.h"
#include "games/runner/scenes/sounds.h"
#include "games/runner/support.h"

namespace tapyard::runner {
namespace {

// A face, tail or limb takes its colours from here, so one set of mesh functions can serve
// differently coloured animals.
struct Coat {
  Color fur, belly, feet, scarf;
};

struct Hat {
  const char *name, *icon;
  int cost, premiumCost;
  // In the head's space.
  Mesh (*mesh)();
};

struct CharacterDesign {
  const char *name, *icon;
  int cost, premiumCost;
  // Handed to the jump, hit and death sounds alike, which gives each character one voice.
  float voice;
  Coat coat;
  // What makes the round head this animal's, and its tail.
  Mesh (*face)(const Coat&), (*tail)(const Coat&);
  std::array<Hat, 2> hats;
};

// Heights in the head's space. The head is 0.35 high above its centre, so its top is at 0.61; the
// crown line lies 0.05 lower, and hats sink in a little instead of floating.
constexpr float kHeadY = 0.26f, kCrownY = 0.56f;

// The layers of an eye reach further forward one by one, to 0.355, 0.375 and 0.388, so that the
// pupil and its glint are not buried in the white.
Mesh Head(const Coat& coat) {
  return Blob({0.4f, 0.35f, 0.36f}, kUp * kHeadY, coat.fur, 20)
      .Add(Pair(Blob({0.1f, 0.115f, 0.06f}, {0.15f, 0.33f, 0.295f}, kWhite)
                    .Add(Blob({0.06f, 0.075f, 0.04f}, {0.145f, 0.33f, 0.335f}, kInk, 10))
                    .Add(Ball(0.02f, {0.16f, 0.36f, 0.368f}, kWhite, 6))));
}

// Shared by the otter and the rabbit, which differ in the colour of the nose.
Mesh Muzzle(const Coat& coat, Color nose) {
  return Pair(Blob({0.13f, 0.095f, 0.1f}, {0.085f, 0.15f, 0.29f}, coat.belly))
      .Add(Blob({0.06f, 0.042f, 0.04f}, {0, 0.215f, 0.38f}, nose, 8))
      .Add(Block({0.08f, 0.07f, 0.02f}, {0, 0.06f, 0.335f}, kWhite));
}

Mesh OtterFace(const Coat& coat) {
  Mesh side = Blob({0.12f, 0.12f, 0.06f}, {0.33f, 0.52f, 0}, Shade(coat.fur, -0.15f))
                  .Add(Blob({0.07f, 0.07f, 0.03f}, {0.335f, 0.53f, 0.045f}, coat.belly, 8));
  // Each whisker is moved sideways before it is turned, so it swings about the middle of the face
  // and the two fan out; the last move puts them on the muzzle.
  for (float angle : {-12.f, 10.f})
    side.Add(Box({0.22f, 0.012f, 0.012f})
                 .Moved({0.27f, 0, 0})
                 .Turned(0, 0, angle)
                 .Painted(kInk)
                 .Moved({0, 0.15f, 0.33f}));
  return Muzzle(coat, kInk).Add(Pair(side));
}

Mesh PenguinFace(const Coat& coat) {
  return Pair(Blob({0.22f, 0.24f, 0.19f}, {0.13f, 0.25f, 0.155f}, coat.belly, 20)
                  .Add(Blob({0.06f, 0.04f, 0.03f}, {0.24f, 0.17f, 0.29f}, Hex(0xff9fb0), 8)))
      .Add(Blob({0.12f, 0.06f, 0.14f}, {0, 0.18f, 0.37f}, coat.feet));
}

Mesh RabbitFace(const Coat& coat) {
  // The ear is modelled upright with its root near the origin, so that the turn below tilts it
  // from the root. It is moved onto the head after that.
  Mesh ear = Blob({0.1f, 0.3f, 0.06f}, kUp * 0.25f, coat.fur)
                 .Add(Blob({0.055f, 0.2f, 0.03f}, {0, 0.26f, 0.045f}, kDanger, 8));
  return Muzzle(coat, kDanger).Add(Pair(ear.Turned(-10, 0, -20).Moved({0.22f, 0.48f, -0.06f})));
}

// A tail starts at its joint and runs toward -z, behind the figure.
Mesh OtterTail(const Coat& coat) {
  return Blob({0.12f, 0.09f, 0.32f}, {0, 0, -0.24f}, Shade(coat.fur, -0.2f))
      .Add(Blob({0.085f, 0.065f, 0.12f}, {0, 0, -0.47f}, coat.belly, 8));
}
Mesh PenguinTail(const Coat& coat) {
  return Blob({0.16f, 0.06f, 0.18f}, {0, -0.03f, -0.1f}, Shade(coat.fur, -0.2f));
}
Mesh RabbitTail(const Coat& coat) { return Ball(0.14f, {0, 0.02f, -0.1f}, coat.belly, 10); }

Mesh SailorCap() {
  return Post(0.25f, 0.12f, kUp * (kCrownY - 0.04f), Hex(0x3542c8), 16)
      .Add(Blob({0.33f, 0.09f, 0.33f}, kUp * (kCrownY + 0.11f), kWhite, 16))
      .Add(Ball(0.07f, kUp * (kCrownY + 0.23f), kDanger));
}

Mesh PartyHat() {
  // The cone spans from just under the crown line to 0.47 above it, and the ball at 0.48 covers
  // the tip.
  return Cone(0.21f, 0.48f, 14)
      .Painted(kCalm, Hex(0xff9bf0))
      .Moved(kUp * (kCrownY + 0.23f))
      .Add(Ball(0.07f, kUp * (kCrownY + 0.48f), kGold));
}

Mesh TopHat() {
  return Post(0.33f, 0.04f, kUp * kCrownY, kInk, 16)
      .Add(Post(0.2f, 0.38f, kUp * kCrownY, kInk, 16))
      .Add(Post(0.21f, 0.09f, kUp * (kCrownY + 0.04f), kDanger, 16));
}

Mesh Crown() {
  Mesh crown = Post(0.2f, 0.13f, kUp * kCrownY, kGold, 12);
  // Five points, 72 degrees apart. Each is built at the front together with its jewel and then
  // turned about the head's axis.
  for (float angle = 0; angle < 360; angle += 72)
    crown.Add(Cone(0.08f, 0.16f, 5)
                  .Painted(kGold)
                  .Moved({0, kCrownY + 0.2f, 0.14f})
                  .Add(Ball(0.035f, {0, kCrownY + 0.29f, 0.14f}, kDanger, 6))
                  .Turned(0, angle, 0));
  return crown;
}

Mesh Headphones() {
  // The ring lies flat at first, and the turn stands it up as a band over the head. It is placed
  // by the head's centre and not by the crown line, so that the cups sit at the ears.
  return Torus(0.39f, 0.07f, 18, 6)
      .Turned(90, 0, 0)
      .Painted(kInk)
      .Moved({0, kHeadY, 0.06f})
      .Add(Pair(Blob({0.09f, 0.15f, 0.15f}, {0.41f, kHeadY, 0.06f}, kGo)));
}

Mesh Garland() {
  Mesh garland = Torus(0.28f, 0.06f, 14, 5).Painted(kGo).Moved(kUp * 0.51f);
  for (float angle = 0; angle < 360; angle += 45)
    garland.Add(Ball(0.075f, {0, 0.53f, 0.3f}, int(angle) % 2 ? kGold : kDanger).Turned(0, angle, 0));
  return garland;
}

// The first entry must keep the name in kDefaultCharacter, which a new or mended profile owns
// without buying it. Names are also what save files hold, so renaming a character detaches it from
// existing profiles.
constexpr CharacterDesign kCharacters[] = {
    {"Grotcho",
     "runner/grotcho.svg",
     0,
     0,
     290,
     {Hex(0xf58a3c), Hex(0xffe9c7), Hex(0xa8552a), Hex(0x19c2b0)},
     OtterFace,
     OtterTail,
     {{{"Sailor cap", "runner/sailor_cap.svg", 300, 0, SailorCap},
       {"Party hat", "runner/party_hat.svg", 600, 1, PartyHat}}}},
    {"Pembly",
     "runner/pembly.svg",
     1000,
     0,
     220,
     {Hex(0x4f8df0), kWhite, Hex(0xffa52e), kDanger},
     PenguinFace,
     PenguinTail,
     {{{"Top hat", "runner/top_hat.svg", 500, 0, TopHat}, {"Crown", "runner/crown.svg", 1200, 4, Crown}}}},
    {"Mimsa",
     "runner/mimsa.svg",
     2500,
     5,
     380,
     {Hex(0xffc2dc), kWhite, Hex(0xf58ab5), Hex(0x8a5cf0)},
     RabbitFace,
     RabbitTail,
     {{{"Headset", "runner/headset.svg", 700, 0, Headphones},
       {"Garland", "runner/garland.svg", 900, 2, Garland}}}}};

// The boxes at negative z form a pack on the back, the side that the player sees while the figure
// runs away.
Mesh Torso(const Coat& coat) {
  return Blob({0.33f, 0.38f, 0.29f}, kUp * 0.6f, coat.fur, 18)
      .Add(Blob({0.24f, 0.28f, 0.17f}, {0, 0.56f, 0.17f}, coat.belly, 18))
      .Add(Torus(0.22f, 0.13f, 16, 6).Painted(coat.scarf).Moved(kUp * 0.89f))
      .Add(RoundedBox({0.38f, 0.34f, 0.18f}, 0.08f, 1).Painted(coat.scarf).Moved({0, 0.68f, -0.3f}))
      .Add(RoundedBox({0.24f, 0.13f, 0.06f}, 0.03f, 1).Painted(kPaper).Moved({0, 0.63f, -0.39f}));
}

void AddLimbs(Object& rig, const CharacterDesign& design, const SharedMaterial& skin) {
  const Coat& coat = design.coat;
  // The mesh is given in the joint's own space, so the animator's angles turn a limb about its
  // joint. The names must be those that Motion lists; the torso has no track and follows the rig.
  auto add = [&](const char* name, Vec3 joint, Mesh mesh) {
    rig.AddChild(name).At(joint).Add<MeshRenderer>(std::move(mesh), skin);
  };
  Mesh arm = Blob({0.085f, 0.21f, 0.095f}, {0, -0.16f, 0}, Shade(coat.fur, -0.1f), 10);
  Mesh leg = Blob({0.1f, 0.18f, 0.1f}, {0, -0.13f, 0}, coat.fur, 8)
                 .Add(Blob({0.11f, 0.07f, 0.17f}, {0, -0.28f, 0.06f}, coat.feet, 10));
  add("Torso", {}, Torso(coat));
  add("Head", {0, 0.9f, 0.02f}, Head(coat).Add(design.face(coat)));
  add("Tail", {0, 0.38f, -0.22f}, design.tail(coat));
  add("LeftArm", {-0.3f, 0.8f, 0}, arm);
  add("RightArm", {0.3f, 0.8f, 0}, arm);
  add("LeftLeg", {-0.15f, 0.35f, 0}, leg);
  add("RightLeg", {0.15f, 0.35f, 0}, leg);
}

CharacterAccessories& AddHat(Object& head, const Hat& hat, const SharedMaterial& skin) {
  // The hat hangs under the head and follows its movements. It starts switched off, so a new
  // character wears none.
  Object& object = head.AddChild(hat.name).Off();
  object.Add<MeshRenderer>(hat.mesh(), skin);
  auto& accessory = object.Add<CharacterAccessories>();
  accessory.accessoryName = hat.name;
  accessory.accessoryIcon = hat.icon;
  accessory.cost = hat.cost;
  accessory.premiumCost = hat.premiumCost;
  return accessory;
}

}  // namespace

std::vector<std::string> CharacterNames() {
  std::vector<std::string> names;
  for (const CharacterDesign& design : kCharacters) names.push_back(design.name);
  return names;
}

Template MakeCharacter(const std::string& name) {
  // The name must be one from CharacterNames, since the result of the search is used at once.
  const CharacterDesign& design = *FindBy(kCharacters, &CharacterDesign::name, name);
  // Body and hats share this one material, so a change to it shows on the whole figure.
  SharedMaterial skin = NewMaterial({.shine = 0.12f, .glowValue = kBlinkingValue});
  Template object(name);
  // The limbs come first, because the hats below need "Rig/Head" to exist.
  AddLimbs(object->AddChild("Rig"), design, skin);
  auto& character = object->Add<HplCharacter>();
  character.characterName = name;
  character.icon = design.icon;
  character.cost = design.cost;
  character.premiumCost = design.premiumCost;
  character.jumpSound = sounds::Jump(design.voice);
  character.hitSound = sounds::Hit(design.voice);
  character.deathSound = sounds::Death(design.voice);
  for (const Hat& hat : design.hats) character.accessories.push_back(AddHat(object->Child("Rig/Head"), hat, skin));
  // The animator goes on the root object, from which its track paths, such as "Rig/Head", start.
  character.animator = AddCharacterAnimator(object);
  return object;
}

}  // namespace tapyard::runner
