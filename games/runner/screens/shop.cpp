/*
 * Fills the shop's tabs with rows and sells what they show. Each list's Populate turns database
 * entries into wares, and AddRow makes a row for each and keeps a callback that marks its price
 * and stock from the profile. Buy charges, gives and saves, and then lets AfterPurchase refresh
 * those rows or rebuild them. The shop has one open list at a time, and its databases must be
 * loaded before the first one opens.
 */
#include "games/runner/screens/shop.h"

#include "games/runner/music.h"
#include "games/runner/profile/databases.h"
#include "games/runner/screens/loadout_state.h"
#include "kit/effects.h"
#include "kit/sounds.h"

namespace tapyard::runner {
namespace {

// Called once for each currency, so it only ever switches the button off: the second call must not
// undo a shortfall found by the first. A price equal to the balance can still be paid.
void MarkPrice(ShopItemListItem& row, Text& text, int price, int balance) {
  constexpr Color kRed = Hex(0xe02040);
  text.color = price > balance ? kRed : kBlack;
  if (price > balance) row.buyButton->interactable = false;
}

}  // namespace

void Balances::Show() const {
  coinCounter->text = std::to_string(Profile().coins);
  premiumCounter->text = std::to_string(Profile().premium);
}

void ShopList::Open() {
  Populate();
  Owner().SetActive(true);
}

// The rows stay until the next Open, whose Populate clears them before it builds new ones.
void ShopList::Close() {
  Owner().SetActive(false);
  m_RefreshCallback.clear();
}

void ShopList::Refresh() {
  for (const auto& refresh : m_RefreshCallback) refresh();
}

void ShopList::Clear() {
  m_RefreshCallback.clear();
  DestroyChildren(*listRoot);
}

void ShopList::AddRow(const Ware& ware) {
  Ref<ShopItemListItem> row = Copy(itemTemplate, *listRoot).Get<ShopItemListItem>();
  row->icon->picture = ware.icon;
  row->nameText->text = ware.name;
  row->pricetext->text = std::to_string(ware.cost);
  row->premiumText->text = std::to_string(ware.premiumCost);
  row->premiumText->Owner().Parent()->SetActive(ware.premiumCost >= 1);
  Object& button = row->buyButton->Calls(*this, &ShopList::Buy, ware).Owner();
  button.name = "Buy " + ware.name;
  button.Get<Image>().picture = row->buyButtonSprite;
  // The callback outlives this call, so it holds its own copies of the row reference and the ware.
  m_RefreshCallback.push_back([row, ware] {
    MarkPrice(*row, *row->pricetext, ware.cost, Profile().coins);
    MarkPrice(*row, *row->premiumText, ware.premiumCost, Profile().premium);
    // Runs after both prices, so that an owned ware ends up disabled even when it is affordable.
    ware.showStock(*row);
  });
  m_RefreshCallback.back()();
}

// The member pointer picks the profile list to search, so one function serves characters, themes
// and accessories. The search runs at each refresh, which is how a row turns to "Owned" after its
// purchase.
std::function<void(ShopItemListItem&)> ShopList::OwnedIn(std::vector<std::string> PlayerData::*list,
                                                         std::string name) {
  return [list, name](ShopItemListItem& row) {
    if (!Contains(Profile().*list, name)) return;
    row.buyButton->interactable = false;
    row.buyButton->Owner().Get<Image>().picture = row.disabledButtonSprite;
    row.buyButton->Owner().Child(0).Get<Text>().text = "Owned";
  };
}

void ShopList::Buy(const Ware& ware) {
  // Costs go in negated: a ware of 100 coins and no premium calls Earn(-100, 0). The save follows
  // the giving, so that it holds both the payment and the ware.
  Profile().Earn(-ware.cost, -ware.premiumCost);
  ware.give();
  Profile().Save();
  MenuSounds::Play(kit::UnlockSound());
  kit::Burst(kit::Sparkles(kGold, 100), Owner(), Owner().ToLocal({Finger().position, 0}));
  // Must stay last, because the lists that repopulate here destroy the row whose button was
  // pressed.
  AfterPurchase();
}

void ShopItemList::Populate() {
  Clear();
  for (int number = 0; number <= int(ConsumableType::MAX_COUNT); ++number) {
    auto type = ConsumableType(number);
    auto showCount = [type](ShopItemListItem& row) {
      row.countText->Owner().SetActive(true);
      row.countText->text = std::to_string(Profile().CountOf(type));
    };
    // A type for which the database has no entry gets no row.
    if (const Consumable* c = ConsumableDatabase::GetConsumbale(type))
      AddRow({c->GetConsumableName(), c->icon, c->GetPrice(), c->GetPremiumCost(), [type] { Profile().Add(type); },
              showCount});
  }
}

void ShopCharacterList::Populate() {
  Clear();
  for (const auto& [name, object] : CharacterDatabase::dictionary()) {
    const auto& character = object->Get<HplCharacter>();
    AddRow({name, character.icon, character.cost, character.premiumCost,
            [name = name] { Profile().AddCharacter(name); }, OwnedIn(&PlayerData::characters, name)});
  }
}

void ShopThemeList::Populate() {
  Clear();
  for (const auto& [name, theme] : ThemeDatabase::dictionnary())
    AddRow({name, theme->themeIcon, theme->cost, theme->premiumCost, [name = name] { Profile().AddTheme(name); },
            OwnedIn(&PlayerData::themes, name)});
}

void ShopAccessoriesList::Populate() {
  Clear();
  for (const auto& [name, object] : CharacterDatabase::dictionary()) {
    const auto& character = object->Get<HplCharacter>();
    if (character.accessories.empty()) continue;
    auto& header = Copy(headerTemplate, *listRoot).Get<ShopItemListItem>();
    header.nameText->text = name;
    header.icon->picture = character.icon;
    for (const Ref<CharacterAccessories>& accessory : character.accessories) {
      // The profile keeps the accessories of all characters in one list, so ownership goes by the
      // compound name while the row shows the plain one.
      std::string key = character.CompoundName(*accessory);
      AddRow({accessory->accessoryName, accessory->accessoryIcon, accessory->cost, accessory->premiumCost,
              [key] { Profile().AddAccessory(key); }, OwnedIn(&PlayerData::characterAccessories, key)});
    }
  }
}

void ShopUI::OpenScene() {
  // Keeps a second call from adding another copy of the shop once it is loaded.
  if (!IsSceneLoaded(kScene)) tapyard::LoadScene(kScene, LoadMode::Additive);
}

void ShopUI::OnStart() {
  PlayerData::Create();
  consumableDatabase.Load();
  AssetBundlesDatabaseHandler::Load();
  OpenItemList();
}

void ShopUI::SwitchTo(Ref<ShopList> list) {
  if (m_OpenList) m_OpenList->Close();
  (m_OpenList = list)->Open();
}

void ShopUI::CloseScene() {
  UnloadScene(kScene);
  Ref<HplGameManager> manager = HplGameManager::Instance();
  // The cast gives null both without a manager and when another kind of state is on top, so only a
  // loadout screen is refreshed.
  if (auto* loadout = dynamic_cast<LoadoutState*>(manager ? manager->topState() : nullptr)) loadout->Refresh();
}

void ShopUI::ShowRewardedAd() { ShowRewardedVideo(kRewardedPlacement, Bind(*this, &ShopUI::PayForAdvert)); }

// The open list is rebuilt, because a refresh never frees a button that the new coins can pay for.
void ShopUI::PayForAdvert() {
  LogInfo("The ad was successfully shown.");
  Profile().Earn(k_AdRewardCoins, 0);
  Profile().Save();
  MenuSounds::Play(kit::CoinSound());
  m_OpenList->Open();
}

}  // namespace tapyard::runner
