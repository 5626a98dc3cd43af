/*
 * Builds a character's clips and the state machine that plays them. Each clip is given as a few
 * poses of the whole figure, which Motion spreads over eight tracks, one for the rig's position
 * and seven for angles. AddCharacterAnimator joins the clips with transitions that refer to them
 * by name, so renaming a clip means renaming it there as well. The tracks likewise depend on the
 * names of the parts under "Rig".
 */
#include "games/runner/character/character.h"
#include "games/runner/scenes/models.h"

namespace tapyard::runner {
namespace {

// The whole figure at one moment. A positive angle about x leans it forward, and swings a limb back.
struct Pose {
  // A pose written as {1.4f} sets the time alone and leaves the figure at rest: upright, with the
  // arms 22 degrees out.
  float time = 0;
  Vec3 shift{}, lean{}, head{}, leftArm{0, 0, -22}, rightArm{0, 0, 22};
  float leftLeg = 0, rightLeg = 0;
  Vec3 tail{};
};

Clip Motion(std::string name, const std::vector<Pose>& poses, bool loops = false) {
  Clip clip{std::move(name), {{"Rig", Property::Position}}, loops};
  // The empty name is the rig itself, whose angles lean the whole figure.
  for (const char* part : {"", "/Head", "/LeftArm", "/RightArm", "/LeftLeg", "/RightLeg", "/Tail"})
    clip.tracks.push_back({std::string("Rig") + part, Property::Angles});
  for (const Pose& pose : poses) {
    // The order must be that of the tracks above, as values and tracks are matched by index. A leg
    // has a single angle and swings about x alone.
    std::array values{pose.shift,
                      pose.lean,
                      pose.head,
                      pose.leftArm,
                      pose.rightArm,
                      kRight * pose.leftLeg,
                      kRight * pose.rightLeg,
                      pose.tail};
    for (size_t track = 0; track < values.size(); ++track)
      clip.tracks[track].keys.emplace_back(pose.time, values[track]);
  }
  return clip;
}

// Idle, Wave and Look each start and end at rest, so that they can follow one another without a
// jerk.
Clip Idle() {
  return Motion("Idle",
                {{0}, {.time = 0.7f, .shift = kUp * 0.02f, .head = {-4, 0, 3}, .tail = {10, 25, 0}}, {1.4f}});
}

Clip Waving() {
  auto wave = [](float time, float angle) {
    return Pose{.time = time, .lean = {0, 0, 5}, .head = {0, 0, 9}, .rightArm = {-25, 0, angle}};
  };
  return Motion("Wave",
                {{0}, wave(0.3f, 135), wave(0.5f, 95), wave(0.7f, 135), wave(0.9f, 95), wave(1.1f, 135), {1.5f}});
}

Clip Looking() {
  return Motion("Look", {{0}, {.time = 0.5f, .head = {0, 35, 5}}, {.time = 1.3f, .head = {0, -35, -5}}, {1.8f}});
}

// Hops on the spot during the countdown.
Clip WarmUp() {
  // The loop begins and ends in this same pose, at 0 and 0.44, so its seam does not show.
  Pose down{.lean = {10, 0, 0}, .leftArm = {-30, 0, -25}, .rightArm = {-30, 0, 25}, .tail = {10, -20, 0}},
      again = down;
  again.time = 0.44f;
  return Motion("Start",
                {down,
                 {.time = 0.22f,
                  .shift = kUp * 0.14f,
                  .leftArm = {-20, 0, -55},
                  .rightArm = {-20, 0, 55},
                  .tail = {20, 20, 0}},
                 again},
                true);
}

// `side` runs from -1 to 1 as the legs pass each other.
Pose Stride(float time, float side) {
  // Arms and legs swing against each other: at side 1 the left leg is 62 back and the left arm 65
  // forward. The lift uses the absolute value, so the body rises twice in a full cycle.
  return {time,
          kUp * 0.12f * std::abs(side),
          {12, 7 * side, 4 * side},
          {-8, -6 * side, 0},
          {-65 * side, 0, -32},
          {65 * side, 0, 32},
          62 * side,
          -62 * side,
          {20, 28 * side, 0}};
}

Clip Running() {
  Clip run =
      Motion("Run", {Stride(0, 1), Stride(0.11f, 0), Stride(0.22f, -1), Stride(0.33f, 0), Stride(0.44f, 1)}, true);
  // Linear easing keeps an even pace from key to key.
  for (Track& track : run.tracks) track.ease = ease::Linear;
  return run;
}

// At the speed that the controller sets, the jump and the slide each last 0.6.
Clip Jumping() {
  // The values follow the order of Pose's fields. The shift is empty throughout, so this clip adds
  // no height of its own. Empty braces for an arm would mean an angle of 0, not the rest pose.
  return Motion("Jump", {{0, {}, {-8, 0, 0}, {-10, 0, 0}, {0, 0, -130}, {0, 0, 130}, 40, -50, {-25, 0, 0}},
                         {0.3f, {}, {10, 0, 0}, {}, {0, 0, -110}, {0, 0, 110}, 75, -70, {20, 0, 0}},
                         {0.6f, {}, {14, 0, 0}, {}, {0, 0, -60}, {0, 0, 60}, -20, 10, {45, 0, 0}}});
}

Clip Sliding() {
  auto onBelly = [](float time, float roll) {
    // The roll also moves the legs apart: at 6 they stand at 38 and 2, at 0 both at 20.
    return Pose{time,        {0, 0.28f, -0.6f}, {86, roll, 0}, {-45, 0, 0},       {0, 0, -100},
                {0, 0, 100}, 20 + 3 * roll,     20 - 3 * roll, {-50, 4 * roll, 0}};
  };
  return Motion("Slide", {onBelly(0, 0), onBelly(0.15f, 6), onBelly(0.45f, -6), onBelly(0.6f, 0)}, true);
}

// Both Hit and Death use this pose, so a fatal hit passes from one clip to the other through a
// shared attitude.
Pose Reeling(float time) {
  return {time, {0, 0.15f, -0.55f}, {-32, 0, 8}, {-20, 0, 0}, {-40, 0, -110}, {-40, 0, 120}, -55, -15, {40, 0, 0}};
}

Clip Stumbling() {
  // It does not end at rest but leaning 12 forward, as the running strides do, because Run
  // follows.
  return Motion("Hit", {{0},
                        Reeling(0.14f),
                        {.time = 0.45f, .shift = {0, 0, -0.6f}, .lean = {8, 0, -10}, .head = {10, 25, 0}},
                        {.time = 0.75f, .shift = {0, 0, -0.2f}, .lean = {12, 0, 0}, .head = {0, -20, 0}}});
}

Clip Falling() {
  auto onBack = [](float time, float height) {
    return Pose{time, {0, height, 0.35f}, {-84, 0, 0}, {10, 20, 0}, {0, 0, -85}, {0, 0, 85}, -40, -20, {70, 0, 0}};
  };
  // The heights 0.3, 0.45 and 0.32 make the body bounce once before it lies still.
  return Motion("Death", {Reeling(0), onBack(0.3f, 0.3f), onBack(0.42f, 0.45f), onBack(0.55f, 0.32f)});
}

// The lambda keeps the pointer and not the text, so the parameter name must be a literal or live
// as long as the animator. True and false compare as 1 and 0.
std::function<bool(const Animator&)> Is(const char* parameter, float value) {
  return [=](const Animator& animator) { return animator.Value(parameter) == value; };
}

}  // namespace

Animator& AddCharacterAnimator(Object& character) {
  std::vector<AnimatorState> states{{.clip = Idle(), .onEnter = RandomAnimation{"RandomIdle", 2}},
                                    {Waving()},
                                    {Looking()},
                                    {WarmUp()},
                                    {Motion("runStart", {Stride(0, 0), Stride(0.11f, 1)})},
                                    {Running()},
                                    {Jumping(), 1, "JumpSpeed"},
                                    {Sliding(), 1, "JumpSpeed"},
                                    {.clip = Stumbling(), .onLeave = RestartRunning{}},
                                    {Falling()}};
  // Hit is reached by its trigger and names no state to come from. Idle goes on to Wave when
  // RandomIdle is 0, and the way to Look, which has no such condition, stands after it. No way
  // leads into Start or runStart, so they play only when other code asks for them, and none that
  // names Death leads out of it.
  std::vector<Transition> ways{{.to = "Hit", .trigger = "Hit"},
                               {.from = "Hit", .to = "Death", .when = Is("Dead", true)},
                               {.from = "Idle", .to = "Wave", .when = Is("RandomIdle", 0), .atEnd = true},
                               {.from = "Idle", .to = "Look", .atEnd = true},
                               {.from = "Wave", .to = "Idle", .atEnd = true},
                               {.from = "Look", .to = "Idle", .atEnd = true},
                               {.from = "Hit", .to = "Run", .atEnd = true},
                               {.from = "runStart", .to = "Run", .when = Is("Moving", true), .atEnd = true},
                               {.from = "Run", .to = "Jump", .when = Is("Jumping", true)},
                               {.from = "Run", .to = "Slide", .when = Is("Sliding", true)},
                               {.from = "Jump", .to = "Run", .when = Is("Jumping", false)},
                               {.from = "Slide", .to = "Run", .when = Is("Sliding", false)}};
  return character.Add<Animator>(std::move(states), std::move(ways));
}

}  // namespace tapyard::runner
