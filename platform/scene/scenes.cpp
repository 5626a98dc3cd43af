/*
 * Gives games free functions over the one World, which does the work behind them together with
 * Scheduler. Loads, unloads and plain destructions are only queued here and take effect at a later
 * point of the frame, while DestroyNow and Copy act before they return. Searches go depth first
 * through the scene roots, do not report the roots themselves, and build on FindObjects.
 */
#include "platform/scene/scenes.h"

#include <fmt/format.h>

#include "platform/scene/containers.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace tapyard {
namespace {

// Adds a parent before its children. An object that is off hides everything below it, whatever the
// state of its children.
void Collect(const Object& parent, const std::function<bool(const Object&)>& matches, std::vector<Object*>& found) {
  for (int index = 0; index < parent.ChildCount(); ++index) {
    Object& child = parent.Child(index);
    if (!child.IsOn()) continue;
    if (matches(child)) found.push_back(&child);
    Collect(child, matches, found);
  }
}

// Turns an unknown name or position into a Fault at the call, before anything is queued.
template <class Key>
const SceneEntry& NeedScene(Key key) {
  if (const SceneEntry* scene = FindScene(key)) return *scene;
  throw Fault(fmt::format("there is no scene \"{}\"", key));
}

}  // namespace

bool SceneLoad::IsDone() const { return World::Get().IsLoadDone(ticket); }

SceneLoad LoadScene(std::string_view name, LoadMode mode) { return World::Get().AskToLoad(NeedScene(name), mode); }
SceneLoad LoadScene(int position, LoadMode mode) { return World::Get().AskToLoad(NeedScene(position), mode); }
void UnloadScene(std::string_view name) { World::Get().AskToUnload(NeedScene(name)); }

const SceneEntry* FindScene(std::string_view name) {
  const SceneList& scenes = World::Get().sceneList;
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so "Two" stays whole while
  // "Levels/Two" becomes "Two".
  auto found = FindBy(scenes, &SceneEntry::name, name.substr(name.rfind('/') + 1));
  return found == scenes.end() ? nullptr : &*found;
}

const SceneEntry* FindScene(int position) {
  const SceneList& scenes = World::Get().sceneList;
  auto found = FindBy(scenes, &SceneEntry::position, position);
  // An entry without a position holds -1, so a negative number must not match it.
  return found == scenes.end() || position < 0 ? nullptr : &*found;
}

// An unknown name gives null, which no loaded scene has as its entry, so the answer is false and
// not a fault.
bool IsSceneLoaded(std::string_view name) { return World::Get().IsLoaded(FindScene(name)); }
const SceneEntry& ActiveScene() { return World::Get().ActiveEntry(); }
Event<const SceneEntry&>& SceneLoaded() { return World::Get().sceneLoaded; }

Object& NewObject(std::string name) { return World::Get().ActiveRoot().AddChild(std::move(name)); }
void KeepAcrossScenes(Object& object) { object.Root().SetParent(World::Get().Survivors(), false); }
void WakeNewComponents() { World::Get().WakeNew(); }

Object& Copy(const Object& original) { return Copy(original, original.Position(), original.Rotation()); }

// The position and rotation are set as local ones below the active scene's root.
Object& Copy(const Object& original, Vec3 position, Quat rotation) {
  return World::Get().Copy(original, World::Get().ActiveRoot(), position, rotation);
}

Object& Copy(const Object& original, Object& parent) {
  return World::Get().Copy(original, parent, original.LocalPosition(), original.LocalRotation());
}

void Destroy(Ref<Object> object, float delay) {
  if (!object) return;
  if (delay <= 0) return World::Get().Doom(*object);
  // The delayed call comes back here with no delay and dooms the object. If the object has gone by
  // then, the reference is empty and nothing happens.
  Scheduler::Get().Schedule(*object, delay, 0, [object] { Destroy(object); });
}

void DestroyNow(Ref<Object> object) {
  if (object) World::Get().DestroyTree(*object);
}

void DestroyChildren(Object& parent) {
  // Destroy without a delay only queues, so the children stay in place during the walk.
  for (Object* child : parent.Children()) Destroy(child);
}

void Remove(Ref<Component> component) {
  if (component) World::Get().Doom(*component);
}

std::vector<Object*> FindObjects(const std::function<bool(const Object&)>& matches) {
  std::vector<Object*> found;
  for (Object* root : SceneRoots()) Collect(*root, matches, found);
  return found;
}

Object* FindObject(std::string_view path) {
  size_t slash = path.find('/');
  // Tries each object with the first name, so "A/B" is found even if an earlier "A" has no "B".
  for (Object* start : FindObjects([&](const Object& object) { return object.name == path.substr(0, slash); }))
    if (Object* found = slash == path.npos ? start : start->FindChild(path.substr(slash + 1))) return found;
  return nullptr;
}

Object* FindTagged(std::string_view tag) {
  auto found = FindAllTagged(tag);
  // The first in search order wins, though the whole search has run by then.
  return found.empty() ? nullptr : found.front();
}

std::vector<Object*> FindAllTagged(std::string_view tag) {
  return FindObjects([&](const Object& object) { return object.tag == tag; });
}

std::vector<Object*> SceneRoots() { return World::Get().GameRoots(); }

void QuitApplication() { World::Get().quitAsked = true; }

}  // namespace tapyard
