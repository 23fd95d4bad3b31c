/*
 * Builds the merged chapter in one pass over both inputs, which are read in step. MergeChapters()
 * makes a Merge for the one call, and Run() takes the first line and then the sections below it.
 * The digits and counts found on the first line are kept in fields and decide later which blocks
 * and how many lines each chapter has, so that order is fixed. Where one chapter's part is used,
 * the other's is still read past, to keep that input in place.
 */
#include "transfer/merge.h"

#include <cstdint>

#include "chapter/page_names.h"
#include "transfer/messages.h"

namespace velta {
namespace {

// Holds the first failure; once there is one, every read, write and copy
// does nothing, so the steps below read straight through without checks and
// test Failed() only where a loop or a question depends on what was read.
class Merge {
 public:
  Merge(ChapterInput& model, ChapterInput& second, ChapterOutput& output,
        const FeatureSwitches& switches, Console& console)
      : model_(model), second_(second), output_(output), switches_(switches), console_(console) {}

  MergeFault Run() {
    FirstLine();
    Sections();
    return fault_;
  }

 private:
  bool Failed() const { return fault_ != MergeFault::kNone; }
  void Fail(MergeFault fault) {
    if (!Failed()) fault_ = fault;
  }
  void Note(StreamOutcome outcome) {
    switch (outcome) {
      case StreamOutcome::kOk: break;
      case StreamOutcome::kEnded:  // a chapter cut short is no chapter
      case StreamOutcome::kFormat: Fail(MergeFault::kFormat); break;
      case StreamOutcome::kReadFailed: Fail(MergeFault::kReadFailed); break;
      case StreamOutcome::kWriteFailed: Fail(MergeFault::kWriteFailed); break;
    }
  }

  std::uint8_t Read(ChapterInput& input) {
    std::uint8_t byte = 0;
    if (!Failed()) Note(ReadByte(input, byte));
    return byte;
  }
  // A failed read or a byte that is no hexadecimal digit gives 0, so callers can go on
  // calculating. as_read gets the byte itself, for callers that must keep the letter case.
  int Digit(ChapterInput& input, std::uint8_t* as_read = nullptr) {
    std::uint8_t byte = Read(input);
    if (as_read != nullptr) *as_read = byte;
    if (Failed()) return 0;
    const int value = HexDigitValue(byte);
    if (value < 0) Fail(MergeFault::kFormat);
    return value < 0 ? 0 : value;
  }
  void Write(std::uint8_t byte) {
    if (!Failed()) Note(WriteByte(output_, byte));
  }
  void WriteDigit(int value) {
    if (!Failed()) Note(WriteHexDigit(output_, value));
  }
  void Expect(std::uint8_t byte, char wanted, MergeFault fault) {
    if (!Failed() && byte != static_cast<std::uint8_t>(wanted)) Fail(fault);
  }
  template <typename Operation>
  void Do(Operation operation) {
    if (!Failed()) Note(operation());
  }

  // One byte of each until the second chapter's byte is a space, which the
  // model's byte of that turn must be too; the second chapter's bytes are kept.
  void CopyAlignedField() {
    // With "12 " in the second chapter, "07 " in the model fits, but "7 L" pairs L with the space
    // on the third turn and ends in kFormat.
    while (!Failed()) {
      const std::uint8_t model_byte = Read(model_);
      const std::uint8_t second_byte = Read(second_);
      Write(second_byte);
      if (Failed() || second_byte == ' ') {
        Expect(model_byte, ' ', MergeFault::kFormat);
        return;
      }
    }
  }

  // The first line, up to and including its header/footer digit.
  void FirstLine() {
    Marks();
    Write(Read(model_));  // the seventh byte comes from the model
    Read(second_);
    CopyAlignedField();
    Write(Read(second_));  // the lead character stays the second chapter's
    Read(model_);
    FootnoteDigit();
    PageByte();
    Expect(Read(model_), ' ', MergeFault::kFormat);
    Write(' ');
    Expect(Read(second_), ' ', MergeFault::kFormat);
    LineCounts();
    for (int field = 0; field < 5; ++field) CopyAlignedField();
    for (int i = 0; i < 3; ++i) {
      Write(Read(model_));
      Read(second_);
    }
    HeaderFooterDigit();
  }

  // "#D " and the version mark "100", in both chapters alike.
  void Marks() {
    for (const char mark : {'#', 'D', ' '}) {
      Expect(Read(model_), mark, MergeFault::kFormat);
      const std::uint8_t byte = Read(second_);
      Expect(byte, mark, MergeFault::kFormat);
      Write(byte);
    }
    for (const char mark : {'1', '0', '0'}) {
      Expect(Read(model_), mark, MergeFault::kVersion);
      const std::uint8_t byte = Read(second_);
      Expect(byte, mark, MergeFault::kVersion);
      Write(byte);
    }
  }

  // Bit 2 says that the chapter has footnote lines, and Sections() relies on it. With the switch
  // on the model must have it, while the second chapter's other bits stay: 1 becomes 1 | 2 = 3,
  // and A stays A.
  void FootnoteDigit() {
    model_footnotes_ = Digit(model_);
    second_footnotes_ = Digit(second_);
    if (!switches_.footnotes) {
      WriteDigit(second_footnotes_);
    } else if (!Failed() && !(model_footnotes_ & 2)) {
      Fail(MergeFault::kFootnotesMissing);
    } else {
      WriteDigit(second_footnotes_ | 2);
    }
  }

  // The model's count is only remembered; the second chapter's is written as read.
  void LineCounts() {
    model_count_ = LineCount(model_, false);
    Expect(Read(model_), ' ', MergeFault::kFormat);
    second_count_ = LineCount(second_, true);
    const std::uint8_t space = Read(second_);
    Expect(space, ' ', MergeFault::kFormat);
    Write(space);
  }

  // Mask 5 holds the header bits and mask 10 the footer bits; one bit of a mask is enough for the
  // model to pass. With headers alone switched on, model 5 and second A give (5 & 5) | (A & 10) =
  // F. The model is judged before the second chapter's digit is read, so its missing feature is
  // reported first.
  void HeaderFooterDigit() {
    model_hf_ = Digit(model_);
    if (!Failed() && switches_.headers && !(model_hf_ & 5)) Fail(MergeFault::kHeadersMissing);
    if (!Failed() && switches_.footers && !(model_hf_ & 10)) Fail(MergeFault::kFootersMissing);
    std::uint8_t as_read = 0;
    second_hf_ = Digit(second_, &as_read);
    if (!switches_.headers && !switches_.footers) {
      Write(as_read);
    } else {
      WriteDigit(((switches_.headers ? model_hf_ : second_hf_) & 5) |
                 ((switches_.footers ? model_hf_ : second_hf_) & 10));
    }
  }

  void PageByte() {
    // The high digit needs a statement of its own: within one expression the two Digit() calls
    // could run in either order and swap the digits.
    const int model_high = Digit(model_);
    const std::uint8_t model_page = static_cast<std::uint8_t>(model_high * 16 + Digit(model_));
    const int second_high = Digit(second_);
    std::uint8_t page = static_cast<std::uint8_t>(second_high * 16 + Digit(second_));
    if (Failed()) return;
    if (((model_page ^ page) & kPageShapeMask) != 0) {
      const char answer = AskPageQuestion(model_page, page);
      if (answer == 'a') {
        Fail(MergeFault::kQuit);
        return;
      }
      // The answer c takes the shape bits from the model and the other bits from the second
      // chapter; b leaves page as it is.
      if (answer == 'c')
        page = static_cast<std::uint8_t>((model_page & kPageShapeMask) | (page & ~kPageShapeMask));
      console_.Print(kAfterAnswerText);
    }
    WriteDigit(page >> 4);
    // page goes in whole, which relies on WriteHexDigit using the low four bits: 2F is written as
    // 2 and F.
    WriteDigit(page);
  }

  // "a", "b" or "c"; the end of standard input answers "a".
  char AskPageQuestion(std::uint8_t model_page, std::uint8_t second_page) {
    // The text already ends in the first prompt, so ReadAnswer() prints one only after a wrong
    // key. The flush comes before the first read, and EndKeys() follows the last one whatever the
    // answer.
    console_.Print(PageQuestionText(model_page, second_page));
    console_.FlushKeys();
    const char answer = ReadAnswer();
    console_.EndKeys();
    return answer;
  }

  char ReadAnswer() {
    for (;;) {
      const int key = console_.ReadKeyWithEcho();
      if (key < 0) return 'a';
      if (key == 'a' || key == 'b' || key == 'c') return static_cast<char>(key);
      console_.Print(kPromptText);
    }
  }

  // Four digits, most significant first, as a signed 16-bit count; the
  // second chapter's digits are written as they were read.
  std::int16_t LineCount(ChapterInput& input, bool copy) {
    int count = 0;
    for (int i = 0; i < 4; ++i) {
      std::uint8_t as_read = 0;
      count = count * 16 + Digit(input, &as_read);
      if (copy) Write(as_read);
    }
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(count));
  }

  // Moves lines while the count, decreased before each line, stays >= 0:
  // "8000" moves 32768 lines, any other count from "8001" up none.
  template <typename MoveLine>
  void CountedLines(std::int16_t count, MoveLine move) {
    for (;;) {
      // A count of 3 gives 2, 1, 0 and so three lines; 0 gives -1 and none. The unsigned step lets
      // 8000 wrap to 7FFF.
      count = static_cast<std::int16_t>(static_cast<std::uint16_t>(count) - 1u);
      if (count < 0 || Failed()) return;
      Do(move);
    }
  }

  void Sections() {
    for (int line = 0; line < 2; ++line) {
      // The first turn finishes the first line, which FirstLine() left after the header/footer
      // digit; the second takes the line after it.
      Do([&] { return CopyLine(second_, output_); });
      Do([&] { return SkipLine(model_); });
    }
    CountedLines(model_count_, [&] { return SkipLine(model_); });
    CountedLines(second_count_, [&] { return CopyLine(second_, output_); });

    HeaderFooterSection();

    if (switches_.footnotes) {
      // The model's bit needs no test here: FootnoteDigit() has already failed if it was missing.
      for (int line = 0; line < 2; ++line) Do([&] { return CopyLine(model_, output_); });
      if (second_footnotes_ & 2) {
        for (int line = 0; line < 2; ++line) Do([&] { return SkipLine(second_); });
      }
    } else {
      if (model_footnotes_ & 2) {
        for (int line = 0; line < 2; ++line) Do([&] { return SkipLine(model_); });
      }
      if (second_footnotes_ & 2) {
        for (int line = 0; line < 2; ++line) Do([&] { return CopyLine(second_, output_); });
      }
    }

    // The order of this list is the order of the records in the file. Records are there whatever
    // the digits say, so each turn consumes one from both chapters.
    for (const bool from_model : {switches_.headers, switches_.footers, switches_.footnotes}) {
      ChapterInput& kept = from_model ? model_ : second_;
      ChapterInput& dropped = from_model ? second_ : model_;
      Do([&] { return CopyRecord(kept, output_); });
      Do([&] { return SkipRecord(dropped); });
    }

    Do([&] { return output_.CopyRest(second_); });
  }

  void HeaderFooterSection() {
    // A digit other than 0 means that all four blocks are there, even with a single bit set.
    if (!switches_.headers && !switches_.footers) {
      if (model_hf_ != 0) {
        for (int block = 0; block < 4; ++block) Do([&] { return SkipHfBlock(model_); });
      }
      if (second_hf_ != 0) {
        for (int block = 0; block < 4; ++block) Do([&] { return CopyHfBlock(second_, output_); });
      }
      return;
    }
    static constexpr const char* kTags[] = {"LH", "LF", "RH", "RF"};
    for (int block = 0; block < 4; ++block) {
      const bool from_model = (block % 2 == 0) ? switches_.headers : switches_.footers;
      if (from_model) {
        // The model's blocks are read without a test: with a switch on, HeaderFooterDigit() has
        // made sure that its digit is not 0.
        Do([&] { return CopyHfBlock(model_, output_); });
        if (second_hf_ != 0) Do([&] { return SkipHfBlock(second_); });
      } else {
        Do([&] { return SkipHfBlock(model_); });
        if (second_hf_ != 0) {
          Do([&] { return CopyHfBlock(second_, output_); });
        } else {
          // The merged section needs all four blocks, so a second chapter without one gets
          // defaults here: with headers alone switched on, LF and RF.
          Do([&] { return WriteDefaultBlock(output_, kTags[block]); });
        }
      }
    }
  }

  ChapterInput& model_;
  ChapterInput& second_;
  ChapterOutput& output_;
  const FeatureSwitches& switches_;
  Console& console_;
  MergeFault fault_ = MergeFault::kNone;

  int model_footnotes_ = 0;
  int second_footnotes_ = 0;
  std::int16_t model_count_ = 0;
  std::int16_t second_count_ = 0;
  int model_hf_ = 0;
  int second_hf_ = 0;
};

}  // namespace

MergeFault MergeChapters(ChapterInput& model, ChapterInput& second, ChapterOutput& output,
                         const FeatureSwitches& switches, Console& console) {
  // The Merge holds references only and ends with this statement; flushing output is left to the
  // caller.
  return Merge(model, second, output, switches, console).Run();
}

}  // namespace velta
