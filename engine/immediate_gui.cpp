/*
 * Collects label calls in one static record that lasts for a frame. Drawing and reading both go
 * through CurrentPass, which empties the record once the frame count differs, so a frame without
 * labels reads as empty.
 */
#include "engine/immediate_gui.h"

#include <utility>

#include "engine/time.h"

namespace engine {
namespace {

struct Pass {
  long frame = -1;
  std::vector<GuiLabel> labels;
};

Pass& TheLastPass() {
  static Pass pass;
  return pass;
}

Pass& CurrentPass() {
  Pass& pass = TheLastPass();
  if (pass.frame != Time::frameCount()) {
    pass.frame = Time::frameCount();
    pass.labels.clear();
  }
  return pass;
}

}  // namespace

void ImmediateGui::Label(Rect rect, std::string text, GuiStyle style) {
  CurrentPass().labels.push_back({rect, std::move(text), style});
}

void ImmediateGui::LayoutLabel(std::string text) { CurrentPass().labels.push_back({std::nullopt, std::move(text), {}}); }

std::vector<GuiLabel> ImmediateGui::Drawn() { return CurrentPass().labels; }

void ImmediateGui::Clear() { TheLastPass() = Pass{}; }

}  // namespace engine
