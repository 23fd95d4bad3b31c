#include "resource_fork.h"

#include "apple_single.h"
#include "macbinary.h"
#include "reason_numbers.h"

namespace fontconv {

ByteSource& ResourceFork::Bytes() {
  if (wrapper_ == ForkWrapper::kBinHex) return binhex_;
  return file_;
}

namespace {

// The wrappers whose fork is a range of the file (BinHex decodes its own).
const char* RangeWrapperName(ForkWrapper wrapper) {
  return wrapper == ForkWrapper::kMacBinary     ? "MacBinary"
         : wrapper == ForkWrapper::kAppleDouble ? "AppleDouble"
                                                : "AppleSingle";
}

}  // namespace

bool ResourceFork::Open() {
  file_.Start();
  wrapper_ = ForkWrapper::kBare;
  fault_.clear();
  const std::uint8_t* prefix = file_.Prefix();
  const std::size_t size = file_.PrefixSize();
  // A bare fork that can hold a font begins with two zero bytes, MacBinary
  // with a zero and a name length, AppleSingle with its magic number and
  // BinHex with text, so no whole file of one form is taken for another.
  ForkRange range;
  Unwrapped found = FindAppleSingleFork(file_, range, fault_);
  if (found != Unwrapped::kOtherForm) {
    wrapper_ = IsAppleDouble(prefix, size) ? ForkWrapper::kAppleDouble : ForkWrapper::kAppleSingle;
  } else if (StartsLikeBinHex(prefix, size)) {
    wrapper_ = ForkWrapper::kBinHex;
    if (binhex_.Start()) return true;
    fault_ = binhex_.Fault();
    return false;
  } else {
    found = FindMacBinaryFork(prefix, size, range, fault_);
    if (found == Unwrapped::kOtherForm) return true;
    wrapper_ = ForkWrapper::kMacBinary;
  }
  if (found != Unwrapped::kFound) return false;
  if (file_.Narrow(range.start, range.length)) return true;
  const std::uint64_t file_size = file_.Size() ? *file_.Size() : file_.Position();
  fault_ = std::string("the ") + RangeWrapperName(wrapper_) + " resource fork (length " +
           Grouped(range.length) + " at byte " + Grouped(range.start) +
           ") runs past the end of the file (" + Grouped(file_size) + " bytes)";
  return false;
}

}  // namespace fontconv
