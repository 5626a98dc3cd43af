/*
 * Binds each kit service to a game class of its own, reached through its Instance. The inner
 * namespace is inline, so code in the game's namespace uses these names unqualified.
 */
#pragma once

#include "kit/daily_reward.h"
#include "kit/sharer.h"
#include "kit/singleton.h"
#include "kit/sound_player.h"
#include "kit/wallet.h"

// The game's own instances of the kit's services. They survive scene loads.
namespace tapyard::knife::inline DivoruVudav {

class CoinManager : public kit::Service<CoinManager, kit::Wallet> {};
class DailyRewardManager : public kit::Service<DailyRewardManager, kit::DailyReward> {};
class ShareManager : public kit::Service<ShareManager, kit::Sharer> {};

class SoundManager : public kit::Service<SoundManager, kit::SoundPlayer> {
 public:
  Sound background, button, throwKnife, hitTarget, hitCoin, finishState, bossExplode, gameOver, rewarded, unlock,
      tick;

  // Takes a pointer to a member, as in Play(&SoundManager::unlock), so the sound is read from the
  // current instance at each call.
  static void Play(Sound SoundManager::*sound) { Instance()->PlaySound((*Instance()).*sound); }
};

}  // namespace tapyard::knife::inline DivoruVudav
