#pragma once
// The interface as a run's `dump ui` printed it: each open panel and its controls, in the
// order of their trees.
#include <string>
#include <string_view>
#include <vector>

namespace play_dump {

struct Control {
  std::string path;  // below the panel's root
  bool active = false;
  std::string text;  // empty when the control shows no text
};

struct Panel {
  std::string name;
  bool shown = false;
  std::vector<Control> controls;
};

class Interface {
 public:
  // The dump in a run's output; what comes before it is skipped.
  static Interface Parse(std::string_view out);

  const Panel* Find(std::string_view panel) const;
  // Every control at `path` of the panel (list rows share their template's path).
  std::vector<Control> All(std::string_view panel, std::string_view path) const;
  // The control at `path`; an empty one, with a test failure, when there is none or several.
  Control One(std::string_view panel, std::string_view path) const;

  const std::vector<Panel>& panels() const { return panels_; }

 private:
  std::vector<Panel> panels_;
};

}  // namespace play_dump
