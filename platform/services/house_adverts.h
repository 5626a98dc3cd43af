#pragma once

#include <functional>
#include <string>
#include <vector>

// What the advert services put on the screen.
namespace tapyard::adverts {

struct HouseAdvert {
  std::string title, picture;
};
enum class Cover { None, Interstitial, Rewarded };

void SetHouseAdverts(std::vector<HouseAdvert> adverts);
void ShowBannerStrip(bool shown, bool atTop = false);
// Covers the game until the player closes it. `onClosed` hears whether it ran to its end.
void ShowCover(Cover kind, std::function<void(bool watched)> onClosed);
Cover CurrentCover();
void AdvanceCover(float seconds);

}  // namespace tapyard::adverts
