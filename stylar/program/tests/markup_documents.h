/*
 * Supplies test inputs in pairs: a document with markup, and the text that should be left once the
 * markup is taken out. A test appends the shared tail of plain prose to both halves, evaluates the
 * first with --markup and the second without, and expects the same result. One builder isolates
 * the rules a few at a time, the other mixes them in whole documents. Everything is built by value
 * on each call, so a test may change its copy freely.
 */
#pragma once
// Documents with markup, each beside the plain text a reader reads in it: the
// text the markup rules make of it, which the report and the screen must
// evaluate exactly as they evaluate the document with --markup.
#include <string>
#include <vector>

namespace stylar {
// Private to each test file.
namespace {

// Plain prose the rules leave as it is, so that each document holds 100
// words whatever its markup took away.
const std::string kPlainTail =
    "The harbour was quiet when the boats came home. Gulls followed them in,\n"
    "calling over the nets. We stood on the wall and watched the first crates\n"
    "come up. My brother counted them aloud; he always did. The fish were good\n"
    "this year, and the men were glad of it. Nobody spoke of the storm in May.\n"
    "Later we walked back through the town. The lamps were lit along the street,\n"
    "and the bakery was still open. Mother bought bread for the morning. Did\n"
    "you ever see the sea so calm? It lay like glass under the evening sky. We\n"
    "did not want to go in. At last the cold sent us home, and we slept well.\n";

// A plain aggregate, so the tables below fill it by position: label, marked text, plain text. The
// label goes into the failure trace, so it should tell one pair from another. Neither string holds
// the tail; a test that evaluates a pair has to append kPlainTail to both, or the short heads
// would fall under 100 words.
struct MarkupPair {
  const char* what;
  // Line ends are bare LF here, because the pair test makes the CR LF copy itself. The markup has
  // to change a sentence of the sample, near the top of the document: that test also reads the
  // stored form without --markup and expects other sentences.
  std::string marked;  // the document as stored
  // Compared through its evaluation and not byte for byte: line and column are dropped before the
  // sample's sentences are compared. It must be rated when the tail is added, or the pair test
  // stops at its first assertion.
  std::string plain;   // what a reader reads in it
};

// One pair or more for each rule, in the order the rules apply; each head is
// followed by the plain tail.
inline std::vector<MarkupPair> RulePairs() {
  // Newlines in the plain halves follow one pattern. A block that is removed takes its own line
  // ends along, while the blank lines around it stay: "Build it first.", a blank line, a fence and
  // a blank line leave three newlines. An inline comment keeps the line break inside it, so
  // "Before." and "After." stay on two lines. A list item gets a full stop after its last line,
  // not its first, so "the gulls over the nets" runs on to "and the crates."; "second thing."
  // already has one and gets no other.
  return {
      {"front matter",
       "---\ntitle: Harbour\ndate: 2024-05-01\n---\nNotes from the wall.\n\n",
       "Notes from the wall.\n\n"},
      {"front matter closed by dots",
       "---\nlayout: page\n...\nNotes from the wall.\n\n",
       "Notes from the wall.\n\n"},
      {"fenced code",
       "Build it first.\n\n```sh\nmake all -j4 && ./harbour --verbose-output-for-everyone\n```\n\n",
       "Build it first.\n\n\n"},
      {"a fence of tildes, closed by a longer run",
       "Build it first.\n\n~~~\nx = harbour_configuration_loader_for_everyone()\n~~~~~\n\n",
       "Build it first.\n\n\n"},
      {"rule lines",
       "Notes from the wall.\n\n* * *\n\n________________________________________\n\n",
       "Notes from the wall.\n\n\n\n"},
      {"a table border", "+--------------+---------------------------------+\n\n", "\n"},
      {"a heading underlined",
       "Harbour notes\n=============================================\n\n",
       "\n"},
      {"a heading over and under its line",
       "#############################################\nHarbour notes\n"
       "#############################################\n\n",
       "\n"},
      {"headings of hashes", "# Harbour notes\n\n### What we saw ###\n\n", "\n\n"},
      {"table rows", "| Boat | Crates |\n|------|--------|\n| Mary | 12     |\n\n", "\n"},
      {"a directive and its block",
       ".. note::\n   Mind the tide-table-for-the-whole-of-the-estuary.\n\n   Really.\n"
       "Back to prose.\n\n",
       "Back to prose.\n\n"},
      // The blank lines after a directive go with it.
      {"a comment and a target",
       "..\n   a comment\n.. _harbour: https://example.org/harbour\n\n",
       ""},
      {"a link definition", "[home]: https://example.org/harbour-and-estuary-guide\n\n", "\n"},
      {"block quotes",
       "> We stood on the wall.\n> > Deep in the quote.\n>\n\n",
       "We stood on the wall.\nDeep in the quote.\n\n\n"},
      {"code spans",
       "Run `make all` to build it, or ``make `this` one``.\n\n",
       "Run code to build it, or code.\n\n"},
      {"comments over lines", "Before.<!-- hidden\nnote -->After.\n\n", "Before.\nAfter.\n\n"},
      {"autolinks and tags",
       "See <https://example.org/harbour-and-estuary> or <ask@example.org>, "
       "<b>bold</b> and <br/>.\n\n",
       "See link or link, bold and .\n\n"},
      {"images and links",
       "![a boat](boat.png) See [the harbour](https://example.org) and [the town][town] or "
       "[ref].\n\n",
       "See the harbour and the town or ref.\n\n"},
      {"addresses, mail and paths",
       "Write to harbour@example.org, see (https://example.org/a-long-path/index.html) or "
       "~/notes/harbour.txt and www.example.org.\n\n",
       "Write to link, see (link) or link and link.\n\n"},
      {"escapes and emphasis",
       "\\*Not* a *big* deal, **really**, _quite_ __so__.\n\n",
       "Not a big deal, really, quite so.\n\n"},
      {"spaces and tabs", "   Spaces   and\ttabs  fold.  \n\n", "Spaces and tabs fold.\n\n"},
      {"the ends of list items",
       "Things we saw:\n\n- the boats\n- the gulls over the nets\n  and the crates\n"
       "1. first thing\n2) second thing.\n\n",
       "Things we saw:\n\nthe boats.\nthe gulls over the nets\nand the crates.\nfirst thing.\n"
       "second thing.\n\n"},
  };
}

// Whole documents as people write them.
inline std::vector<MarkupPair> WholeDocuments() {
  // The README must stay first and begin with "# tidewatch": the screen test takes element 0 and
  // looks for that heading in the viewer's first row. Its three leading newlines are the blank
  // line after the title, the emptied badge line and the blank line after it. A path inside a code
  // span becomes "code", not "link". In the guide, the tildes under "Warnings" are an underline
  // and not an opening fence, so the prose after them survives. The indented command after "::"
  // also stays as text, with its indent gone and its path turned into "link".
  return {
      {"a README in Markdown",
       "# tidewatch\n"
       "\n"
       "[![CI](https://ci.example.org/tidewatch/badge.svg?branch=main)]"
       "(https://ci.example.org/tidewatch)\n"
       "\n"
       "Tidewatch tells you when the *tide* turns. It reads the tables of your\n"
       "harbour and warns you an hour before the water is too low for your boat.\n"
       "\n"
       "## Install\n"
       "\n"
       "```\n"
       "cargo install tidewatch\n"
       "```\n"
       "\n"
       "## Use\n"
       "\n"
       "- Put your harbour in `~/.tidewatch`\n"
       "- Run `tidewatch` at any time\n"
       "- Read what it says\n"
       "\n"
       "See <https://example.org/tidewatch/manual.html> for the manual, or ask on\n"
       "the [mailing list](https://lists.example.org/tidewatch) when you are stuck.\n"
       "\n"
       "| tide | hours |\n"
       "|------|-------|\n"
       "| high | 6     |\n"
       "\n"
       "<!-- keep the licence line last -->\n"
       "Licensed under the terms of the MIT licence.\n"
       "\n",
       "\n"
       "\n"
       "\n"
       "Tidewatch tells you when the tide turns. It reads the tables of your\n"
       "harbour and warns you an hour before the water is too low for your boat.\n"
       "\n"
       "\n"
       "\n"
       "\n"
       "Put your harbour in code.\n"
       "Run code at any time.\n"
       "Read what it says.\n"
       "\n"
       "See link for the manual, or ask on\n"
       "the mailing list when you are stuck.\n"
       "\n"
       "\n"
       "\n"
       "Licensed under the terms of the MIT licence.\n"
       "\n"},
      {"a guide in reST",
       "=============================================\n"
       "Tidewatch guide\n"
       "=============================================\n"
       "\n"
       ".. contents:: Table of contents\n"
       "   :depth: 2\n"
       "\n"
       "Getting started\n"
       "---------------\n"
       "\n"
       "Tidewatch reads the tide tables of your harbour. Write them to a file\n"
       "called ``tides.txt`` and tell the program where it is::\n"
       "\n"
       "    tidewatch --tables /srv/harbour/tables/tides.txt\n"
       "\n"
       ".. note::\n"
       "   The tables must be in local time.\n"
       "\n"
       "Each line of the file holds one tide. *High* tides come first.\n"
       "\n"
       "Warnings\n"
       "~~~~~~~~\n"
       "\n"
       "An hour before the water is too low, the program rings a bell. See\n"
       "https://example.org/tidewatch/warnings.html for the details.\n"
       "\n"
       ".. _tables: https://example.org/tidewatch/tables\n"
       "\n",
       "\n"
       "\n"
       "Tidewatch reads the tide tables of your harbour. Write them to a file\n"
       "called code and tell the program where it is::\n"
       "\n"
       "tidewatch --tables link\n"
       "\n"
       "Each line of the file holds one tide. High tides come first.\n"
       "\n"
       "\n"
       "An hour before the water is too low, the program rings a bell. See\n"
       "link for the details.\n"
       "\n"},
  };
}

}  // namespace
}  // namespace stylar
