#pragma once

#include <fmt/format.h>

#include <cmath>

#include "platform/storage/prefs.h"

// The best score of a stage, stored under its scene's name as a whole number or as a real one.
namespace tapyard::kit {

inline std::string BestKey(const std::string& sceneName) { return sceneName + "HighScore"; }

template <class Score>
Score StoredBest(const std::string& sceneName) {
  if constexpr (std::is_integral_v<Score>) return std::max(0, prefs::GetInt(BestKey(sceneName)));
  else return std::max(0.f, prefs::GetReal(BestKey(sceneName)));
}

// A whole number in full, however large; any other as a short real.
inline std::string BestText(double score) {
  return score == std::floor(score) && std::abs(score) < 1e15 ? fmt::format("{:.0f}", score)
                                                              : fmt::format("{:.7g}", score);
}

inline void StoreBest(const std::string& sceneName, int score) { prefs::SetInt(BestKey(sceneName), score); }
inline void StoreBest(const std::string& sceneName, float score) { prefs::SetReal(BestKey(sceneName), score); }

}  // namespace tapyard::kit
