#pragma once
// The story visitors, first version: the hook the currencies call when stars change. The
// ten story spots and the choice of their next visitors come with the story manager.
#include "frame/singletons/base_singleton.h"

class PlotManager : public BaseSingleton<PlotManager> {
 public:
  // Lets each story spot pick its next available visitor.
  void CheckPlot();
};
