#include "resource_fork.h"

#include "apple_single.h"
#include "macbinary.h"

namespace fontconv {

ByteSource& ResourceFork::Bytes() {
  if (wrapper_ == ForkWrapper::kBinHex) return binhex_;
  return file_;
}

bool ResourceFork::Open() {
  file_.Start();
  wrapper_ = ForkWrapper::kBare;
  const std::uint8_t* prefix = file_.Prefix();
  const std::size_t size = file_.PrefixSize();
  // A bare fork that can hold a font begins with two zero bytes, MacBinary
  // with a zero and a name length, AppleSingle with its magic number and
  // BinHex with text, so no whole file of one form is taken for another.
  ForkRange range;
  Unwrapped found = FindAppleSingleFork(file_, range);
  if (found != Unwrapped::kOtherForm) {
    wrapper_ = IsAppleDouble(prefix, size) ? ForkWrapper::kAppleDouble : ForkWrapper::kAppleSingle;
  } else if (StartsLikeBinHex(prefix, size)) {
    wrapper_ = ForkWrapper::kBinHex;
    return binhex_.Start();
  } else {
    found = FindMacBinaryFork(prefix, size, range);
    if (found == Unwrapped::kOtherForm) return true;
    wrapper_ = ForkWrapper::kMacBinary;
  }
  return found == Unwrapped::kFound && file_.Narrow(range.start, range.length);
}

}  // namespace fontconv
