#pragma once

namespace fontconv {

// The two forms of a converted outline: a PFB file, or the clear text with
// the binary part as hexadecimal digits.
enum class OutlineMode { kBinary, kAscii };

}  // namespace fontconv
