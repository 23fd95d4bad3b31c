// The scan through the program's own document input (the text file's
// blocks, the ready bytes, the runs taken in bulk) against the plain reading
// of the same document, one character at a time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/sample_file_source.h"
#include "engine/evaluate_sample.h"
#include "engine/sample_scanner.h"
#include "mixed_documents.h"
#include "plain_reading.h"
#include "platform/text_file.h"
#include "suite_test/temp_folder.h"
#include "support/fakes.h"

namespace stylar {
namespace {

std::string Describe(SampleOutcome outcome, const SampleCounts& c, int errors) {
  return "outcome " + std::to_string(static_cast<int>(outcome)) + ", words " +
         std::to_string(c.Words) + ", sentences " + std::to_string(c.Sentences) + ", syllables " +
         std::to_string(c.Syllables) + ", personal " + std::to_string(c.PersonalWords) + "/" +
         std::to_string(c.PersonalSentences) + ", negative " + std::to_string(c.NegativeWords) +
         "/" + std::to_string(c.NegativeSentences) + ", tokens " + std::to_string(c.TokensRead) +
         ", overflow " + std::to_string(c.Overflowed) + "/" + std::to_string(c.OverflowWords) +
         ", flags " + std::to_string(c.StopScan) + std::to_string(c.Rejected) +
         std::to_string(c.TerminatorSeen) + ", errors " + std::to_string(errors);
}

// The scan loop of one evaluation on fresh counts; the outcome the counts
// give. (A rated sample's syllables are then adjusted by the figures.)
SampleOutcome Scan(ByteSource& source, EvaluationKind kind, const EscPoll& poll,
                   SampleCounts& counts) {
  counts = SampleCounts{};
  SampleScanner(counts, source, poll).Scan(kind);
  if (counts.Rejected) return SampleOutcome::kRejected;
  return counts.Words < kSampleWords ? SampleOutcome::kTooShort : SampleOutcome::kRated;
}

// A keyboard on which a key (ignored) waits at every 97th poll.
KeyPolled SomeKeys(long& polls) { return ++polls % 97 == 0 ? KeyPolled::kOther : KeyPolled::kNone; }

class ScanSameness : public ::testing::Test {
 protected:
  // Evaluates the document for each kind, one source over one file reset
  // before each, as the report does, and holds each result against the
  // plain scan; then the file must stand where the plain reading stopped.
  void ExpectSameScans(const std::string& bytes, const std::string& what) {
    const std::string path = dir_.Write("doc.txt", bytes);
    IoResult io;
    TextFile file(io, PosixFileSystem());
    file.Assign(path);
    SampleFileSource source(file);
    const std::string chars = DecodedText(bytes);
    for (int k = 0; k < 3; ++k) {
      const auto kind = static_cast<EvaluationKind>(k);
      ASSERT_TRUE(file.Reset()) << what;
      SampleCounts counts;
      long polls = 0;
      const SampleOutcome outcome = Scan(
          source, kind, [&polls] { return SomeKeys(polls); }, counts);
      // A failed read is left pending for the caller, once.
      const int errors = io.Take() != kDosOk ? 1 : 0;
      PlainScan plain(PlainText{chars});
      const SampleOutcome plain_outcome = plain.Evaluate(kind);
      ASSERT_EQ(Describe(outcome, counts, errors),
                Describe(plain_outcome, plain.Counts(), plain.ErrorsShown()))
          << what << ", kind " << k;
      const std::size_t at = plain.Position();
      ASSERT_EQ(file.ReadChar(), at < chars.size() ? static_cast<uint8_t>(chars[at]) : 26)
          << what << ", kind " << k << ": where the scan stopped";
    }
  }

  // The same with reads that fail once `fails_after` bytes have been read:
  // a fresh file for each kind, since the fault stays armed.
  void ExpectSameFailedScans(const std::string& path, const std::string& bytes, long fails_after) {
    const std::string chars = DecodedText(bytes.substr(0, fails_after));
    for (int k = 0; k < 3; ++k) {
      const auto kind = static_cast<EvaluationKind>(k);
      FaultyFileSystem files;
      files.read_fails_after = fails_after;
      IoResult io;
      TextFile file(io, files);
      file.Assign(path);
      ASSERT_TRUE(file.Reset());
      SampleFileSource source(file);
      SampleCounts counts;
      long polls = 0;
      const SampleOutcome outcome = Scan(
          source, kind, [&polls] { return SomeKeys(polls); }, counts);
      const int errors = io.Take() != kDosOk ? 1 : 0;
      PlainScan plain(PlainText{chars, true});
      const SampleOutcome plain_outcome = plain.Evaluate(kind);
      ASSERT_EQ(Describe(outcome, counts, errors),
                Describe(plain_outcome, plain.Counts(), plain.ErrorsShown()))
          << "read error after byte " << fails_after << ", kind " << k;
    }
  }

  suite_test::TempFolder dir_;
};

TEST_F(ScanSameness, DegenerateDocuments) {
  const std::vector<std::string> docs = DegenerateDocuments();
  for (std::size_t i = 0; i < docs.size(); ++i) {
    ExpectSameScans(docs[i], "degenerate document " + std::to_string(i));
  }
}

TEST_F(ScanSameness, RandomDocuments) {
  DocumentMaker maker(2024);
  for (int i = 0; i < 150; ++i) {
    ExpectSameScans(maker.Make(5 + i % 60), "random document " + std::to_string(i));
  }
}

TEST_F(ScanSameness, ReadErrorsAtEveryPosition) {
  const std::string sentence = "Rows of abcd efgh ijkl mnop qrst uvwx yz and more ";
  const std::string docs[] = {
      "It was late... We left.\r\nA well-kept garden -- steady and cold -- Mr. Smith "
      "said: no! Is it? \"You\" never\x1A go.\r\n\x1A"
      "end of it.",
      "\xE2\x80\x9C"
      "Don\xE2\x80\x99t\xE2\x80\x9D \xE2\x80\x94 caf\xC3\xA9 \xE2\x80\xA6 I never saw it. "
      "We walked\xC2\xA0home. \xEF\xBB\xBF"
      "Then we left.\n",
      "Start. " + sentence + sentence + sentence + sentence + sentence + "x." +
          std::string(300, '.') + " Tail of the words- here.",
      "Box \xC4\xBF lines \xCD\xBB and \x82t\x82\xAE then more\xAE words. " +
          std::string(260, 'w') + " done.",
  };
  for (const std::string& bytes : docs) {
    const std::string path = dir_.Write("failing.txt", bytes);
    for (long n = 0; n <= static_cast<long>(bytes.size()); ++n) {
      ExpectSameFailedScans(path, bytes, n);
    }
  }
}

// A poll comes before each part of a run taken at once, and a key that waits
// there is taken with as many more as the run's bytes would have polled for.
TEST_F(ScanSameness, KeysAndEscDuringARun) {
  // The buffer is full after some 260 polls; the 2 MB after it take some 40.
  const std::string path = dir_.Write("dots.txt", std::string(2000000, '.') + " Words.");
  IoResult io;
  TextFile file(io, PosixFileSystem());
  file.Assign(path);
  SampleFileSource source(file);

  ASSERT_TRUE(file.Reset());
  long polls = 0;
  int keys = 5000;
  EngineState engine;
  EXPECT_EQ(EvaluateSample(engine,
                           EvaluationKind::ReadingEase,
                           source,
                           [&] {
                             if (++polls < 100 || keys == 0) return KeyPolled::kNone;
                             --keys;
                             return KeyPolled::kOther;
                           }),
            SampleOutcome::kRejected);
  EXPECT_EQ(keys, 0) << "every key typed during the run is taken";
  EXPECT_LT(polls, 100 + 5000 + 100) << "no more polls than the keys need";

  // Esc in the run ends the scan before the rest of the run is read.
  ASSERT_TRUE(file.Reset());
  polls = 0;
  EXPECT_EQ(EvaluateSample(engine,
                           EvaluationKind::ReadingEase,
                           source,
                           [&] { return ++polls == 280 ? KeyPolled::kEsc : KeyPolled::kNone; }),
            SampleOutcome::kTooShort);
  EXPECT_TRUE(engine.counts.StopScan);
  EXPECT_EQ(file.ReadChar(), '.') << "the run was not read to its end";
}

}  // namespace
}  // namespace stylar
