#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/event.h"
#include "platform/scene/object.h"

// What games do with scenes and their objects.
namespace tapyard {

// A scene is a function that builds its objects below the one it is given.
struct SceneEntry {
  std::string name;
  int position = -1;
  std::function<void(Object& scene)> build;
  // The folder of the game that it belongs to.
  std::string game{};
};
using SceneList = std::vector<SceneEntry>;

enum class LoadMode { Single, Additive };

// A load that was asked for. It happens at the end of that frame.
struct SceneLoad {
  uint64_t ticket = 0;

  bool IsDone() const;
};

// A path that ends in a scene's name names it too. A scene that does not exist is a fault. Of the loads asked for
// in one frame, a single one replaces those before it, except that one asked for at a tap on a control is kept:
// what the game asks for after it in that frame is dropped.
SceneLoad LoadScene(std::string_view name, LoadMode mode = LoadMode::Single);
SceneLoad LoadScene(int position, LoadMode mode = LoadMode::Single);
void UnloadScene(std::string_view name);
const SceneEntry* FindScene(std::string_view name);
const SceneEntry* FindScene(int position);
bool IsSceneLoaded(std::string_view name);
// The scene that was last loaded singly.
const SceneEntry& ActiveScene();
// Raised when a scene's components have woken, before they start.
Event<const SceneEntry&>& SceneLoaded();

// A new object at the top of the active scene.
Object& NewObject(std::string name);
// Moves the object's whole tree out of its scene, so that it survives scene loads.
void KeepAcrossScenes(Object& object);
// Wakes the components added so far, without waiting for the present call to return.
void WakeNewComponents();

// Copies a template or a live object. References inside the tree turn to the copies, and the copy has woken.
Object& Copy(const Object& original);
Object& Copy(const Object& original, Vec3 position, Quat rotation = kNoTurn);
// The copy keeps the original's local transform.
Object& Copy(const Object& original, Object& parent);

// Takes effect at the frame's next point of destruction, or at the first one after `delay` seconds of game time.
void Destroy(Ref<Object> object, float delay = 0);
void DestroyNow(Ref<Object> object);
void DestroyChildren(Object& parent);
// Destroys one component and leaves its object.
void Remove(Ref<Component> component);

// Searches see only objects that are on.
std::vector<Object*> FindObjects(const std::function<bool(const Object&)>& matches);
// By name, or by a path that starts at an object of that name.
Object* FindObject(std::string_view path);
Object* FindTagged(std::string_view tag);
std::vector<Object*> FindAllTagged(std::string_view tag);
std::vector<Object*> SceneRoots();

template <class T>
std::vector<T*> FindAll() {
  std::vector<T*> found;
  for (Object* root : SceneRoots())
    for (T* component : root->AllBelow<T>()) found.push_back(component);
  return found;
}

template <class T>
T* FindFirst() {
  for (Object* root : SceneRoots())
    if (T* component = root->FirstBelow<T>()) return component;
  return nullptr;
}

// Ends the program after this frame.
void QuitApplication();

}  // namespace tapyard
