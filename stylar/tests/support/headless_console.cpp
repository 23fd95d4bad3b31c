/*
 * Plays a queue of scripted steps to a program that reads keys. The queueing methods append steps
 * and return the console, so that calls chain; nothing runs at that moment. Each ReadKeyByte or
 * KeyWaiting first calls Advance, which carries out the steps that are not keys and stops at a key
 * that can be read. Keys reached while the terminal is too small move to a second queue, which is
 * drained before the script goes on.
 */
#include "support/headless_console.h"

#include <cstdio>
#include <cstdlib>

#include "platform/cp437_of.h"
#include "platform/utf8_sequence.h"

namespace stylar {

HeadlessConsole::HeadlessConsole(int display_code, uint16_t startup_shape, uint16_t normal_shape)
    : display_code_(display_code), startup_shape_(startup_shape), normal_shape_(normal_shape) {
  SetCursorShape(startup_shape);
}

HeadlessConsole& HeadlessConsole::Keys(const std::string& bytes) {
  for (unsigned char b : bytes) Key(b);
  return *this;
}

HeadlessConsole& HeadlessConsole::Key(uint8_t byte) {
  Step step;
  step.byte = byte;
  script_.push_back(std::move(step));
  return *this;
}

HeadlessConsole& HeadlessConsole::Extended(uint8_t scan_code) {
  Key(kExtendedKey);
  return Key(scan_code);
}

HeadlessConsole& HeadlessConsole::Typed(const std::string& character) {
  const Utf8Sequence sequence =
      ReadUtf8Sequence(reinterpret_cast<const uint8_t*>(character.data()), character.size());
  // Only a single character of two or more bytes that fills the whole string becomes one step: C3h
  // A9h is one key, while "a" or "ab" is queued byte by byte.
  if (character.empty() || sequence.form != Utf8Form::kValid || sequence.length < 2 ||
      static_cast<std::size_t>(sequence.length) != character.size()) {
    return Keys(character);
  }
  Step step;
  step.byte = Cp437KeyOf(sequence.code);
  step.typed = character;
  script_.push_back(std::move(step));
  return *this;
}

HeadlessConsole& HeadlessConsole::Check(std::function<void()> check) {
  Step step;
  step.kind = Step::Kind::kCheck;
  step.check = std::move(check);
  script_.push_back(std::move(step));
  return *this;
}

HeadlessConsole& HeadlessConsole::EndInput() {
  Step step;
  step.kind = Step::Kind::kEndInput;
  script_.push_back(std::move(step));
  return *this;
}

HeadlessConsole& HeadlessConsole::Resize(int rows, int cols) {
  Step step;
  step.kind = Step::Kind::kResize;
  step.rows = rows;
  step.cols = cols;
  script_.push_back(std::move(step));
  return *this;
}

void HeadlessConsole::Advance() {
  while (!script_.empty()) {
    // Keys held while the terminal was small are read before anything after them.
    if (!TooSmall() && !held_.empty()) return;
    Step& step = script_.front();
    if (step.kind == Step::Kind::kCheck) {
      // Taken off the script first: a check may queue more steps.
      std::function<void()> check = std::move(step.check);
      script_.pop_front();
      check();
    } else if (step.kind == Step::Kind::kResize) {
      // The size is set before the pop, because `step` refers to the element that the pop
      // destroys.
      SetTerminalSize(step.rows, step.cols);
      script_.pop_front();
    } else if (step.kind == Step::Kind::kEndInput) {
      // Only what was typed before the end is still read.
      input_ended_ = true;
      script_.clear();
    } else if (TooSmall()) {
      // Moved aside so that a later resize can be reached; left at the head, the key would block
      // the very step that makes it readable.
      held_.push_back(std::move(step));
      script_.pop_front();
    } else {
      return;
    }
  }
}

KeyByte HeadlessConsole::ReadKeyByte() {
  Advance();
  ++keys_read_;
  // While the terminal is too small, Advance has emptied the script, so this read finds no key
  // even when some are held.
  std::deque<Step>& keys = !TooSmall() && !held_.empty() ? held_ : script_;
  // Tested before the overrun, so that a read after the end is counted only once, as such.
  if (keys.empty() && input_ended_) {
    CountRead(reads_after_end_, "after its input ended");
    return KeyByte{kKeyEsc, std::string(), true};
  }
  if (keys.empty()) {
    CountRead(overruns_, "past the end of its script");
    return KeyByte{kKeyEsc, std::string(), false};
  }
  KeyByte key{keys.front().byte, std::move(keys.front().typed), false};
  keys.pop_front();
  return key;
}

void HeadlessConsole::CountRead(int& count, const char* where) {
  // The first 999 such reads return and the 1000th aborts.
  if (++count < kMaxOverruns) return;
  std::fprintf(stderr, "HeadlessConsole: the program read %d keys %s\n", count, where);
  std::abort();
}

bool HeadlessConsole::KeyWaiting() {
  Advance();
  // After Advance a script that is not empty has a key at its head, unless held keys stopped it
  // earlier.
  return !TooSmall() && (!held_.empty() || !script_.empty());
}

void HeadlessConsole::Tone(int hertz, int millis) {
  ++tones_;
  last_hertz_ = hertz;
  last_millis_ = millis;
}

std::string HeadlessConsole::RowText(int row) const { return TextAt(row, 1, kScreenCols); }

std::string HeadlessConsole::TextAt(int row, int col, int length) const {
  std::string text;
  for (int i = 0; i < length; ++i) text.push_back(static_cast<char>(GetCell(row, col + i).ch));
  return text;
}

std::string HeadlessConsole::ScreenDump() const {
  std::string dump;
  for (int row = 1; row <= kScreenRows; ++row) {
    dump += RowText(row);
    dump.push_back('\n');
  }
  return dump;
}

void HeadlessConsole::ClearScreen(Cell cell) {
  for (Cell& c : screen_) c = cell;
}

}  // namespace stylar
