#pragma once

#include "games/lattice/toolkit/buttons.h"

// Small display pieces for the game's canvases.
namespace tapyard::lattice {

// One bulb of a marquee.
class GUI_Milight : public Component {
 public:
  Picture openSprite, closeSprite;

  void Open() { ShowSprite(openSprite); }
  void Close() { ShowSprite(closeSprite); }
  void SetLightOff(bool off) { off ? Close() : Open(); }

 private:
  void ShowSprite(const Picture& sprite);
};

// A marquee of the bulbs below it, which flash in turn or run round.
class GUI_MiLightList : public Component {
 public:
  enum class LightType { flash, move };

  bool randomType = false;
  LightType lightType = LightType::flash;
  // Seconds between steps, and until the next random change of type.
  float speed = 0.3f, randomTime = 0.8f;
  int curLight = 0, openCount = 7;

 private:
  void OnStart() override;
  void OnFrame() override;
  void Step();
  void DrawType();

  std::vector<Ref<GUI_Milight>> lights;
  float time = 0, randomTimeNote = 0;
  bool flashOff = false;
};

// A bar whose width follows a value.
class GUI_SliderImage : public Component {
 public:
  float sliderValue = 1;

 private:
  void OnStart() override;
  void OnFrame() override { Owner().Get<Rect>().size = {sliderValue * curLenght, curHight}; }

  float curLenght = 0, curHight = 0;
};

// A box with an icon and a value, and if wanted a caption, a button and a slider.
class GUI_ValueUI : public Component {
 public:
  Ref<Image> background, icon;
  Ref<Text> valueText, iconText;
  Ref<GUI_Button> eventButton;
  Ref<Slider> slider;
  bool showIconText = false, showEventButton = false, showSlider = false;

  void SetWidth(float width);
  void SetValue(std::string text);
  void SetIconValue(std::string text);
  void SetSliderValue(float value) { slider->SetValue(value); }
  void SetButtonEvent(std::function<void()> callback) { eventButton->Calls(std::move(callback)); }

 private:
  void OnCreate() override { SetWidth(300); }
  void OnStart() override;
};

// Fades the listed graphics together.
class GUI_Alpha : public Component {
 public:
  struct ItemAlphaInfo {
    Ref<Renderer> graphic;
    float startAlpha;
  };

  float alpha = 1;
  std::vector<Ref<Renderer>> graphics;

 private:
  void OnStart() override;
  void OnFrame() override;

  std::vector<ItemAlphaInfo> alphaInfos;
};

}  // namespace tapyard::lattice
