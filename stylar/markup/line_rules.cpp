#include "markup/line_rules.h"

#include <string_view>

namespace stylar::markup {
namespace {

// Rule lines that underline a title; those of '_', '.' and ':' do not.
constexpr std::string_view kUnderlineChars = "=-~^*#+\"'`";

bool Underlines(uint8_t rule_char) {
  return rule_char != 0 &&
         kUnderlineChars.find(static_cast<char>(rule_char)) != kUnderlineChars.npos;
}

}  // namespace

LineRules::Dropped LineRules::DropEarly(const LineShape& line) {
  if (front_matter_ == FrontMatter::kNotYet) {
    front_matter_ = line.dashes ? FrontMatter::kInside : FrontMatter::kPast;
    if (line.dashes) return Dropped::kFrontMatter;
  } else if (front_matter_ == FrontMatter::kInside) {
    // The line after the front matter follows nothing, like a first line.
    if (line.dashes || line.dots) front_matter_ = FrontMatter::kPast;
    return Dropped::kFrontMatter;
  }
  const bool follows_text = !previous_blank_;
  previous_blank_ = line.blank;
  if (fence_char_ != 0) {
    if (line.fence_char == fence_char_ && line.fence_run >= fence_run_ && line.fence_run_only) {
      fence_char_ = 0;
    }
    return Dropped::kFence;
  }
  // A bare run under a line of text underlines it instead.
  if (line.fence_char != 0 && !(follows_text && line.fence_run_only)) {
    fence_char_ = line.fence_char;
    fence_run_ = line.fence_run;
    return Dropped::kFence;
  }
  if (line.rule_char != 0) return Dropped::kRuleLine;
  if (line.table_border || line.hash_heading) return Dropped::kOther;
  return Dropped::kNo;
}

Fate LineRules::Decide(bool underlined) {
  waiting_ = false;
  const LineShape& line = waiting_line_;
  bool dropped = waiting_dropped_ != Dropped::kNo;
  if (!dropped && underlined && !line.blank && !line.long_line) dropped = true;
  // A directive's block runs over the lines as written, whatever their fate.
  if (in_directive_ && waiting_dropped_ != Dropped::kFrontMatter) {
    if (line.indented || line.blank) {
      dropped = true;
    } else {
      in_directive_ = false;
    }
  }
  if (!dropped && line.directive) {
    in_directive_ = true;
    dropped = true;
  }
  if (!dropped && (line.table_row || line.link_definition)) dropped = true;
  return dropped ? Fate::kDropped : Fate::kKept;
}

Fate LineRules::Take(const LineShape& line) {
  const Dropped dropped = DropEarly(line);
  Fate before = Fate::kNone;
  if (waiting_) before = Decide(dropped == Dropped::kRuleLine && Underlines(line.rule_char));
  waiting_ = true;
  waiting_line_ = line;
  waiting_dropped_ = dropped;
  return before;
}

Fate LineRules::Settle() { return waiting_ ? Decide(false) : Fate::kNone; }

}  // namespace stylar::markup
