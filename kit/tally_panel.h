#pragma once

#include "kit/theme.h"

namespace tapyard::kit {

// A game-over panel with a picture, the score and a line below it, and one button, "Restart".
struct TallyPanel {
  Object& root;
  Text& note;
  Button& restart;
};
// It shows what `score` reads at the moment when it comes on.
TallyPanel AddTallyPanel(Object& parent, Picture picture, Text& score);

// Repeats another text in its own object's Text, whenever it comes on.
class TextEcho : public Component {
 public:
  explicit TextEcho(Text& original) : original_(original) {}

 private:
  void OnEnable() override { Owner().Get<Text>().text = original_->text; }

  Ref<Text> original_;
};

}  // namespace tapyard::kit
