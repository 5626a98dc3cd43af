/*
 * Checks when banners and interstitials appear and go, in the menu, on request and by rule. The
 * fixture turns all adverts on before a scene starts, and the tests then look for banner texts or
 * count the sheets that can be closed.
 */
#include "hub/hub_adverts.h"
#include "tests/hub/hub_test.h"

namespace tapyard::hub {
namespace {

class HubAdverts : public Hub {
 protected:
  HubAdverts() { UseAllAdverts(); }

  bool HasBanner() {
    // A frame is run first, so the texts reflect the latest request or closing.
    driver->Frame();
    std::vector<std::string> texts = driver->Texts();
    return std::any_of(texts.begin(), texts.end(),
                       [](const std::string& text) { return text.starts_with("Advert: "); });
  }
  // How many interstitials show after an advert object comes on, and perhaps is called.
  int Showings(AdvertRule rule, bool call = false) {
    Object& object = AddAdvertObject(NewObject("Holder"), rule);
    object.SetActive(true);
    if (call) object.Send({"FullReklam"});
    int shown = 0;
    // CloseSheet answers whether it closed something, so the sum counts sheets over ten frames.
    for (int frame = 0; frame < 10; ++frame, driver->Frame()) shown += driver->CloseSheet();
    return shown;
  }
};

TEST_F(HubAdverts, TheMenusBannerOutlivesItButIsOffAsShipped) {
  StartInHub();
  Enter("knife");
  EXPECT_TRUE(HasBanner());
  launch.configFile.clear();
  StartInHub();
  driver->Wait(6);
  EXPECT_FALSE(HasBanner());
  EXPECT_EQ(Showings(AdvertRule::Always), 0);
}

TEST_F(HubAdverts, OnlyTheNewestBannerOnRequestCanBeClosed) {
  StartIn("Gameplay");
  auto& banners = NewObject("Banners").Add<NewBannerAds>();
  // The first round ends with no banner. In the second, closing removes one of two, so the earlier
  // banner still shows.
  for (int requests : {1, 2}) {
    for (int request = 0; request < requests; ++request) banners.ReklamiGoster();
    EXPECT_TRUE(HasBanner());
    banners.ReklamKapat();
    EXPECT_EQ(HasBanner(), requests == 2);
  }
}

TEST_F(HubAdverts, EachInterstitialShowsByItsRule) {
  StartIn("Gameplay");
  EXPECT_EQ(Showings(AdvertRule::Always), 1);
  EXPECT_EQ(Showings(AdvertRule::WhenCalled), 0);
  EXPECT_EQ(Showings(AdvertRule::WhenCalled, true), 1);
  FindAll<Vuxa::ReklamInterstitial>().back()->FullReklam();
  EXPECT_TRUE(driver->CloseSheet()) << "a closed advert was requested anew";
  int shown = 0;
  for (int start = 0; start < 90; ++start) shown += Showings(AdvertRule::OneInThree);
  // One in three of 90 gives 30, with a standard deviation of about 4.5.
  EXPECT_NEAR(shown, 30, 12);
}

}  // namespace
}  // namespace tapyard::hub
