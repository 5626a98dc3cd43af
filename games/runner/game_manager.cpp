/*
 * Routes control through a stack of named states: they are looked up in m_StateDict, and only the
 * top one is ticked. Push, switch and pop go through HandOver first and change the stack
 * afterwards, so topState still returns the old state while Exit and Enter run.
 */
#include "games/runner/game_manager.h"

namespace tapyard::runner {

void HplGameManager::OnEnable() {
  PlayerData::Create();
  BecomeInstance();
  m_ConsumableDatabase.Load();
  m_StateDict.clear();
  if (states.empty()) return;
  for (const Ref<AState>& state : states) {
    state->manager = this;
    m_StateDict[state->GetName()] = state;
  }
  // Emptied before the first push, so the first state is entered with no predecessor.
  m_StateStack.clear();
  PushState(states.front()->GetName());
}

void HplGameManager::OnFrame() {
  if (AState* top = topState()) top->Tick();
}

void HplGameManager::OnDestroy() {
  if (AState* top = topState()) top->Abandon();
}

AState* HplGameManager::FindState(const std::string& stateName) const {
  auto found = m_StateDict.find(stateName);
  return found == m_StateDict.end() ? nullptr : found->second.Get();
}

AState* HplGameManager::FindOrComplain(const std::string& name) const {
  AState* state = FindState(name);
  if (!state) LogInfo("Can't find the state named " + name);
  return state;
}

void HplGameManager::HandOver(AState& next) {
  AState* top = topState();
  if (top) top->Exit(&next);
  next.Enter(top);
}

void HplGameManager::PushState(const std::string& name) {
  AState* state = FindOrComplain(name);
  if (!state) return;
  HandOver(*state);
  m_StateStack.push_back(state);
}

void HplGameManager::SwitchState(const std::string& newState) {
  AState* state = FindOrComplain(newState);
  if (!state) return;
  HandOver(*state);
  // Needs a state on the stack already, as back() has no meaning on an empty one.
  m_StateStack.back() = state;
}

void HplGameManager::PopState() {
  if (m_StateStack.size() < 2) return LogInfo("Can't pop states, only one in stack.");
  // From a stack of A and B, B exits toward A, A is entered from B, and then B is removed.
  HandOver(*m_StateStack[m_StateStack.size() - 2]);
  m_StateStack.pop_back();
}

}  // namespace tapyard::runner
