#pragma once
// The story visitors: at each of the ten story spots of the map stands at most one story,
// the first of the spot's list not yet told whose stars the player holds and whose
// predecessor has been told. The told marks live in the save, one list per spot; which
// story stands where is worked out again after every star change and every telling.
#include <array>
#include <string>
#include <vector>

#include "frame/save/activity_data.h"
#include "frame/singletons/base_singleton.h"

class PlotManager : public BaseSingleton<PlotManager> {
 public:
  static constexpr int kSpots = 10;
  static constexpr const char* kIdle = "actor_idle";

  // The saved list of spot 1 to 10 (built from the story table when missing or empty).
  static std::vector<PlotData>& PlotDatas_pos(int spot);
  // The story standing at spot 1 to 10 now; empty for none.
  const std::string& CurPosKey(int spot) const;

  // Works out every spot's story and shows or hides every spot.
  void CheckPlot();
  // The story that should stand at a spot with this list, or empty.
  std::string CheckPlotByData(const std::vector<PlotData>& list);
  // Whether the story has been told (the first entry of that key, spots 1 to 10).
  bool IsComplete(const std::string& key);
  // Shows spot n with the figure of the story, or hides it for an empty key.
  void FlushModel(int spot, const std::string& key);
  // The dialogue of the story at the spot; a number outside 2 to 10 means spot 1.
  void OpenPanel(int spot);
  // Marks every entry of the key told, in all ten lists, and works the spots out again.
  void Complete(const std::string& key);

 private:
  std::array<std::string, kSpots> curPosKeys_;
};
