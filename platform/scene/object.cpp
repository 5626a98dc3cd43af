/*
 * Builds and changes the object tree. A parent owns its children and components, while parent_
 * only points back, so Adopt and LeaveParent move ownership and keep that pointer in step. Each
 * object caches whether it is on; SetActive and SetParent go through UpdateOn, which spreads the
 * new state downward and then hands World the affected components in one batch. Templates hold
 * trees outside the scenes and are listed by weak pointers.
 */
#include "platform/scene/object.h"

#include <fmt/format.h>

#include "platform/scene/containers.h"
#include "platform/scene/world.h"
#include "platform/services/log.h"

namespace tapyard {

// The copy starts without a parent and not yet on, even if the original is on; only active_
// carries over.
Object::Object(const Object& original, Alone)
    : Entity(original),
      name(original.name),
      tag(original.tag),
      position_(original.position_),
      scale_(original.scale_),
      rotation_(original.rotation_),
      layer_(original.layer_),
      active_(original.active_) {}

Object& Object::AddChild(std::string childName) {
  Object& child = Adopt(std::make_unique<Object>(std::move(childName)));
  child.layer_ = layer_;
  // Set directly, without UpdateOn: a new child is active and has no components to refresh, so it
  // is on just when its parent is.
  child.on_ = on_;
  return child;
}

Object& Object::Tagged(std::string newTag) {
  tag = std::move(newTag);
  return *this;
}

Object& Object::OnLayer(int layer) {
  layer_ = layer;
  MarkMoved();
  return *this;
}

Object& Object::Off() {
  SetActive(false);
  return *this;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  component->state_.owner = this;
  World::Get().Admit(*component);
  return *components_.emplace_back(std::move(component));
}

Component* Object::WithRole(Component::Role role) const {
  for (const auto& component : components_)
    if (component->role_ == role) return component.get();
  return nullptr;
}

// The starting object is visited even when it is off. Children are judged by their own active_,
// not on_, so a search below an object that is off still finds active ones.
void Object::ForEachComponent(bool alsoOff, const std::function<void(Component&)>& visit) const {
  for (const auto& component : components_) visit(*component);
  for (const auto& child : children_)
    if (alsoOff || child->active_) child->ForEachComponent(alsoOff, visit);
}

void Object::Tell(const std::function<void(Component&)>& call) {
  // A call may add components or turn the object off, so the size and on_ are read again each
  // time, and an index survives growth of the list.
  for (size_t index = 0; index < components_.size() && on_; ++index)
    if (Component& component = *components_[index]; component.state_.awake) Guard([&] { call(component); });
}

void Object::Send(const Message& message) {
  bool known = false;
  // The |= does not short-circuit, so later components still get a message that an earlier one
  // knew.
  Tell([&](Component& component) { known |= component.OnMessage(message); });
  if (!known) Log(fmt::format("\"{}\" has no receiver for the message \"{}\"", name, message.name));
}

void Object::FailOnMissing(std::string_view what) const {
  throw Fault(fmt::format("\"{}\" has no {}", name, what));
}

void Object::SetActive(bool active) {
  active_ = active;
  UpdateOn();
}

void Object::UpdateOn() {
  std::vector<Component*> affected;
  SpreadOn(affected);
  if (!affected.empty()) World::Get().Refresh(affected);
}

void Object::SpreadOn(std::vector<Component*>& affected) {
  bool on = active_ && (isScene_ || (parent_ && parent_->on_));
  // The state of the children depends on this one, so if it is unchanged, nothing below can
  // change. Activating an object under a parent that is off ends here.
  if (on == on_) return;
  on_ = on;
  onPeriod_ += on;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->SpreadOn(affected);
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
  child->parent_ = this;
  return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::LeaveParent() {
  auto place = parent_->children_.begin() + SiblingIndex();
  // Ownership moves out before the erase, which would otherwise destroy this object. The caller
  // must have checked that there is a parent.
  std::unique_ptr<Object> self = std::move(*place);
  std::exchange(parent_, nullptr)->children_.erase(place);
  return self;
}

Object& Object::Root() { return Parent() ? parent_->Root() : *this; }

void Object::SetParent(Ref<Object> parent, bool keepWorldPose) {
  // With no parent given, the target is what holds the topmost object: its scene, or null for a
  // template's tree, which then stays as it is.
  Object* target = parent ? parent.Get() : Root().parent_;
  if (!parent_ || !target || dying_) return;
  if (target->IsWithin(*this)) throw Fault(fmt::format("\"{}\" cannot be put below itself", name));
  // The world pose has to be read before the move, while the old parent still determines it.
  Vec3 position = Position(), scale = WorldScale();
  Quat rotation = Rotation();
  target->Adopt(LeaveParent());
  MarkMoved();
  if (keepWorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    // With its own scale at 1, WorldScale gives what is inherited. A former world scale of 6 under
    // an inherited 2 becomes a local 3; an axis inherited as nearly zero keeps its old local scale
    // rather than dividing by it.
    Vec3 own = std::exchange(scale_, Vec3(1));
    MarkMoved();
    Vec3 inherited = WorldScale();
    for (int axis = 0; axis < 3; ++axis)
      if (std::abs(inherited[axis]) > 1e-6f) own[axis] = scale[axis] / inherited[axis];
    SetLocalScale(own);
  }
  UpdateOn();
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object& Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) FailOnMissing(fmt::format("child number {}", index));
  return *children_[index];
}

Object& Object::Child(std::string_view path) const {
  if (Object* found = FindChild(path)) return *found;
  FailOnMissing(fmt::format("child \"{}\"", path));
}

Object* Object::FindChild(std::string_view path) const {
  size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    // Names may repeat among siblings: if the first "Base" lacks the rest of the path, the search
    // goes on to the next one.
    if (Object* found = slash == path.npos ? child.get() : child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::vector<Object*> Object::Children() const {
  std::vector<Object*> children;
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

int Object::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return int(FindBy(siblings, &std::unique_ptr<Object>::get, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  Object* parent = parent_;
  if (!parent) return;
  std::unique_ptr<Object> self = LeaveParent();
  parent_ = parent;
  // The index counts places after the removal: moving A to 2 in A B C D gives B C A D. LeaveParent
  // cleared parent_, hence the saved pointer.
  parent->children_.insert(parent->children_.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

namespace {

std::vector<std::weak_ptr<Object>>& Templates() {
  static std::vector<std::weak_ptr<Object>> templates;
  return templates;
}

}  // namespace

Template::Template(std::string name) : root_(std::make_shared<Object>(std::move(name))) { Hold(); }

Template::Template(Object& built) : root_(World::Get().TakeOut(built)) { Hold(); }

// Copies of a Template share root_ and do not pass through here, so they add no second entry.
void Template::Hold() { Templates().push_back(root_); }

std::vector<Object*> Template::Held() {
  // Expired entries go first, so that each lock below yields an object. The pointers returned do
  // not keep the trees alive.
  std::erase_if(Templates(), [](const std::weak_ptr<Object>& root) { return root.expired(); });
  std::vector<Object*> roots;
  for (const std::weak_ptr<Object>& root : Templates()) roots.push_back(root.lock().get());
  return roots;
}

}  // namespace tapyard
