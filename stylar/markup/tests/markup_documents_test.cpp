// Whole documents as people write them, each with the plain text a reader
// reads in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "markup_test/string_document.h"

namespace stylar::markup {
namespace {

// The badges are links whose text is an image, so nothing of them is left. The table's rows begin
// with '|' and are dropped, unlike those in kContributing.
const char kReadme[] = R"(---
layout: page
---
# harbour

[![Build Status](https://ci.example.org/harbour.svg?branch=main)](https://ci.example.org/harbour)
[![License: MIT](https://img.shields.io/badge/License-MIT-blue.svg)](LICENSE)

A small tool that keeps your *boats* in order. It reads a **manifest**, checks
each entry against the harbour's rules and tells you what is missing.

## Installing

```sh
make && sudo make install
```

Or download a release from <https://example.org/harbour/releases>.

## Using it

1. Write a manifest, one boat a line.
2. Run `harbour check manifest.txt`
3. Read the report: it lists every boat that breaks a rule

> Note: the rules live in `/etc/harbour/rules.conf` and can be changed
> by anyone in the `harbour` group.

| option | meaning |
|--------|---------|
| `-v`   | verbose |

Questions go to harbour@example.org or the [issue tracker][issues].

[issues]: https://example.org/harbour/issues
<!-- maintainers: see docs/RELEASING.md -->
)";

// A dropped line takes its line end with it; an emptied one leaves it. The four line ends at the
// start are the blank line after the heading, the two badge lines and the blank line after those.
const char kReadmePlain[] = R"(



A small tool that keeps your boats in order. It reads a manifest, checks
each entry against the harbour's rules and tells you what is missing.



Or download a release from link.


Write a manifest, one boat a line.
Run code.
Read the report: it lists every boat that breaks a rule.

Note: the rules live in code and can be changed
by anyone in the code group.


Questions go to link or the issue tracker.


)";

// The title has a rule line above and below; the lower one makes the line between them a title.
// Each directive takes the indented and blank lines after it along, up to the next line that
// starts in the first column.
const char kGuide[] = R"(=======
Harbour
=======

:Author: A. Writer
:Version: 1.2

.. contents:: Table of Contents
   :depth: 2

Introduction
============

Harbour keeps boats in order.  It reads a *manifest* and checks each entry
against the rules in ``rules.conf``.  See `the guide <https://example.org/guide>`_
for the details.

.. note::

   The rules can change at any time.

Usage
-----

The report lists every boat that breaks a rule.

- one boat per line
- blank lines are skipped

.. _guide: https://example.org/guide
)";

// The reference to the guide stands in backquotes, so it reads as code, address and all.
const char kGuidePlain[] = R"(
:Author: A. Writer
:Version: 1.2


Harbour keeps boats in order. It reads a manifest and checks each entry
against the rules in code. See code
for the details.


The report lists every boat that breaks a rule.

one boat per line.
blank lines are skipped.

)";

// Tags on lines of their own leave empty lines. The task boxes are brackets with no target, so
// "[x]" leaves its 'x' and "[ ]" leaves nothing. The first task ends in ')', which is no sentence
// terminator, so a '.' follows it.
const char kContributing[] = R"(Contributing to Harbour
=======================

Thank you for taking the time!  Please read this first.

<details>
<summary>Table of contents</summary>

* [Reporting a bug](#reporting-a-bug)
* [Sending a change](#sending-a-change)

</details>

Reporting a bug
---------------

Before you report a bug, check the [open issues][issues] and the FAQ at
https://example.org/harbour/faq.  When you do report one, say:

- [ ] what you ran (`harbour --version` tells you the version)
- [x] what you expected
- what happened instead

Sending a change
----------------

Fork the repository, make your change on a branch and open a pull request
against `main`.  Keep each commit to one change; a commit message says *why*.

Option | Meaning
------ | -------
`-v`   | verbose

> **Tip:** run `make check` before you push.
> It runs the same checks as the CI.

[issues]: https://example.org/harbour/issues
)";

// A table without a leading '|' keeps its rows: only its border is dropped,
// and a border underlines nothing.
const char kContributingPlain[] = R"(
Thank you for taking the time! Please read this first.


Table of contents

Reporting a bug.
Sending a change.




Before you report a bug, check the open issues and the FAQ at
link. When you do report one, say:

what you ran (code tells you the version).
x what you expected.
what happened instead.


Fork the repository, make your change on a branch and open a pull request
against code. Keep each commit to one change; a commit message says why.

Option | Meaning
code | verbose

Tip: run code before you push.
It runs the same checks as the CI.

)";

// Here "---" underlines "1.1"; only as the first line of a document would it open front matter.
// The indented sentence after the bullets is outside the item, which ended at the blank line.
const char kChanges[] = R"(Changes
=======

1.2 (2024-03-01)
----------------

* Reports now name the rule a boat breaks.
* ``harbour check`` reads manifests in UTF-8.

  This was asked for by many users.

1.1
---

- First public release.

.. |date| date::

Run::

    harbour check manifest.txt

The last line is plain prose again.
)";

// A literal block after "::" is no directive: it reads as prose.
const char kChangesPlain[] = R"(

Reports now name the rule a boat breaks.
code reads manifests in UTF-8.

This was asked for by many users.


First public release.

Run::

harbour check manifest.txt

The last line is plain prose again.
)";

// Whole texts are compared, so a line end too many or too few fails just as a wrong word does.
TEST(MarkupDocuments, EachBecomesItsProse) {
  EXPECT_EQ(Filter(kReadme).text, kReadmePlain);
  EXPECT_EQ(Filter(kGuide).text, kGuidePlain);
  EXPECT_EQ(Filter(kContributing).text, kContributingPlain);
  EXPECT_EQ(Filter(kChanges).text, kChangesPlain);
}

TEST(MarkupDocuments, TheSameInAnyBlocks) {
  for (const std::string document : {kReadme, kGuide, kContributing, kChanges}) {
    const Filtered whole = Filter(document);
    // Blocks of 1 part every character from the next, and the other sizes move the cuts elsewhere,
    // so no result may hang on a construct lying within one block.
    for (std::size_t size = 1; size < 64; ++size) {
      const Filtered blocks = Filter(document, size);
      EXPECT_EQ(blocks.text, whole.text) << "blocks of " << size;
      EXPECT_EQ(blocks.origins, whole.origins) << "blocks of " << size;
    }
  }
}

TEST(MarkupDocuments, OriginsPointIntoTheDocumentAndNeverGoBack) {
  for (const std::string document : {kReadme, kGuide, kContributing, kChanges}) {
    const Filtered out = Filter(document);
    // The loops below index both by the same i, so a mismatch has to stop the test here.
    ASSERT_EQ(out.origins.size(), out.text.size());
    for (std::size_t i = 0; i < out.text.size(); ++i) {
      // Needed before the document is indexed with the origin further down.
      ASSERT_LT(out.origins[i], document.size());
      if (i > 0) {
        // Equal neighbours are right: the four characters of "link" share one origin.
        ASSERT_LE(out.origins[i - 1], out.origins[i]) << i;
      }
    }
    // A character passed on as written comes from the same character.
    std::vector<bool> made(out.text.size(), false);
    // The made words are found by their spelling, so the same words written in a document would be
    // left out too.
    for (const char* word : {"link", "code"}) {
      for (std::size_t at = out.text.find(word); at != std::string::npos;
           at = out.text.find(word, at + 4)) {
        std::fill(made.begin() + at, made.begin() + at + 4, true);
      }
    }
    for (std::size_t i = 0; i < out.text.size(); ++i) {
      // A space may come from a tab, and an added '.' has the origin of the line end, so neither
      // need match the character there.
      if (!made[i] && out.text[i] != ' ' && out.text[i] != '.') {
        EXPECT_EQ(document[out.origins[i]], out.text[i]) << i;
      }
    }
  }
}

}  // namespace
}  // namespace stylar::markup
