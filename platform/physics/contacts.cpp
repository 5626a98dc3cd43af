/*
 * Turns the touches that the physics worlds report in a step into enter, stay and exit calls on
 * components. Reports gather in `now_`; Deliver, run after them, compares them with those of the
 * delivery before. The table of layers kept apart lives here too.
 */
#include "platform/physics/contacts.h"

#include <array>

#include "platform/scene/per_run.h"

namespace tapyard {
namespace {
PerRun<Contacts> contacts;
PerRun<std::array<LayerMask, 32>> keptApart;
}  // namespace

void Collider::Changed() {
  if (IsLive()) Notify(true);
}

void SetLayersMeet(int layer, int otherLayer, bool meet) {
  // Both rows are written, because LayersMeet reads just the first layer's.
  for (auto [one, other] : {std::pair(layer, otherLayer), std::pair(otherLayer, layer)}) {
    LayerMask& apart = keptApart->at(size_t(one));
    apart = meet ? apart & ~LayerBit(other) : apart | LayerBit(other);
  }
}

bool LayersMeet(int layer, int otherLayer) { return !((*keptApart)[size_t(layer)] & LayerBit(otherLayer)); }
void ResetLayers() { keptApart->fill(0); }

Contacts& Contacts::Get() { return *contacts; }

void Contacts::Report(Collider& one, Collider& other, Vec3 point, Vec3 normal, float speed) {
  Key key(std::min(one.Id(), other.Id()), std::max(one.Id(), other.Id()));
  Touch touch{{one, one.LivePeriod()},         {other, other.LivePeriod()}, point, normal, speed,
              one.isTrigger || other.isTrigger};
  // A pair may be reported repeatedly in a step; the first report wins. `order_` remembers the
  // order of arrival, which the map loses.
  if (now_.try_emplace(key, touch).second) order_.push_back(key);
}

void Contacts::TellSide(Collider& collider, const Contact& contact, bool isTrigger, Change change) {
  static constexpr std::array kOnTrigger{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                         &Component::OnTriggerExit};
  static constexpr std::array kOnCollision{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                           &Component::OnCollisionExit};
  auto call = [&](Component& component) {
    if (isTrigger) (component.*kOnTrigger[size_t(change)])(contact.other);
    else (component.*kOnCollision[size_t(change)])(contact);
  };
  Object &own = collider.Owner(), &body = collider.BodyObject();
  own.Tell(call);
  // The body's object hears it too, but not twice if the collider sits on it.
  if (&body != &own) body.Tell(call);
}

void Contacts::Tell(const Touch& touch, Change change) {
  if (!touch.IsUnbroken()) return;
  Collider &one = *touch.one.collider, &other = *touch.other.collider;
  TellSide(one, {other, touch.point, touch.normal, touch.speed}, touch.isTrigger, change);
  // The first side's handlers may have destroyed `one`, to which this contact would refer.
  if (!one.IsDestroyed()) TellSide(other, {one, touch.point, -touch.normal, touch.speed}, touch.isTrigger, change);
}

void Contacts::Deliver() {
  // Both maps are moved on before a handler runs, so what handlers report waits for the next
  // delivery.
  std::map<Key, Touch> before = std::exchange(before_, std::exchange(now_, {}));
  for (const auto& [key, touch] : before)
    if (!before_.contains(key)) Tell(touch, Change::Exit);
  // A touch stays in every step in which it is met, the first one too, right after its enter.
  for (const Key& key : std::exchange(order_, {})) {
    auto earlier = before.find(key);
    // A collider that was disabled and enabled again since has a new live period, so its touch
    // enters afresh.
    if (earlier == before.end() || !earlier->second.IsUnbroken()) Tell(before_.at(key), Change::Enter);
    Tell(before_.at(key), Change::Stay);
  }
}

}  // namespace tapyard
