#pragma once
// The story visitors, first version: the hook the currencies call when stars change and
// the tap on a story spot. The spots' visitors, their choice and their dialogue come
// with the story manager.
#include "frame/singletons/base_singleton.h"

class PlotManager : public BaseSingleton<PlotManager> {
 public:
  // Lets each story spot pick its next available visitor.
  void CheckPlot();
  // A tap on story spot 1 to 10: its visitor's dialogue.
  void OpenPanel(int spot);
};
