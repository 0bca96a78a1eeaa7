#pragma once
// A story visitor tells its story: its figure and name, its lines one after the other,
// each typed out, then its question with two answers. An answer tells the story (the
// spot moves on to its next one) and may pay a reward through the reward popup. A tap
// anywhere finishes the line being typed, or goes on to the next; a small arrow bobs at
// the box's corner once a line is typed out, so the player knows a tap goes on.
#include <memory>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "screens/frame/panel.h"
#include "screens/temple/ui_plot_panel_data.h"
#include "tables/plot_template.h"

class TypewriterEffect;

class UIPlotPanel : public PanelOf<UIPlotPanelData> {
 public:
  // The line shown now; the number of lines once the question shows.
  int LineIndex() const { return index_; }
  void ShowTalk(int index);
  // Each frame: the arrow that asks for a tap shows while a typed-out line waits.
  void Update() override;

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;
  void OnClose() override;

 private:
  void ShowQuestion();
  void OnMask();
  void Answer(bool isA);
  TypewriterEffect* Writer() const;

  const PlotTemplate* row_ = nullptr;
  std::vector<std::string> talks_;
  int index_ = 0;
  // Found once: the frame's check looks at them every frame.
  engine::Handle<engine::GameObject> more_;
  engine::Handle<TypewriterEffect> writer_;
};
