#pragma once
// One free monk in a list to choose from: his figure walking, the attribute the work asks
// for, and the mark of the chosen row. A tap tells the owning list which monk it is.
#include <string>

#include "engine/handle.h"
#include "screens/frame/list_row.h"

class MonkData;

// What a chosen monk is for.
enum class ChooseMonkTODO { farm = 1, tower1 = 2, tower2 = 3, temple1 = 4, miner = 5, studio = 6 };

// A panel that lists monks in ChooseMonkClone rows and shows what the tapped one brings.
class MonkChooser {
 public:
  virtual ~MonkChooser() = default;
  virtual void FlushInfo(const std::string& monkId) = 0;
};

class ChooseMonkClone : public ListRow {
 public:
  void Init(const MonkData& monk, MonkChooser* panel, ChooseMonkTODO type);
  // Runs the row's tap, as the player's would.
  void Press();
  void ShowCur(bool shown);

  const std::string& monkId() const { return monkId_; }
  ChooseMonkTODO type() const { return type_; }

 private:
  std::string monkId_;
  ChooseMonkTODO type_ = ChooseMonkTODO::farm;
  MonkChooser* panel_ = nullptr;
};
