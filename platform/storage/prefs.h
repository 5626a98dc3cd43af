#pragma once

#include <string>

// The preference store that all games share. A value of another type reads as the default.
// A frame's writes reach the disk together at its end, so there is nothing for a game to save.
namespace tapyard::prefs {

bool Has(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
float GetReal(const std::string& key, float fallback = 0);
std::string GetText(const std::string& key, const std::string& fallback = "");
void SetInt(const std::string& key, int value);
void SetReal(const std::string& key, double value);
void SetText(const std::string& key, const std::string& value);

// The application's side: reads prefs.db of the data folder, and writes what has changed.
void Open();
void Commit();

}  // namespace tapyard::prefs
