#pragma once
// A hidden switch: pressing the screen's corners and edge midpoints in a fixed sequence
// flips it and tells its handlers the new state in the frame after the last press.
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"

class RuntimeDebug : public engine::Component {
 public:
  enum class CommandPosEnum { LeftTop = 0, Top, RightTop, Right, RightBottom, Bottom, LeftBottom, Left };
  using StateChanged = std::function<void(bool)>;

  static RuntimeDebug* CreateRuntimeCommand(const std::string& cmdName, std::vector<CommandPosEnum> cmds,
                                            StateChanged onEnableStateChanged);
  void SetOnEnableStateChangedCallback(StateChanged callback);
  // Whether the pointer is within the hit radius of the region's anchor.
  bool ValidateClickPos(CommandPosEnum targetPosEnum) const;

  void Start() override;
  void Update() override;

  float areaRatio = 0.2f;
  std::vector<CommandPosEnum> CommandPositions;
  std::vector<StateChanged> OnEnableStateChanged;
  int areaInPixel = 0;
  int currentInx = 0;
  bool IsSomethingEnabled = false;
};

const char* CommandPosName(RuntimeDebug::CommandPosEnum pos);
