/*
 * Binds the kit's generic wallet, daily reward, sharer and sound player to this game, so that its
 * code reaches them through Instance() on its own types.
 */
#pragma once

#include "kit/daily_reward.h"
#include "kit/sharer.h"
#include "kit/singleton.h"
#include "kit/sound_player.h"
#include "kit/wallet.h"

// The game's own instances of the kit's services. They survive scene loads.

namespace tapyard::wall::inline Brk_DivoruVudav {

class Brk_CoinManager : public kit::Service<Brk_CoinManager, kit::Wallet> {
 public:
  void Reset() { ResetCoins(); }
};

class Brk_DailyRewardManager : public kit::Service<Brk_DailyRewardManager, kit::DailyReward> {};
class Brk_ShareManager : public kit::Service<Brk_ShareManager, kit::Sharer> {};

class Brk_SoundManager : public kit::Service<Brk_SoundManager, kit::SoundPlayer> {
 public:
  // These start empty, and the scene's setup fills them.
  Sound background, button, coin, scored, gameOver, rewarded, unlock, tick;

  // The member pointer names a field without needing an object, so callers write
  // Play(&Brk_SoundManager::coin), and the sound is looked up in the current instance at the call.
  static void Play(Sound Brk_SoundManager::*sound) { Instance()->PlaySound((*Instance()).*sound); }
};

}  // namespace tapyard::wall::inline Brk_DivoruVudav
