// Which settings a transfer takes from the model chapter.
#pragma once

namespace velta {

struct FeatureSwitches {
  bool headers = false;
  bool footers = false;
  bool footnotes = false;
};

}  // namespace velta
