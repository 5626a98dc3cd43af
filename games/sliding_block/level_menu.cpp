/*
 * Leads from the choice of a difficulty to a level and on to the game. The difficulty panel covers
 * the choice while it rests at middlestart, and moves away to show the level buttons. Picking a
 * level writes it to the shared data, slides the game screen in, and has the board built when the
 * slide ends. OnStart adds the game's scene, whose screen sets the Data().main that SlideToLevel
 * uses. The shared lock turns away most presses during the slides that hold it.
 */
#include "games/sliding_block/game_manager.h"
#include "games/sliding_block/game_screen.h"
#include "games/sliding_block/localisation.h"
#include "games/sliding_block/menus.h"

namespace tapyard::sliding_block::inline Ferrow_cratejam {
namespace {

constexpr Color kSolved{1, 0.49333334f, 0, 1}, kUnsolved{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void Qal_LevelMenu::OnEnable() {
  // The resting place of the difficulty panel. GoBack compares against it to tell which of the two
  // choices is showing.
  middlestart = difficultPanel->LocalPosition();
  all_mainMenu = FindObject("all_mainMenu");
  // Beside a main menu the levels wait out of view until that menu slides them in.
  if (all_mainMenu) Put(*all_level, moveX());
}

void Qal_LevelMenu::OnStart() {
  Manager().init();
  Data().resetData();
  Qal_Localization::Instance()->SetLanguage(0);
  if (FindObject("all_game")) return;
  LoadScene("Qal_Game", LoadMode::Additive);
  for (const char* name : kDifficulties) Localise(difficultPanel->Child(name), name);
  Localise(difficultPanel->Child("txttitle"), "levelTitle");
  initLevels();
}

void Qal_LevelMenu::initLevels() {
  initView();
  mainContainer->SetActive(true);
}

// Makes enough buttons for the difficulty with the most levels, and refreshView then hides the
// surplus. With totals of 20 and 50, 50 buttons are made and 30 of them are hidden for the first.
void Qal_LevelMenu::initView() {
  const auto& totals = Qal_GameData::totalLevel;
  int most = *std::max_element(totals.begin(), totals.end());
  for (int number = 1; number <= most; ++number) {
    Object& button = *buttonArray.emplace_back(Copy(levelButton, *btnParent));
    button.name = fmt::format("level{}", number);
    Text& label = button.Child("Face/Text").Get<Text>();
    // clickLevel reads the level back from this caption, so it must remain a plain number.
    label.text = std::to_string(number);
    label.size = number < 100 ? 33 : 25;
    button.Get<Button>().Calls(*this, &Qal_LevelMenu::clickLevel, Ref<Object>(button));
    button.Child("Face/lock").SetActive(false);
  }
  if (Object* confirm = mainContainer->FindChild("confirm")) Localise(*confirm, "continue");
}

// The frontier itself is open: at frontier 3, level 3 can be played and level 4 is locked. With
// enableLock off, no level is locked.
bool Qal_LevelMenu::IsLocked(int level) const { return enableLock && level > Data().Frontier(); }

void Qal_LevelMenu::refreshView() {
  Data().resetData();
  // OnStart can return before any button is made, and the at() below would throw on an empty list.
  if (buttonArray.empty()) return;
  for (int level = 0; const Ref<Object>& button : buttonArray) ShowButton(*button, level++);
  Localise(mainContainer->Child("txtDifficulty"), kDifficulties.at(size_t(*Qal_GameData::difficulty)));
  btnParent->Get<Layout>().Arrange();
  // After a win on the last level the frontier lies one past it, so the smaller of the two is
  // taken: with 20 levels, 19 and not 20.
  btnParent->FirstAbove<ScrollView>()->Reveal(
      *buttonArray.at(size_t(std::min(Data().Frontier(), Data().LastLevel()))));
}

void Qal_LevelMenu::ShowButton(Object& button, int level) {
  button.SetActive(level <= Qal_GameData::LastLevel());
  // levelStates has no entry for a level beyond this difficulty's last, so going on with a hidden
  // button would make at() throw.
  if (!button.IsActive()) return;
  button.Child("Face/lock").SetActive(IsLocked(level));
  button.Child("Face/Text").SetActive(!IsLocked(level));
  button.Child("Lip").SetActive(!IsLocked(level));
  button.Child("Next").SetActive(level == Data().Frontier());
  button.Get<Group>().alpha = IsLocked(level) ? 0.25f : 1;
  bool solved = Data().levelStates.at(size_t(*Qal_GameData::difficulty)).at(size_t(level)) == 1;
  button.Child("Face").Get<Image>().color = solved ? kSolved : kUnsolved;
}

// This slide holds no lock, so its end must not clear that of a later one.
void Qal_LevelMenu::selectDifficulty(Ref<Object> g) {
  if (Data().isLock) return;
  PlayClick();
  // The position of the name is the number of the difficulty, so "btnadvanced" gives 2. An unknown
  // name leaves the difficulty as it was.
  if (auto named = std::find(kDifficulties.begin(), kDifficulties.end(), g->name); named != kDifficulties.end())
    *Qal_GameData::difficulty = int(named - kDifficulties.begin());
  // The panel moves down by the full height of this screen's rectangle, which uncovers the levels.
  MoveLocalTo(*difficultPanel, middlestart - kUp * Owner().Get<Rect>().size.y, 0.5f);
  refreshView();
}

void Qal_LevelMenu::chooseDiff() {
  // Tests and takes the lock in one step. If another slide holds it, it stays taken, and that
  // slide releases it.
  if (std::exchange(Data().isLock, true)) return;
  PlayClick();
  MoveLocalTo(*difficultPanel, middlestart, 0.4f).Then(Unlock);
}

// Brings the difficulties back without a slide. The main menu calls this just before it slides the
// levels in, so they open on that choice.
void Qal_LevelMenu::refreshLevel() {
  difficultPanel->SetLocalPosition(middlestart);
  Unlock();
}

void Qal_LevelMenu::clickLevel(Ref<Object> button) {
  if (Data().isLock) return;
  PlayClick();
  // The caption counts from 1 and the level from 0: a button showing 7 starts level 6.
  if (int level = std::stoi(CaptionOf(*button)) - 1; !IsLocked(level)) SlideToLevel(level);
}

// It acts also under the lock: a press during a slide turns the panels to the game, which the new slide brings.
void Qal_LevelMenu::continueLevel() { SlideToLevel(std::min(Data().Frontier(), Qal_GameData::LastLevel())); }

void Qal_LevelMenu::SlideToLevel(int level) {
  Ref<Qal_MainScript> game = Data().main;
  // Has to precede refreshView, which shows this level's number on the game screen.
  Data().cLevel = level;
  Data().isLock = true;
  game->refreshView();
  Slide(*game->all_game, 0);
  // The board is set up before the lock is released, so presses that respect the lock cannot reach
  // it half way.
  Slide(*all_level, -moveX()).Then([game] {
    game->init();
    Unlock();
  });
}

void Qal_LevelMenu::backMain() {
  if (Data().isLock) return;
  PlayClick();
  // With no main menu in the loaded scenes there is no panel to slide to, so its scene is faded
  // in.
  if (!all_mainMenu) return fadeIn("Qal_MainMenu");
  Data().isLock = true;
  Slide(*all_mainMenu, 0).Then(Unlock);
  Slide(*all_level, moveX());
}

void Qal_LevelMenu::fadeInOver(const std::string& sceneName) {
  Screen::fadeInOver(sceneName);
  Unlock();
}

// A dot's parent is named by four letters and its page's number.
void Qal_LevelMenu::clickDot(Ref<Object> dot) {
  // Skips the four letters, so a parent named "page2" gives 2.
  page = std::stoi(dot->Parent()->name.substr(4));
  // Makes move ignore dragging until dotclicked, at the end of the slide, allows it again.
  canmove = false;
  returnPage();
}

void Qal_LevelMenu::returnPage() {
  Object& pages = *gContainer.at(0)->Parent();
  // The parent moves by the opposite of the page's own offset: a page at x 1600 comes into view
  // with the parent at -1600.
  MoveLocalTo(pages, {-gContainer.at(size_t(page))->LocalPosition().x, pages.LocalPosition().y, 0}, 0.3f)
      .Eased(ease::OutExpo)
      .InRealTime()
      .Then(Bind(*this, &Qal_LevelMenu::dotclicked));
}

void Qal_LevelMenu::dotclicked() {
  canmove = true;
  setpageDot();
}

void Qal_LevelMenu::setpageDot() {
  for (int index = 0; const Ref<Object>& dot : pageDots)
    dot->Get<Image>().color = WithAlpha(kWhite, index++ == page ? 1 : 0.5f);
}

void Qal_LevelMenu::move(float distance) {
  if (!canmove) return;
  for (Object* child : mainContainer->Children()) child->Translate(kRight * distance, Space::Own);
}

}  // namespace tapyard::sliding_block::inline Ferrow_cratejam
