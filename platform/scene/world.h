#pragma once

#include <array>

#include "platform/scene/scenes.h"

namespace tapyard {

// Owns the loaded scenes and makes the life-cycle calls. Games use scenes.h; this is the platform's side.
class World {
 public:
  static World& Get();
  World();

  SceneList sceneList;
  Event<const SceneEntry&> sceneLoaded;
  // Called between the end of the old scenes and the building of the new one.
  std::function<void(const SceneEntry&)> beforeSingleLoad;
  bool quitAsked = false;
  // Set while the player's taps are delivered. A load asked for then is the player's way somewhere, Home above all,
  // and wins over the loads that the game's own rules ask for in the same frame, whichever comes last.
  bool playerTapping = false;

  Object& ActiveRoot() { return *scenes_.front().root; }
  const SceneEntry& ActiveEntry() const { return *scenes_.front().entry; }
  Object& Survivors() { return *survivors_; }
  // Holds the platform's own panels, which no search sees.
  Object& Outside() { return *outside_; }
  std::vector<Object*> GameRoots() const;
  std::vector<Object*> AllRoots() const;
  int CountObjects() const;

  SceneLoad AskToLoad(const SceneEntry& scene, LoadMode mode);
  void AskToUnload(const SceneEntry& scene);
  bool IsLoadDone(uint64_t ticket) const { return ticket <= doneTicket_; }
  bool IsLoaded(const SceneEntry* scene) const;
  // Answers whether a scene was loaded.
  bool LoadPending();

  void Admit(Component& component);
  void Enlist(Component& component);
  void QueueStart(Component& component) { unstarted_.push_back(component); }
  void Refresh(std::vector<Component*>& components);
  void WakeNew();
  void StartPending();
  void CallFixedStep() { Call(Component::kFixedStep, &Component::OnFixedStep); }
  void CallFrame() { Call(Component::kFrame, &Component::OnFrame); }
  void CallAnimate() { Call(Component::kAnimate, &Component::OnAnimate); }
  void CallLateFrame() { Call(Component::kLateFrame, &Component::OnLateFrame); }
  // Calls every woken component of the objects that are on.
  void TellAll(const std::function<void(Component&)>& call);

  Object& Copy(const Object& original, Object& parent, Vec3 position, Quat rotation);
  std::unique_ptr<Object> TakeOut(Object& built);
  void Doom(Entity& entity) { doomed_.push_back(entity); }
  void DestroyDoomed();
  void DestroyTree(Object& object);
  void DestroyEverything();
  // Releases the memory of what was destroyed in this frame.
  void Bury();

 private:
  struct Scene {
    const SceneEntry* entry;
    std::unique_ptr<Object> root;
  };
  struct Request {
    const SceneEntry* entry;
    LoadMode mode;
    bool byPlayer;
  };

  static std::unique_ptr<Object> NewRoot(std::string name);
  static void Announce(const Object& original, CopyInProgress& copying);
  static void CollectTree(Object& object, std::vector<Object*>& objects);
  static std::unique_ptr<Object> Clone(const Object& original);
  void Call(Component::Phase phase, void (Component::*call)());
  void Load(const Request& request);
  void EndLives(const std::vector<Component*>& components);
  void DestroyComponent(Component& component);

  std::vector<Scene> scenes_;
  std::unique_ptr<Object> survivors_, outside_;
  std::vector<Request> requests_;
  std::vector<const SceneEntry*> unloads_;
  uint64_t lastTicket_ = 0, doneTicket_ = 0, lastSerial_ = 0;
  bool building_ = false;

  std::vector<Ref<Component>> unwoken_, unstarted_;
  std::array<std::vector<Component*>, Component::kPhaseCount> called_;
  std::vector<Ref<Entity>> doomed_;
  std::vector<std::unique_ptr<Entity>> graves_;
};

}  // namespace tapyard
