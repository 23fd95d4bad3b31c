#pragma once
// The words that make a sentence personal or negative, compared without
// regard to the case of ASCII letters.
#include <string_view>

namespace stylar {

constexpr int kPersonalWordCount = 47;
constexpr int kNegativeWordCount = 19;

extern const std::string_view kPersonalWordList[kPersonalWordCount];
extern const std::string_view kNegativeWordList[kNegativeWordCount];
// A sentence holding any of these anywhere is personal.
constexpr char kPersonalMarks[] = "\"?!";

}  // namespace stylar
