#pragma once

#include "games/runner/character/consumables.h"
#include "kit/singleton.h"

namespace tapyard::runner {

class HplGameManager;

// One screen of the main scene.
class AState : public Component {
 public:
  Ref<HplGameManager> manager;

  virtual void Enter(AState* from) = 0;
  virtual void Exit(AState* to) = 0;
  virtual void Tick() = 0;
  virtual std::string GetName() const = 0;
  // The scene is going, by the exit panel or with the program, while this state is on top.
  virtual void Abandon() {}
};

// Keeps the stack of states and ticks the one on top.
class HplGameManager : public Component, public kit::Singleton<HplGameManager> {
 public:
  // The first is entered at the start.
  std::vector<Ref<AState>> states;
  ConsumableDatabase m_ConsumableDatabase;

  AState* topState() const { return m_StateStack.empty() ? nullptr : m_StateStack.back().Get(); }
  AState* FindState(const std::string& stateName) const;
  void PushState(const std::string& name);
  void SwitchState(const std::string& newState);
  void PopState();

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnDestroy() override;
  AState* FindOrComplain(const std::string& name) const;
  void HandOver(AState& next);

  std::vector<Ref<AState>> m_StateStack;
  std::map<std::string, Ref<AState>> m_StateDict;
};

}  // namespace tapyard::runner
