/*
 * Keeps a coin balance in the store: a change reads it afresh, clamps the new sum, writes it back
 * and only then tells the listeners.
 */
#include "kit/wallet.h"

#include <climits>

namespace tapyard::kit {

int SaturatedSum(int64_t one, int64_t other) { return int(std::clamp<int64_t>(one + other, INT_MIN, INT_MAX)); }

void Wallet::Change(int64_t amount) {
  currentCoins = SaturatedSum(Coins(), amount);
  prefs::SetInt(PPK_COINS, currentCoins);
  CoinsUpdated.Raise(currentCoins);
}

bool Wallet::Unlock(const std::string& key, int price) {
  // A key already unlocked costs nothing, so a repeated purchase takes no coins.
  if (IsUnlocked(key)) return true;
  if (Coins() < price) return false;
  prefs::SetInt(key, 1);
  RemoveCoins(price);
  return true;
}

std::string UpperCased(std::string text) {
  // The cast matters because toupper is undefined for negative values other than EOF, which a
  // plain char can hold.
  for (char& letter : text) letter = char(std::toupper(static_cast<unsigned char>(letter)));
  return text;
}

}  // namespace tapyard::kit
