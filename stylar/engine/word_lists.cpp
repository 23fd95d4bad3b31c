/*
 * Holds two fixed tables of words, one of personal words and one of negative words, with no logic
 * of its own.
 */
#include "engine/word_lists.h"

namespace stylar {

// The bound is a separate constant: more entries than it fail to compile, while fewer leave empty
// views at the end, so change both together.
const std::string_view kPersonalWordList[kPersonalWordCount] = {
    "i",        "me",       "you",     "he",        "she",     "we",       "us",     "her",
    "father",   "mother",   "sister",  "brother",   "son",     "daughter", "my",     "aunt",
    "uncle",    "cousin",   "wife",    "husband",   "lover",   "mate",     "mine",   "yours",
    "his",      "hers",     "theirs",  "their",     "ours",    "your",     "son's",  "daughter's",
    "mother's", "father's", "wife's",  "husband's", "they",    "folks",    "man",    "woman",
    "friend",   "enemy",    "friends", "friend's",  "enemies", "I'm",      "you're",
};

const std::string_view kNegativeWordList[kNegativeWordCount] = {
    "no",      "not",    "isn't", "don't",  "can't",    "cannot", "wouldn't",
    "mustn't", "never",  "none",  "nor",    "doesn't",  "won't",  "shouldn't",
    "nothing", "naught", "zilch", "didn't", "couldn't",
};

}  // namespace stylar
