#pragma once

#include "hub/launching.h"
#include "hub/menu_panels.h"
#include "kit/backdrop.h"
#include "kit/theme.h"

namespace tapyard::hub {

inline constexpr kit::Sky kHubSky{Hex(0x302e72), Hex(0x1a1938)};

void BuildSplash(Object& scene);
void BuildTopMenu(Object& scene);
void BuildAbsentGame(Object& scene, const std::string& title);

// The panels of the top menu. Each adds its opening button to `header`.
void AddScoreboard(Object& scene, Object& header, Object& panels);
void AddMoreGames(Object& scene, Object& header, Object& panels);
void AddQuitPanel(Object& scene, Object& header, Object& panels);
void AddRatePopup(Object& scene, Object& panels);
void AddPopUp(KategoriGames& categories, SahneKontrol& control, Object& header, Object& panels);

// The line that says, from the frame on which it is found, that progress cannot be saved. It lifts `lifted` by
// `lift` to make room.
Object& AddSavingNote(Object& canvas, float y, Ref<Object> lifted = {}, float lift = 0);

// One of the round buttons at the top, counted from the right.
Button& AddHeaderButton(Object& header, std::string name, const char* icon, int place, Color color = kWhite);

}  // namespace tapyard::hub
