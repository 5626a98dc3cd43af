/*
 * Turns each language's text into a table and answers keys from the current one. The tables are
 * built on the first SetLanguage, which then raises onLocalize so that the subscribed labels fetch
 * their text again. A key without a text is answered with itself, so a gap shows on screen as the
 * bare key.
 */
#include "games/sliding_block/localisation.h"

#include "games/sliding_block/game_data.h"

namespace tapyard::sliding_block::inline Ferrow_cratejam {
namespace {

// Text made up of blanks alone becomes empty. The carriage return counts as a blank, so lines with
// Windows endings leave none behind.
std::string Trimmed(const std::string& text) {
  constexpr const char* kBlanks = " \t\r";
  size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string WithLineFeeds(std::string text) {
  // Turns a written backslash and n, two characters, into one line feed.
  for (size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, 1, '\n');
  return text;
}

Qal_Localization::Table ReadTable(const std::string& text) {
  Qal_Localization::Table table;
  // The first equals sign parts key from text, so "a = b=c" gives a the text "b=c". A line without
  // one is skipped, and a repeated key keeps its last text.
  for (const std::string& line : SplitLines(text))
    if (size_t sign = line.find('='); sign != line.npos)
      table[Trimmed(line.substr(0, sign))] = WithLineFeeds(Trimmed(line.substr(sign + 1)));
  return table;
}

}  // namespace

void Qal_Localization::Generate() {
  data.clear();
  for (const Resource& language : languages) data[language.name] = ReadTable(language.text);
}

void Qal_Localization::SetLanguage(int id) {
  if (data.empty()) Generate();
  // As a size_t a negative id becomes very large, so this one test refuses both ends and keeps the
  // current language.
  if (size_t(id) >= languages.size()) return;
  // This is a copy, so a later Generate shows only after the next SetLanguage.
  CurrentData = data.at(languages[size_t(id)].name);
  onLocalize.Raise();
}

std::string Qal_Localization::GetString(const std::string& key) {
  // A first question before any choice selects language 0. If there are no languages, CurrentData
  // stays empty and the key is returned.
  if (!CurrentData) SetLanguage(0);
  return CurrentData && CurrentData->contains(key) ? CurrentData->at(key) : key;
}

void Qal_TextLocalizer::OnCreate() {
  // Without a key the label is not looked up, so text stays null and the component removes itself
  // below.
  if (!key.empty()) text = Owner().TryGet<Text>();
  if (text) Qal_Localization::Instance()->onLocalize.Add(*this, &Qal_TextLocalizer::OnLocalize);
  else Remove(this);
}

void Qal_TextLocalizer::OnLocalize() {
  if (text) text->text = Qal_Localization::Get(key);
}

}  // namespace tapyard::sliding_block::inline Ferrow_cratejam
