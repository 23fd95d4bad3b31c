#pragma once
// The output a script-form conversion writes when it is given no -o.

#include <string>
#include <string_view>

namespace fontconv {

// Returns `input` in its folder with the extension of its own name (from
// its last dot, when that is not the name's first character) replaced by
// `extension`, or with `extension` added when it has none. With
// `apple_double`, a name "._Name" first loses its "._", so that the fork
// stored beside a Macintosh file gives that file's name. Cannot fail.
std::string DeriveOutputName(std::string_view input, std::string_view extension, bool apple_double);

}  // namespace fontconv
