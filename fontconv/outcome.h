#pragma once

namespace fontconv {

// How a conversion ended: done; refused (the input is no font of its kind);
// a write error on the output; no memory for the conversion; or a PFB for
// a pipe whose input cannot be read a second time.
enum class Outcome { kDone, kRefused, kWriteFailed, kOutOfMemory, kNotRereadable };

}  // namespace fontconv
