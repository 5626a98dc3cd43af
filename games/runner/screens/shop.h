#pragma once

#include "games/runner/character/consumables.h"

namespace tapyard::runner {

// The two counters of coins and premium coins.
struct Balances {
  Ref<Text> coinCounter, premiumCounter;

  // Shows what the profile holds.
  void Show() const;
};

// One row of a shop list.
class ShopItemListItem : public Component {
 public:
  Ref<Image> icon;
  // The parent of `premiumText` is the whole premium price.
  Ref<Text> nameText, pricetext, premiumText, countText;
  Ref<Button> buyButton;
  Picture buyButtonSprite, disabledButtonSprite;
};

// One tab of the shop.
class ShopList : public Component {
 public:
  Template itemTemplate;
  Ref<Object> listRoot;

  virtual void Populate() = 0;
  void Open();
  void Close();
  void Refresh();

 protected:
  struct Ware {
    std::string name;
    Picture icon;
    int cost, premiumCost;
    // Puts it in the profile.
    std::function<void()> give;
    // Shows in the row whether, or how often, it is owned.
    std::function<void(ShopItemListItem&)> showStock;
  };

  void Clear();
  void AddRow(const Ware& ware);
  // For what is bought once, and is then in that list of the profile under that name.
  static std::function<void(ShopItemListItem&)> OwnedIn(std::vector<std::string> PlayerData::*list,
                                                        std::string name);
  virtual void AfterPurchase() { Refresh(); }

 private:
  void Buy(const Ware& ware);

  std::vector<std::function<void()>> m_RefreshCallback;
};

class ShopItemList : public ShopList {
  void Populate() override;
};

class ShopCharacterList : public ShopList {
  void Populate() override;
  void AfterPurchase() override { Populate(); }
};

class ShopThemeList : public ShopList {
  void Populate() override;
  void AfterPurchase() override { Populate(); }
};

class ShopAccessoriesList : public ShopList {
 public:
  Template headerTemplate;

 private:
  void Populate() override;
};

// The shop, a scene of its own that is loaded over the main one.
class ShopUI : public Component {
 public:
  static constexpr const char* kScene = "shop";
  static void OpenScene();

  ConsumableDatabase consumableDatabase;
  Ref<ShopList> itemList, characterList, accessoriesList, themeList;
  Balances balances;

  void OpenItemList() { SwitchTo(itemList); }
  void OpenCharacterList() { SwitchTo(characterList); }
  void OpenThemeList() { SwitchTo(themeList); }
  void OpenAccessoriesList() { SwitchTo(accessoriesList); }
  void CloseScene();
  void ShowRewardedAd();
  void LoadScene(const std::string& scene) { tapyard::LoadScene(scene); }

 private:
  static constexpr int k_AdRewardCoins = 100;

  void OnStart() override;
  void OnFrame() override { balances.Show(); }
  void SwitchTo(Ref<ShopList> list);
  void PayForAdvert();

  Ref<ShopList> m_OpenList;
};

}  // namespace tapyard::runner
