#pragma once
// What the begging screens are opened with. The map camera opens the begging map by
// class name when it turns to room 10.
#include <string>
#include <vector>

#include "screens/frame/panel_data.h"

class UIBegPanelData : public PanelData {};

class UIBegBeginPanelData : public PanelData {
 public:
  std::string Id;  // the spot's key
};

// The slot is named by its position in the save record's list, which stays valid when
// the list grows or is rebuilt, unlike a reference to the record.
class UIBegEndPanelData : public PanelData {
 public:
  int begData = -1;
};

class UIBegAdPanelData : public PanelData {
 public:
  int BegData = -1;
};

class UIBegReadyPanelData : public PanelData {
 public:
  std::vector<std::string> FreeMonks;  // at least three
  std::string BegId;
};

class UIBegReadyFreePanelData : public PanelData {
 public:
  std::vector<std::string> FreeMonks;  // at least one
  std::string BegId = "101";
};
