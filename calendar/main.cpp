// calendar [month [year [outputfile]]]: writes one month as tagged text.
#include <iostream>
#include <string>
#include <vector>

#include "calendar_program.h"
#include "output_file.h"
#include "system_clock.h"

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
  const calendar::SystemClock clock;
  calendar::DiskOutputFile output;
  return calendar::RunCalendarProgram(words, clock, output, std::cout);
}
