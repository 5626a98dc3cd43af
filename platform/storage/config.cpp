/*
 * Turns a JSON file into one flat map from dotted key to value, which the getters then read. Load
 * parses the shipped file, merges an optional second one into it, checks the device and flattens
 * the result, so the getters find nothing before it has run. Mistakes in the files end in a
 * StartError, while asking for a key that is not there is a Fault.
 */
#include "platform/storage/config.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/scene/fault.h"
#include "platform/scene/per_run.h"

namespace tapyard::config {
namespace {

using Json = nlohmann::json;
PerRun<std::map<std::string, Json>> values;

[[noreturn]] void Refuse(const Path& file, const std::string& why) {
  throw StartError(fmt::format("{}: {}", file.string(), why));
}

// Far more than any configuration needs, and little enough to read at once.
constexpr size_t kMostBytes = 1 << 20;

std::string WhyUnread(const Path& file) {
  std::error_code error;
  auto status = std::filesystem::status(file, error);
  if (exists(status) && !is_regular_file(status)) return "is not a regular file";
  if (is_regular_file(status) && file_size(file, error) > kMostBytes) return "is larger than 1 MiB";
  return "cannot be read";
}

Json Parse(const Path& file) {
  auto text = ReadFile(file, kMostBytes);
  if (!text) Refuse(file, WhyUnread(file));
  // With exceptions off, bad syntax gives a discarded value, which is no object either, so one
  // test catches both.
  Json json = Json::parse(*text, nullptr, false);
  if (!json.is_object()) Refuse(file, json.is_discarded() ? "is not valid JSON" : "expected a JSON object");
  return json;
}

// Changes may only replace what the shipped file has. `prefix` serves the messages: for
// "storePage" inside "hub" it is "hub.", and the message names "hub.storePage".
void Overlay(Json& shipped, const Json& changes, const std::string& prefix, const Path& file) {
  for (const auto& [name, value] : changes.items()) {
    std::string key = prefix + name;
    if (!shipped.contains(name)) {
      std::vector<std::string> known;
      for (const auto& item : shipped.items()) known.push_back(item.key());
      Refuse(file, fmt::format("unknown key \"{}\", expected one of {}", key, fmt::join(known, ", ")));
    }
    Json& old = shipped[name];
    if (old.type() != value.type()) Refuse(file, fmt::format("key \"{}\": expected {}", key, old.type_name()));
    if (old.is_object()) Overlay(old, value, key + ".", file);
    else old = value;
  }
}

// Only leaves are stored, so "hub" itself is no key and an empty object leaves no trace.
void Flatten(const Json& json, const std::string& prefix) {
  for (const auto& [name, value] : json.items()) {
    if (value.is_object()) Flatten(value, prefix + name + ".");
    else (*values)[prefix + name] = value;
  }
}

const Json& Value(const std::string& key) {
  if (!Has(key)) throw Fault(fmt::format("there is no configuration key \"{}\"", key));
  return values->at(key);
}

}  // namespace

const std::string& Text(const std::string& key) { return Value(key).get_ref<const std::string&>(); }
bool Flag(const std::string& key) { return Value(key).get<bool>(); }
bool Has(const std::string& key) { return values->contains(key); }
bool IsPhone() { return Text("device") == "phone"; }

void Load(const Path& overlay) {
  Path shipped = AssetPath("config.json");
  Json json = Parse(shipped);
  if (!overlay.empty()) Overlay(json, Parse(overlay), "", overlay);
  // A missing device reads as null here, which equals neither name and is refused as well.
  if (json["device"] != "phone" && json["device"] != "computer")
    Refuse(overlay.empty() ? shipped : overlay, "key \"device\": expected \"phone\" or \"computer\"");
  Flatten(json, "");
}

}  // namespace tapyard::config
