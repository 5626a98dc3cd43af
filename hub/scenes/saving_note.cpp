#include "hub/scenes/scenes.h"

namespace tapyard::hub {
namespace {

// Shows its note from the frame on which progress is found not to be saved, and lifts what lay in its place.
class SavingNote : public Component {
 public:
  Ref<Object> note, lifted;
  float lift = 0;

 private:
  void OnFrame() override {
    if (note->IsActive() || CanSave()) return;
    note->SetActive(true);
    if (lifted) lifted->At(lifted->LocalPosition() + Vec3(0, lift, 0));
  }
};

}  // namespace

Object& AddSavingNote(Object& canvas, float y, Ref<Object> lifted, float lift) {
  auto& check = canvas.AddChild("SavingCheck").Add<SavingNote>();
  check.note =
      kit::AddNote(canvas, "Unsaved", kit::icon::kWarning, "Play goes on, but progress is not saved", y).Off();
  check.lifted = lifted;
  check.lift = lift;
  return *check.note;
}

}  // namespace tapyard::hub
