#pragma once

#include "platform/platform.h"

namespace tapyard::kit {

// A sum that stops at the ends of the integer range.
int SaturatedSum(int64_t one, int64_t other);

// The coin balance. It is read from the store on every use, because two games have a wallet on the one key.
class Wallet : public Component {
 public:
  static constexpr const char* PPK_COINS = "DREVIN_COINS";

  Event<int> CoinsUpdated;
  int initialCoins = 0;

  int Coins() { return currentCoins = prefs::GetInt(PPK_COINS, initialCoins); }
  void AddCoins(int amount) { Change(amount); }
  void RemoveCoins(int amount) { Change(-int64_t(amount)); }
  void ResetCoins() { Coins(); }

  // A shop's goods are unlocked under their names in capitals. Answers whether it is unlocked now.
  bool Unlock(const std::string& key, int price);
  static bool IsUnlocked(const std::string& key) { return prefs::GetInt(key) == 1; }

 private:
  void OnStart() override { ResetCoins(); }
  void Change(int64_t amount);

  int currentCoins = 0;
};

std::string UpperCased(std::string text);

}  // namespace tapyard::kit
