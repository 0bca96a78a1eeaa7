#pragma once
// The looks one kind of visitor may wear on the street: its own drawing and the same
// person in other dyes, each a skeleton of the same body. The entrance has each new
// figure of a kind wear the kind's next look in turn, so that two of a kind walking one
// after the other never look the same.
#include <string>
#include <vector>

#include "engine/component.h"

class FigureLooks : public engine::Component {
 public:
  // "looks": the skeleton names, the kind's own first.
  void Configure(const engine::Params& params) override;

  const std::vector<std::string>& looks() const { return looks_; }
  // Has the front and back skeletons wear look `index` (counted round the list), keeping
  // the animation each was playing.
  void Wear(size_t index);

 private:
  std::vector<std::string> looks_;
};
