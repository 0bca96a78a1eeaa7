/*
 * Turns the engine's calls on a component into "tag:hook" texts, appended in call order to one
 * journal shared by all recorders, so the order of hooks can be compared across objects. Configure
 * supplies the tag; a hook that runs before it is noted under "?".
 */
#pragma once
// A component that writes every hook it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/params.h"

inline std::vector<std::string>& Journal() {
  // Entries stay until a caller clears them.
  static std::vector<std::string> journal;
  return journal;
}

class Recorder : public engine::Component {
 public:
  std::string tag = "?";
  // Without a "tag" parameter the current tag stays.
  void Configure(const engine::Params& params) override { tag = params.value("tag", tag); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnGUI() override { Note("OnGUI"); }
  void OnApplicationFocus(bool f) override { Note(f ? "Focus(true)" : "Focus(false)"); }
  void OnApplicationPause(bool p) override { Note(p ? "Pause(true)" : "Pause(false)"); }
  void OnApplicationQuit() override { Note("Quit"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { Journal().push_back(tag + ":" + hook); }
};
