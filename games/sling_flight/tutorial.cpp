/*
 * Shows the tutorial until it has been dismissed once, and plays its pages in a loop.
 * PlaySceneFrames runs through the pictures, then ReplayVideo starts it again unless the button
 * has set videoStopped.
 */
#include "games/sling_flight/tutorial.h"

#include "games/sling_flight/menus.h"

namespace tapyard::sling_flight {

void Aerl_TutorialCanvas::CallForTutorialCanvas() {
  prefs::GetInt(kTutorialKey) == 1 ? DestroyTutorialCanvas(0) : ActivateCanvas();
}

void Aerl_TutorialCanvas::ActivateCanvas() { SetShown(*tutorialFadeGroup, true); }

void Aerl_TutorialCanvas::GotItButtonPressed() {
  DeactivateCanvas();
  Aerl_UIManager::Instance()->FadeTitlePanel();
  Variables().gameHasStarted = true;
}

void Aerl_TutorialCanvas::DeactivateCanvas() {
  videoStopped = true;
  SetShown(*tutorialFadeGroup, false);
  tutorialCavas->SetActive(false);
  DestroyTutorialCanvas(1);
}

void Aerl_TutorialCanvas::DestroyTutorialCanvas(float delay) {
  // Stored on either path, so the next CallForTutorialCanvas finds 1 and destroys the canvas with
  // no delay.
  prefs::SetInt(kTutorialKey, 1);
  Destroy(tutorialCavas, delay);
}

Routine Aerl_TutorialCanvas::PlaySceneFrames() {
  for (size_t page = 0; page < tutorialSprites.size(); ++page) {
    co_yield Seconds(1 / tutVideoFPS);
    ++index;
    tutVideoImageSlot->picture = tutorialSprites[page];
    if (videoStopped) break;
    co_yield NextFrame;
  }
  RoutineHandle replay = Start(ReplayVideo());
  co_yield replay;
}

Routine Aerl_TutorialCanvas::ReplayVideo() {
  co_yield EndOfFrame;
  // After a full pass index equals the number of pictures. A stop on the last page gives the same
  // count, so the flag is tested as well.
  if (index != tutorialSprites.size() || videoStopped) co_return;
  index = 0;
  StartVideo();
}

void Aerl_TutorialCanvas::SortSpriteArray() {
  std::sort(tutorialSprites.begin(), tutorialSprites.end(),
            [](const Picture& a, const Picture& b) { return a.Name() < b.Name(); });
  LogInfo("Done, Sorting!");
}

}  // namespace tapyard::sling_flight
