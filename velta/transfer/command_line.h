// The three words of VELTA's command line and the flags they switch on.
#pragma once

#include <string>
#include <vector>

namespace velta {

struct FeatureSwitches {
  bool headers = false;
  bool footers = false;
  bool footnotes = false;
};

struct CommandWords {
  std::string model;   // chpname1 as typed
  std::string second;  // chpname2 as typed
  FeatureSwitches switches;
};

// Takes the first three words (further words are ignored). Returns false,
// meaning the usage text, for fewer than three words, a third word that does
// not begin with "/", or a flag other than H, h, F, f and *.
bool ParseCommandWords(const std::vector<std::string>& words, CommandWords& parsed);

}  // namespace velta
