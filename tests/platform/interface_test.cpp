/*
 * Drives the interface with taps, drags and keys and checks which control, if any, took them.
 * AddNoting makes buttons that write their names into calls, and Tap hands back what was written
 * and empties the list. The screen is 720 by 1280 with its middle at kMiddle, while controls are
 * placed relative to the middle of their parent. The scene tests pay close attention to time,
 * since whether a press acts depends on how long ago the scene came and the finger last touched.
 */
#include "kit/theme.h"
#include "platform/services/links.h"
#include "tests/platform/platform_test.h"

namespace tapyard {
namespace {

constexpr Vec2 kMiddle{360, 640};

class Interface : public PlatformTest {
 protected:
  Object& NewCanvas(int order = 0) { return AddCanvas(NewObject("Screen"), "Canvas", order); }
  Button& AddNoting(Object& parent, const std::string& name, Vec2 at = {}) {
    return AddButton(parent, name, name, at, {200, 100}).Calls([this, name] { calls.push_back(name); });
  }
  std::vector<std::string> Tap(Vec2 at = kMiddle) {
    driver->Tap(at);
    return TakeCalls();
  }
};

TEST_F(Interface, ATapReachesOnlyTheTopmostOfOverlappingPanels) {
  Object& panel = AddDimmer(NewCanvas(5), "Panel");
  Group& group = panel.Add<Group>();
  // Upper spans 380 to 580 across and Lower 260 to 460. A tap at 360 thus meets the dimmer above
  // Lower, and one at 440 lies over both buttons.
  Button& upper = AddNoting(panel, "Upper", {120, 0});
  AddNoting(NewCanvas(), "Lower");
  EXPECT_THAT(Tap(), IsEmpty());
  EXPECT_THAT(Tap({440, 640}), ElementsAre("Upper"));
  EXPECT_EQ(SelectedObject().Get(), &upper.Owner());
  upper.interactable = false;
  // A button that is switched off still keeps the tap from what lies beneath, and the tap clears
  // the selection.
  EXPECT_THAT(Tap({440, 640}), IsEmpty());
  EXPECT_FALSE(SelectedObject());
  group.takesTaps = false;
  EXPECT_THAT(Tap({440, 640}), ElementsAre("Lower"));
  SelectedObject()->SetActive(false);
  EXPECT_FALSE(SelectedObject());
}

// The play beneath a control leaves alone the whole of a press that began on it, however far the finger slides.
TEST_F(Interface, APressThatBeganOnTheInterfaceStaysTheInterfacesUntilTheNextPress) {
  Object& canvas = NewCanvas();
  AddCard(canvas, "Card", {0, -540}, {720, 200});
  AddNoting(canvas, "Button");
  // The card covers heights 0 to 200 and the button 590 to 690. Each drag ends on free ground, so
  // only its start can decide, and the last one shows that a new press is judged afresh.
  for (auto [at, onInterface] : {std::pair{kMiddle, true}, {Vec2(360, 100), true}, {Vec2(360, 1000), false}}) {
    driver->Drag(at, {600, 1100});
    EXPECT_EQ(IsPressOnInterface(), onInterface) << at.y;
  }
}

// Counts the frames in which the scene beneath the panels hears the back key.
class BackListener : public Component {
 public:
  explicit BackListener(int& heard) : heard_(&heard) {}

 private:
  void OnFrame() override { *heard_ += BackPressed(); }
  int* heard_;
};

TEST_F(Interface, TheBackKeyClicksTheTopmostControlInReachThatAnswersItAndGoesNoFurther) {
  int heard = 0;
  NewObject("Game").Add<BackListener>(heard);
  AddNoting(NewCanvas(), "Lower").answersBack = true;
  Object& panel = AddDimmer(NewCanvas(5), "Panel");
  Button& upper = AddNoting(panel, "Upper", {0, 300});
  upper.answersBack = true;
  driver->Key("Escape");
  EXPECT_THAT(TakeCalls(), ElementsAre("Upper"));
  upper.answersBack = false;
  driver->Key("Escape");
  EXPECT_THAT(TakeCalls(), IsEmpty()) << "the panel hides the lower one";
  // Two presses of the key so far and one heard: the first went to Upper alone, the second found
  // no control in reach and came through to the game.
  EXPECT_EQ(heard, 1);
  panel.SetActive(false);
  driver->Key("Escape");
  EXPECT_THAT(TakeCalls(), ElementsAre("Lower"));
  EXPECT_EQ(heard, 1);
}

TEST_F(Interface, APressAndReleaseInOneFrameStillClickButSlidingOffDoesNot) {
  AddNoting(NewCanvas(), "Button");
  // Goes to the input directly, because the driver's Press and Release take a frame each.
  Input::Get().Press(kMiddle);
  Input::Get().Release();
  driver->Frame();
  // The release is held back for a frame, so that a game which looks once a frame does not miss
  // the press.
  EXPECT_TRUE(Finger().pressed && Finger().held && !Finger().released);
  driver->Frame();
  EXPECT_TRUE(Finger().released);
  EXPECT_THAT(TakeCalls(), ElementsAre("Button"));
  // The button ends at a height of 690, so the finger is lifted well outside it.
  driver->Drag(kMiddle, {360, 900});
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

// Asks for a scene in every frame, as a game's own flow does when a round is over.
class SceneAsker : public Component {
 public:
  std::string scene;
  LoadMode mode = LoadMode::Single;

 private:
  void OnFrame() override {
    if (!scene.empty()) LoadScene(scene, mode);
  }
};

// The way home that the player taps is not lost to a scene that the game asks for in the same frame.
TEST_F(Interface, ASceneAskedForAtATapWinsOverThoseTheGameAsksForInItsFrame) {
  auto mark = [](const char* name) { return [name](Object& scene) { scene.AddChild(name); }; };
  struct Case {
    const char* asked;
    LoadMode mode;
    bool tapped;
    std::set<std::string> there;
  };
  for (const Case& one :
       {Case{"", LoadMode::Single, true, {"AtHome"}}, Case{"Next", LoadMode::Single, false, {"AtNext"}},
        Case{"Next", LoadMode::Single, true, {"AtHome"}}, Case{"Next", LoadMode::Additive, true, {"AtHome"}}}) {
    launch.scenes = {{"Home", 1, mark("AtHome")}, {"Next", 2, mark("AtNext")}};
    SceneAsker* asker = nullptr;
    StartWith([&](Object& scene) {
      asker = &scene.AddChild("Asker").Add<SceneAsker>();
      AddButton(AddCanvas(scene, "Canvas"), "Leave", "Leave", {}, {200, 100}).Calls([] { LoadScene("Home"); });
    });
    driver->Press(kMiddle);
    // Set only after the press, so that the game's first request falls in the very frame in which
    // the tap ends. Set earlier, it would change the scene before the button was clicked.
    asker->scene = one.asked;
    asker->mode = one.mode;
    one.tapped ? driver->Release() : driver->Frame();
    std::set<std::string> there;
    for (const char* name : {"AtHome", "AtNext"})
      if (FindObject(name)) there.insert(name);
    // When both ask, Home alone remains, even if the game's scene was only to be added.
    EXPECT_EQ(there, one.there) << one.asked << " " << one.tapped << " " << int(one.mode);
  }
}

// Counts the frames in which the game beneath the interface sees the finger down or lifted.
class FingerWatcher : public Component {
 public:
  explicit FingerWatcher(int& seen) : seen_(&seen) {}

 private:
  void OnFrame() override { *seen_ += Finger().held || Finger().released || TouchCount() > 0; }
  int* seen_;
};

// A press meant for what was there before a scene came, or made in the scene's first quarter of a second, reaches
// neither its controls nor its colliders nor its play; a later one does.
TEST_F(Interface, APressFromBeforeASceneOrFromItsFirstQuarterSecondNeverActsInIt) {
  // The button sits 400 above the middle: 640 + 400 = 1040. A press at kMiddle meets the block
  // instead, so the two spots try a control and a collider in turn.
  constexpr Vec2 kOnButton{360, 1040};
  int seen = 0;
  launch.scenes = {{"Next", 1, [&](Object& scene) {
                      scene.AddChild("Camera").At(0, 0, -10).Add<Camera>().orthographic = true;
                      scene.AddChild("Block").Add<RectCollider>(Vec2(1)).Owner().Add<Probe>(calls);
                      scene.AddChild("Game").Add<FingerWatcher>(seen);
                      AddNoting(AddCanvas(scene, "Canvas"), "There", {0, 400});
                    }}};
  // What the finger did, without the block's coming and going.
  auto acted = [this] {
    std::vector<std::string> done = TakeCalls();
    // The probe also notes its object's life, which differs with the scene changes and says
    // nothing about the finger.
    const std::set<std::string> lives{"Block.Create", "Block.Enable", "Block.Start", "Block.Disable",
                                      "Block.Destroy"};
    std::erase_if(done, [&](const std::string& call) { return lives.contains(call); });
    return done;
  };
  struct Case {
    const char* name;
    bool heldAcross;
    float after;
    bool acts;
  };
  // The first press is older than the scene and stays dead although it is held for half a second,
  // beyond the quarter. The others fall on both sides of that limit, at 0.2 and 0.3 s.
  for (const Case& one : {Case{"held across", true, 0.5f, false}, Case{"at once", false, 0, false},
                          Case{"soon", false, 0.2f, false}, Case{"later", false, 0.3f, true}}) {
    for (Vec2 spot : {kMiddle, kOnButton}) {
      StartWith([](Object&) {});
      if (one.heldAcross) driver->Press(spot);
      LoadScene("Next");
      driver->Frame();
      // Starts the count once the scene is there, so that it covers nothing from before.
      seen = 0;
      driver->Wait(one.after);
      if (!one.heldAcross) driver->Press(spot);
      driver->Release();
      driver->Frame();
      std::vector<std::string> acts =
          spot == kMiddle ? std::vector<std::string>{"Block.PointerEnter", "Block.Press", "Block.Release"}
                          : std::vector<std::string>{"There"};
      EXPECT_EQ(acted(), one.acts ? acts : std::vector<std::string>{}) << one.name << " at " << spot.y;
      EXPECT_EQ(seen > 0, one.acts) << one.name << " at " << spot.y;
      // Longer than a quarter of a second, so the tap that follows does not count as a
      // continuation of the one before.
      driver->Wait(0.3f);
      driver->Tap(spot);
      EXPECT_EQ(acted(), acts) << one.name << " at " << spot.y << ": a later press acts";
    }
  }
}

// Taps that go on from the scene before, however quickly, act in none of its first second; a tap after a pause
// of a quarter second does, and so does one a second after the scene came, however long the burst.
TEST_F(Interface, ABurstOfTapsGoesOnInANewSceneWithoutActingInIt) {
  int seen = 0;
  launch.scenes = {{"Next", 1, [&](Object& scene) { scene.AddChild("Game").Add<FingerWatcher>(seen); }}};
  // All the gaps are shorter than the quarter second that would end a burst.
  for (float gap : {0.05f, 0.1f, 0.2f}) {
    StartWith([](Object&) {});
    LoadScene("Next");
    driver->Frame();
    seen = 0;
    float time = 0;
    // Press and Release take a frame each, hence the two sixtieths. With a gap of 0.05 a round
    // takes 0.083 s and the loop ends after 11 rounds at 0.917, still short of a second.
    for (; time < 0.9f; time += gap + 2 / 60.f) {
      driver->Press(kMiddle);
      driver->Release();
      driver->Wait(gap);
    }
    EXPECT_EQ(seen, 0) << "taps " << gap << " s apart";
    // Fills up the second. With the gap of 0.05 the finger has then rested for only 0.13 s, so it
    // is the age of the scene and not a pause that lets the tap act.
    driver->Wait(1 - time);
    driver->Tap(kMiddle);
    EXPECT_GT(seen, 0) << "a second after the scene came, taps " << gap << " s apart";
  }
  StartWith([](Object&) {});
  LoadScene("Next");
  driver->Frame();
  driver->Press(kMiddle);
  driver->Release();
  // Forgets the tap that came at once. The next one comes about a third of a second into the
  // scene, so here it is the pause that counts.
  seen = 0;
  driver->Wait(0.3f);
  driver->Tap(kMiddle);
  EXPECT_GT(seen, 0) << "after a pause";
}

TEST_F(Interface, AScrollViewFollowsGlidesStopsAtItsEndAndClicksNothing) {
  ScrollView& view = AddScrollView(NewCanvas(), "List", {}, {200, 500});
  Object& content = view.content->Owner();
  content.Add<Layout>(1, Vec2(200, 100));
  for (int row = 0; row < 30; ++row) AddNoting(content, fmt::format("Row{}", row));
  Settle();
  EXPECT_THAT(Tap({360, 940}), IsEmpty());
  driver->Drag(kMiddle, kMiddle + Vec2(0, 200), 10);
  // The content starts at 250, and a drag of 200 takes it to about 450. The wait below lets it
  // glide on past 600 after the finger has left.
  EXPECT_NEAR(content.LocalPosition().y, 450, 25);
  driver->Wait(2);
  EXPECT_GT(content.LocalPosition().y, 600);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_FALSE(driver->CanTap("Row0"));
  Click("Row29");
  EXPECT_THAT(TakeCalls(), ElementsAre("Row29"));
  driver->Drag(kMiddle, kMiddle + Vec2(0, 200));
  driver->Wait(2);
  // Thirty rows of 100 make 3000, of which the view shows 500, so it can scroll by 2500: 250 +
  // 2500 = 2750. Pulling further must not leave it beyond that.
  EXPECT_EQ(content.LocalPosition().y, 2750);
}

TEST_F(Interface, SlidersTogglesAndFieldsTakeTheFingerAndTheKeys) {
  Object& canvas = NewCanvas();
  Slider& slider = kit::AddSlider(canvas, "Slider", {}, 400);
  Toggle& toggle = kit::AddToggle(canvas, "Toggle", {0, 200});
  InputField& field = kit::AddInputField(canvas, "Field", {0, -200}, {400, 88});
  field.text = "old";
  field.onEndEdit.Add([this](const std::string& text) { calls.push_back(text); });
  Tap();
  EXPECT_NEAR(slider.Value(), 0.5f, 0.01f);
  // The slider ends at 560 across, so 700 lies past it and the value stops at 1; the height of the
  // finger does not matter.
  driver->Drag(kMiddle, {700, 100});
  EXPECT_EQ(slider.Value(), 1);
  Click("Toggle");
  EXPECT_TRUE(toggle.IsOn());
  Click("Field");
  driver->Type("Zoë");
  driver->Key("Backspace");
  driver->Key("Copy");
  driver->Key("Return");
  // Typing replaced the old text, and one Backspace took the whole last letter, which is two bytes
  // in UTF-8.
  EXPECT_THAT(TakeCalls(), ElementsAre("Zo"));
  EXPECT_EQ(Desktop::Get().clipboard, "Zo");
}

TEST_F(Interface, TextStaysWithinItsRectangle) {
  for (int lines : {1, 3}) {
    for (const std::string& words :
         {std::string("Some words that are too many for a line"), std::string(9000, 'W')}) {
      Text& text = AddLabel(NewCanvas(), "Label", words, {}, {.size = 40, .width = 200, .lines = lines});
      Vec2 room = text.Owner().Get<Rect>().size, used(text.LocalBounds().Size());
      // The lower bound of 100 keeps a label that shows next to nothing from passing.
      EXPECT_TRUE(used.x > 100 && used.x <= room.x + 1 && used.y <= room.y + 13) << used.x << " by " << used.y;
      // Only the 9000 letters are sure not to fit; whether the short phrase is cut is left open.
      if (words.size() > 100) {
        EXPECT_TRUE(text.IsCutShort());
      }
    }
  }
}

// It shrinks as far as it must rather than be cut short.
TEST_F(Interface, ANumberStaysWhole) {
  for (const char* words : {"2147483647", "HIGH SCORE 2147483647", "x2147483647"}) {
    Text& text = AddLabel(NewCanvas(), "Label", words, {}, {.size = 40, .width = 66});
    EXPECT_FALSE(text.IsCutShort()) << words;
    EXPECT_LE(text.LocalBounds().Size().x, 66.1f) << words;
  }
}

}  // namespace
}  // namespace tapyard
