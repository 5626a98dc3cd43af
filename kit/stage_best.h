#pragma once

#include "platform/storage/prefs.h"

// The best score of a stage, stored under its scene's name as a whole number or as a real one.
namespace tapyard::kit {

inline std::string BestKey(const std::string& sceneName) { return sceneName + "HighScore"; }

template <class Score>
Score StoredBest(const std::string& sceneName) {
  if constexpr (std::is_integral_v<Score>) return std::max(0, prefs::GetInt(BestKey(sceneName)));
  else return std::max(0.f, prefs::GetReal(BestKey(sceneName)));
}

inline void StoreBest(const std::string& sceneName, int score) { prefs::SetInt(BestKey(sceneName), score); }
inline void StoreBest(const std::string& sceneName, float score) { prefs::SetReal(BestKey(sceneName), score); }

}  // namespace tapyard::kit
