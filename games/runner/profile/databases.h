#pragma once

#include "games/runner/character/character.h"
#include "games/runner/track/theme_data.h"

namespace tapyard::runner {

// Entries by name, in the order of their bundles. They are loaded once in a run of the program.
template <class Entry>
struct BundleShelf {
  std::vector<std::pair<std::string, Entry>> entries;
  bool created = false, loaded = false;

  const Entry* Find(const std::string& name) const {
    auto found = FindBy(entries, &std::pair<std::string, Entry>::first, name);
    return found == entries.end() ? nullptr : &found->second;
  }
};

// The characters, from the bundles "characters/...", each of which holds a Template.
class CharacterDatabase {
 public:
  static const auto& dictionary() { return m_CharactersDict->entries; }
  static bool loaded() { return m_CharactersDict->loaded; }
  static const HplCharacter* GetCharacter(const std::string& type);
  // The profile's character, or the default one if no bundle holds that; none while it is still loading.
  static const HplCharacter* InUse();
  static Routine LoadDatabase(std::vector<std::string> packages);

 private:
  static inline PerRun<BundleShelf<Template>> m_CharactersDict;
};

// The themes, from the bundles "themes/...", each of which holds a SharedTheme.
class ThemeDatabase {
 public:
  static const auto& dictionnary() { return themeDataList->entries; }
  static bool loaded() { return themeDataList->loaded; }
  static SharedTheme GetThemeData(const std::string& type);
  // The profile's theme, or the default one if no bundle holds that; none while it is still loading.
  static SharedTheme InUse();
  static Routine LoadDatabase(std::vector<std::string> packages);

 private:
  static inline PerRun<BundleShelf<SharedTheme>> themeDataList;
};

struct AssetBundlesDatabaseHandler {
  // Starts loading the characters and then the themes, and returns at once.
  static void Load();
};

}  // namespace tapyard::runner
