#pragma once

#include <memory>

#include "platform/scene/event.h"

// The two advert services in their local form, which shows the collection's own games.
// An empty identifier loads nothing. Results arrive at the start of a later frame.
namespace tapyard::adverts {

enum class Result { Finished, Skipped, Failed };
enum class Edge { Bottom, Top };

// These two are handles: an advert lives until it is destroyed, whatever becomes of its handle.
// Using the handle of none, or of a destroyed one, does nothing.
class Banner {
 public:
  Banner() = default;
  // It lies across that edge of the screen, and shows itself once it is loaded.
  explicit Banner(const std::string& unit, Edge edge = Edge::Bottom);

  void Load();
  void Show();
  void Hide();
  void Destroy();

 private:
  std::shared_ptr<struct Advert> advert_;
};

class Interstitial {
 public:
  Interstitial() = default;
  // Each is told in the frame after it happens.
  explicit Interstitial(const std::string& unit, std::function<void()> onClosed = {},
                        std::function<void()> onOpened = {});

  void Load();
  bool IsLoaded() const;
  void Show();
  void Destroy();

 private:
  std::shared_ptr<struct Advert> advert_;
};

// The mobile service's one rewarded video. Every listener hears of every showing, whoever asked for it.
struct RewardedVideo {
  static RewardedVideo& Get();

  Event<> onRewarded, onClosed;

  void Load(const std::string& unit);
  bool IsLoaded(const std::string& unit) const;
  void Show(const std::string& unit);
};

// The local services need no start; these only note the identifier, and the video service's test mode, in the
// verbose log.
void InitialiseMobileService(const std::string& applicationId);
void InitialiseVideoService(const std::string& gameId, bool testMode = false);

// The video service. Its placements are switched on in the configuration; "rewardedVideo" can be skipped.
bool IsPlacementReady(const std::string& placement);
void ShowPlacement(const std::string& placement, std::function<void(Result)> onResult = {});

// For tests: adverts that take seconds to load, fail when shown, or never load.
enum class Condition { Normal, Slow, Failing, Absent };
void SetCondition(Condition condition);

}  // namespace tapyard::adverts
