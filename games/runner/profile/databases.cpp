/*
 * Loads characters and themes from bundles into shared shelves and looks them up by name. Load
 * starts a routine that fills the character shelf first and the theme shelf after it, one package
 * at a time, waiting across frames. Until a shelf is loaded, lookups may find nothing, and the
 * InUse methods then return null rather than falling back to a default.
 */
#include "games/runner/profile/databases.h"

#include "games/runner/profile/player_data.h"
#include "games/runner/support.h"
#include "platform/services/bundles.h"

namespace tapyard::runner {
namespace {

std::optional<std::string> NameOf(const Template& object) {
  auto* character = object ? object->TryGet<HplCharacter>() : nullptr;
  return character ? std::optional(character->characterName) : std::nullopt;
}

std::optional<std::string> NameOf(const SharedTheme& theme) {
  return theme ? std::optional(theme->themeName) : std::nullopt;
}

using Delivery = std::shared_ptr<std::optional<std::any>>;

// The callback shares ownership, so it has somewhere to write even if the routine is gone. The
// optional tells a delivery with empty content from none yet.
Delivery Request(const std::string& package) {
  auto delivery = std::make_shared<std::optional<std::any>>();
  bundles::Load(package, [delivery](const std::any& content) { delivery->emplace(content); });
  return delivery;
}

template <class Entry>
Routine Fill(BundleShelf<Entry>* shelf, std::vector<std::string> packages) {
  // A second call ends here, even while the first is still loading.
  if (std::exchange(shelf->created, true)) co_return;
  for (const std::string& package : packages) {
    Delivery delivery = Request(package);
    while (!delivery->has_value()) co_yield NextFrame;
    // any_cast on a pointer yields null for content of another type, which is then skipped like an
    // entry without a name.
    const Entry* entry = std::any_cast<Entry>(&delivery->value());
    if (entry && NameOf(*entry)) shelf->entries.emplace_back(*NameOf(*entry), *entry);
  }
  // Set even if packages were skipped, so it means that the loading is over, not that an entry
  // exists.
  shelf->loaded = true;
}

std::vector<std::string> BundlesIn(std::string_view folder) {
  std::vector<std::string> names = bundles::Manifest();
  std::erase_if(names, [folder](const std::string& name) { return !name.starts_with(folder); });
  return names;
}

Routine LoadBoth() {
  RoutineHandle characters =
      RoutineHandler::StartStaticRoutine(CharacterDatabase::LoadDatabase(BundlesIn("characters/")));
  co_yield characters;
  RoutineHandler::StartStaticRoutine(ThemeDatabase::LoadDatabase(BundlesIn("themes/")));
}

}  // namespace

const HplCharacter* CharacterDatabase::GetCharacter(const std::string& type) {
  const Template* object = m_CharactersDict->Find(type);
  return object ? &(*object)->Get<HplCharacter>() : nullptr;
}

const HplCharacter* CharacterDatabase::InUse() {
  const HplCharacter* chosen = GetCharacter(Profile().characters.at(size_t(Profile().usedCharacter)));
  // Before loading is over, null means not known yet; the default stands in only for a character
  // that is really absent.
  return chosen || !loaded() ? chosen : GetCharacter(kDefaultCharacter);
}

Routine CharacterDatabase::LoadDatabase(std::vector<std::string> packages) {
  return Fill(&*m_CharactersDict, std::move(packages));
}

SharedTheme ThemeDatabase::GetThemeData(const std::string& type) {
  const SharedTheme* theme = themeDataList->Find(type);
  return theme ? *theme : nullptr;
}

SharedTheme ThemeDatabase::InUse() {
  SharedTheme chosen = GetThemeData(Profile().themes.at(size_t(Profile().usedTheme)));
  return chosen || !loaded() ? chosen : GetThemeData(kDefaultTheme);
}

Routine ThemeDatabase::LoadDatabase(std::vector<std::string> packages) {
  return Fill(&*themeDataList, std::move(packages));
}

void AssetBundlesDatabaseHandler::Load() { RoutineHandler::StartStaticRoutine(LoadBoth()); }

}  // namespace tapyard::runner
