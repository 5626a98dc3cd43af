/*
 * Holds the object trees of the scenes and takes components through waking, starting, phase calls
 * and destruction. Admit queues a new component, WakeNew refreshes it, StartPending starts it and
 * Call then reaches it in each phase it is listed for. Loads and destructions wait in queues that
 * LoadPending and DestroyDoomed empty. Queues are swapped out before they are walked, because the
 * code run on the way may add to them. What is destroyed goes to graves_ and keeps its memory
 * until Bury, which must not run while a pass still uses those pointers.
 */
#include "platform/scene/world.h"

#include "platform/scene/containers.h"
#include "platform/scene/per_run.h"

namespace tapyard {
namespace {
PerRun<World> world;
const SceneEntry kNoScene{};
}  // namespace

World& World::Get() { return *world; }

World::World() : survivors_(NewRoot("Survivors")), outside_(NewRoot("Outside")) {
  // A nameless entry, so that scenes_ is not empty before the first load.
  scenes_.push_back({&kNoScene, NewRoot("")});
}

std::unique_ptr<Object> World::NewRoot(std::string name) {
  auto root = std::make_unique<Object>(std::move(name));
  root->isScene_ = root->on_ = true;
  return root;
}

// Survivors come first and then the scenes in order of loading, which sets the order of every
// search. The tree in outside_ is left out, so searches and counts do not see it.
std::vector<Object*> World::GameRoots() const {
  std::vector<Object*> roots{survivors_.get()};
  for (const Scene& scene : scenes_) roots.push_back(scene.root.get());
  return roots;
}

std::vector<Object*> World::AllRoots() const {
  std::vector<Object*> roots = GameRoots();
  roots.push_back(outside_.get());
  return roots;
}

void World::CollectTree(Object& object, std::vector<Object*>& objects) {
  objects.push_back(&object);
  for (const auto& child : object.children_) CollectTree(*child, objects);
}

int World::CountObjects() const {
  std::vector<Object*> objects, roots = GameRoots();
  for (Object* root : roots) CollectTree(*root, objects);
  // The roots were collected too: with 3 roots and 10 objects the list holds 13.
  return int(objects.size() - roots.size());
}

SceneLoad World::AskToLoad(const SceneEntry& scene, LoadMode mode) {
  bool playersPending =
      std::any_of(requests_.begin(), requests_.end(), [](const Request& one) { return one.byPlayer; });
  // A dropped request still draws a ticket, which counts as reached at the next LoadPending, so
  // nobody waits for it forever.
  if (playersPending && !playerTapping) return {++lastTicket_};
  if (mode == LoadMode::Single) requests_.clear();
  requests_.push_back({&scene, mode, playerTapping});
  return {++lastTicket_};
}

void World::AskToUnload(const SceneEntry& scene) { unloads_.push_back(&scene); }

bool World::IsLoaded(const SceneEntry* scene) const {
  return FindBy(scenes_, &Scene::entry, scene) != scenes_.end();
}

bool World::LoadPending() {
  for (const SceneEntry* entry : std::exchange(unloads_, {})) {
    auto found =
        std::find_if(scenes_.begin() + 1, scenes_.end(), [&](const Scene& one) { return one.entry == entry; });
    if (found == scenes_.end()) continue;
    DestroyTree(*found->root);
    // A root has no parent, so DestroyTree leaves it in place and it must be moved out before the
    // entry is erased.
    graves_.push_back(std::move(found->root));
    scenes_.erase(found);
  }
  // Read before loading, since a build may ask for more. If the last ticket is 5 and a build draws
  // 6, only 5 is done now and 6 waits for the next call.
  uint64_t ticket = lastTicket_;
  std::vector<Request> requests = std::exchange(requests_, {});
  for (const Request& request : requests) Load(request);
  doneTicket_ = ticket;
  return !requests.empty();
}

void World::Load(const Request& request) {
  if (request.mode == LoadMode::Single) {
    // All trees end their lives before scenes_ is emptied, so the last calls still find the scenes
    // in the list.
    for (Scene& scene : scenes_) DestroyTree(*scene.root);
    for (Scene& scene : std::exchange(scenes_, {})) graves_.push_back(std::move(scene.root));
    beforeSingleLoad(*request.entry);
  }
  Object& root = *scenes_.emplace_back(Scene{request.entry, NewRoot(request.entry->name)}).root;
  // While this is set, WakeNew does nothing and Refresh only queues unwoken components, so none of
  // them wakes in a half-built scene.
  building_ = true;
  Guard([&] { request.entry->build(root); });
  building_ = false;
  Guard([this] { WakeNew(); });
  sceneLoaded.Raise(*request.entry);
}

void World::Admit(Component& component) {
  // The serial records the order of admission, by which Refresh sorts.
  component.state_.serial = ++lastSerial_;
  if (component.Owner().IsOn()) unwoken_.push_back(component);
}

void World::Enlist(Component& component) {
  // Goes into the list of each phase; Bury later strikes it from those it does not use.
  for (auto& list : called_) list.push_back(&component);
}

void World::Refresh(std::vector<Component*>& components) {
  std::sort(components.begin(), components.end(),
            [](const Component* a, const Component* b) { return a->state_.serial < b->state_.serial; });
  for (Component* component : components) {
    // Only components that have not woken wait for the build to end. The others are refreshed at
    // once.
    if (building_ && !component->state_.awake) unwoken_.push_back(component);
    else component->Refresh();
  }
}

void World::WakeNew() {
  // Waking may add components, so this goes on until none is left. The queue holds references,
  // because one component may destroy another that is still to come.
  while (!unwoken_.empty() && !building_)
    for (const Ref<Component>& component : std::exchange(unwoken_, {}))
      if (component) component->Refresh();
}

void World::StartPending() {
  Guard([this] { WakeNew(); });
  while (!unstarted_.empty())
    for (const Ref<Component>& component : std::exchange(unstarted_, {}))
      if (component && component->IsLive() && !std::exchange(component->state_.started, true))
        Guard([&] { component->OnStart(); });
}

void World::Call(Component::Phase phase, void (Component::*call)()) {
  std::vector<Component*>& list = called_[phase];
  // The count is taken first, so components enlisted during the phase wait for the next pass. An
  // index is used because the list may grow and move.
  for (size_t index = 0, count = list.size(); index < count; ++index)
    if (Component* component = list[index]; component->state_.live && component->state_.started)
      Guard([&] { (component->*call)(); });
}

void World::TellAll(const std::function<void(Component&)>& call) {
  // The objects are collected before the first call, so changes that the calls make to the tree do
  // not disturb the walk.
  for (Object* object : FindObjects([](const Object&) { return true; })) object->Tell(call);
}

// Reserves handles for the whole tree before anything is cloned, so that a reference to an object
// or component cloned later can already be redirected.
void World::Announce(const Object& original, CopyInProgress& copying) {
  copying.Announce(original);
  for (const auto& component : original.components_) copying.Announce(*component);
  for (const auto& child : original.children_) Announce(*child, copying);
}

std::unique_ptr<Object> World::Clone(const Object& original) {
  std::unique_ptr<Object> copy(new Object(original, Object::Alone{}));
  for (const auto& component : original.components_) copy->Attach(component->clone_(*component));
  for (const auto& child : original.children_) copy->Adopt(Clone(*child));
  return copy;
}

Object& World::Copy(const Object& original, Object& parent, Vec3 position, Quat rotation) {
  if (original.IsDestroyed()) FailOnEmpty(typeid(Object));
  std::unique_ptr<Object> clone;
  {
    // The block ends the redirection before the copy joins its parent. References copied after it
    // keep their targets.
    CopyInProgress copying;
    Announce(original, copying);
    clone = Clone(original);
  }
  Object& copy = parent.Adopt(std::move(clone));
  copy.SetLocalPosition(position);
  copy.SetLocalRotation(rotation);
  // Comes after the placing, so components that wake here find the copy where it belongs.
  copy.UpdateOn();
  return copy;
}

std::unique_ptr<Object> World::TakeOut(Object& built) {
  // Checked before the tree is detached, so a fault leaves it where it was.
  built.ForEachComponent(true, [&](Component& component) {
    if (component.state_.awake) throw Fault("\"" + built.name + "\" has woken and cannot become a template");
  });
  std::unique_ptr<Object> root = built.LeaveParent();
  // The cached matrices still contain the old parent's transform.
  root->MarkMoved();
  root->UpdateOn();
  return root;
}

void World::DestroyDoomed() {
  // Last calls may doom more, so this repeats until the queue stays empty. An entity doomed twice
  // is destroyed once, as its second reference is empty by then.
  while (!doomed_.empty()) {
    for (const Ref<Entity>& entity : std::exchange(doomed_, {})) {
      if (auto* object = dynamic_cast<Object*>(entity.Get())) DestroyTree(*object);
      else if (entity) DestroyComponent(static_cast<Component&>(*entity));
    }
  }
}

// References stay good until every component of the group has had its last call.
void World::EndLives(const std::vector<Component*>& components) {
  // The whole group is marked before any component's code runs, so a last call sees its fellows as
  // dying too.
  for (Component* component : components) component->state_.dying = true;
  for (Component* component : components) component->Refresh();
  for (Component* component : components)
    if (std::exchange(component->state_.awake, false)) Guard([&] { component->OnDestroy(); });
  for (Component* component : components) component->Retire();
}

void World::DestroyComponent(Component& component) {
  EndLives({&component});
  auto& siblings = component.Owner().components_;
  // Looked up after the last calls, which may have changed the list of components.
  auto place = FindBy(siblings, &std::unique_ptr<Component>::get, &component);
  // Kept until Bury, since the component's own code may be what led here.
  graves_.push_back(std::move(*place));
  siblings.erase(place);
}

// The last calls may add to the tree, so it is gone through until nothing living is left in it.
void World::DestroyTree(Object& object) {
  // A last call may ask to destroy the same tree again; that request ends here.
  if (object.dying_) return;
  std::vector<Object*> objects;
  // If the last calls of 3 components add one more, the first round ends 3, the second 1, and the
  // third finds none and stops.
  for (bool more = true; more;) {
    std::vector<Component*> components;
    objects.clear();
    CollectTree(object, objects);
    for (Object* member : objects) {
      member->dying_ = true;
      for (const auto& component : member->components_)
        if (!component->state_.dying) components.push_back(component.get());
    }
    EndLives(components);
    more = !components.empty();
  }
  for (Object* member : objects) {
    member->on_ = member->active_ = false;
    // Objects retire after all the last calls, so references to them hold during OnDestroy.
    member->Retire();
  }
  // A scene's root has no parent and stays with its owner.
  if (object.parent_) graves_.push_back(object.LeaveParent());
}

void World::DestroyEverything() {
  for (Scene& scene : scenes_) DestroyTree(*scene.root);
  // Survivors go after the scenes, so the last calls of a scene's components can still reach them.
  DestroyTree(*survivors_);
  DestroyTree(*outside_);
}

void World::Bury() {
  for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
    std::erase_if(called_[phase], [phase](const Component* component) {
      // With unusedPhases at binary 101 the component leaves the lists of phases 0 and 2.
      return component->state_.dying || (component->state_.unusedPhases >> phase & 1);
    });
  }
  // Freed only after the lists are cleared of the dying, because they hold plain pointers.
  graves_.clear();
}

}  // namespace tapyard
