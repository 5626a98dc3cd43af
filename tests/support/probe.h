/*
 * Records the order in which the platform calls a component. The callbacks end in Note, which
 * appends to a list that the test owns, so probes on several objects can share one list and show
 * their order among each other. Calls that may come at every step or frame pass through
 * NoteRepeated first, which drops them unless `everyFrame` is set.
 */
#pragma once

#include "platform/platform.h"

namespace tapyard {

// A component that writes each call it gets into a list, as "name.Call".
class Probe : public Component {
 public:
  // The list must outlive the probe, as OnDestroy still writes to it.
  explicit Probe(std::vector<std::string>& calls, bool everyFrame = false)
      : calls_(&calls), everyFrame_(everyFrame) {}

  void Note(const std::string& call) const { calls_->push_back(Owner().name + "." + call); }

 private:
  void OnCreate() override { Note("Create"); }
  void OnEnable() override { Note("Enable"); }
  void OnStart() override { Note("Start"); }
  void OnFixedStep() override { NoteRepeated("Step"); }
  void OnFrame() override { NoteRepeated("Frame"); }
  void OnLateFrame() override { NoteRepeated("Late"); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }
  // A probe on "ball" that meets "wall" notes "ball.Enter wall".
  void OnTriggerEnter(Collider& other) override { Note("Enter " + other.Owner().name); }
  void OnTriggerStay(Collider&) override { NoteRepeated("Stay"); }
  void OnTriggerExit(Collider& other) override { Note("Exit " + other.Owner().name); }
  void OnCollisionEnter(const Contact& contact) override { Note("Hit " + contact.other.Owner().name); }
  void OnPointerEnter() override { Note("PointerEnter"); }
  void OnPointerPress() override { Note("Press"); }
  void OnPointerDrag() override { Note("Drag"); }
  void OnPointerRelease() override { Note("Release"); }

  void NoteRepeated(const std::string& call) const {
    if (everyFrame_) Note(call);
  }

  std::vector<std::string>* calls_;
  bool everyFrame_;
};

}  // namespace tapyard
