#pragma once
// Base of the data objects that callers hand to a panel when they open it.

class PanelData {
 public:
  virtual ~PanelData() = default;
};
