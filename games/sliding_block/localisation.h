#pragma once

#include "platform/platform.h"

namespace tapyard::sliding_block::inline Ferrow_cratejam {

// Makes a component the one of its type in the loaded scenes. A second one destroys its own object.
template <class T>
class Qal_Singleton : public Component {
 public:
  static bool IsInstance() { return bool(*instance); }

  static Ref<T> Instance() {
    if (!IsInstance()) *instance = FindFirst<T>();
    if (!IsInstance())
      Log(fmt::format("An instance of {} is needed in the scene, but there is none.", T::kFullName));
    return *instance;
  }

 protected:
  void OnCreate() override {
    if (IsInstance() && instance->Get() != this) Destroy(Owner());
    else *instance = static_cast<T*>(this);
  }

 private:
  static inline PerRun<Ref<T>> instance;
};

// Holds the language tables, whose lines are "key = text", and answers from the current one.
class Qal_Localization : public Qal_Singleton<Qal_Localization> {
 public:
  static constexpr const char* kFullName = "Ferrow_cratejam.Qal_Localization";
  using Table = std::map<std::string, std::string>;
  struct Resource {
    std::string name, text;
  };

  Event<> onLocalize;
  std::vector<Resource> languages;
  std::optional<Table> CurrentData;

  static std::string Get(const std::string& key) { return Instance()->GetString(key); }
  // The key itself if the table lacks it.
  std::string GetString(const std::string& key);
  void SetLanguage(int id);
  void Generate();

 private:
  std::map<std::string, Table> data;
};

// Keeps its label showing the text of one key.
class Qal_TextLocalizer : public Component {
 public:
  explicit Qal_TextLocalizer(std::string key = "") : key(std::move(key)) {}

  std::string key;

  void OnLocalize();

 private:
  void OnCreate() override;
  void OnEnable() override { OnLocalize(); }

  Ref<Text> text;
};

// The first Text at or below the object.
inline std::string& CaptionOf(const Object& object) { return Ref<Text>(object.FirstBelow<Text>(true))->text; }
inline void Localise(const Object& object, const std::string& key) {
  CaptionOf(object) = Qal_Localization::Get(key);
}

}  // namespace tapyard::sliding_block::inline Ferrow_cratejam
