#pragma once
// The five fixed blocks of greeked text, built from two pseudo-Latin passages.
#include <array>
#include <string>
#include <string_view>

namespace texfill {

inline constexpr std::string_view kFirstPassage =
    "Lorum ipsum dolor sit amet, con; minimum venami quis nostrud laboris nisi "
    "ut aliquip ex ea com color in reprehenderit in voluptate nonumy.";
inline constexpr std::string_view kSecondPassage =
    " Minimum veniami ex ea con dolor in reprehenderit in voluptate nonumy.";
inline constexpr std::string_view kHeadline = "HEADLINE GOES HERE";

inline constexpr int kBlockCount = 5;

// Blocks 1 to 5 live at indexes 0 to 4.
using TextBlocks = std::array<std::string, kBlockCount>;

// Builds the five blocks: 1 is the first passage, 2 adds the second passage,
// 3 is 1 + " " + 2, 4 is 1 + " " + 1, 5 is 3 + " " + 1. Cannot fail.
TextBlocks BuildBlocks();

}  // namespace texfill
