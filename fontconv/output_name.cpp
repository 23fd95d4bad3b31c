/*
 * Cuts the input at its last slash, works on the name alone, then joins folder, stem and new
 * extension into the result.
 */
#include "output_name.h"

namespace fontconv {

std::string DeriveOutputName(std::string_view input, std::string_view extension,
                             bool apple_double) {
  const std::size_t slash = input.rfind('/');
  const std::string_view folder = slash == std::string_view::npos ? "" : input.substr(0, slash + 1);
  std::string_view name = input.substr(folder.size());
  if (apple_double && name.size() > 2 && name.starts_with("._")) name.remove_prefix(2);
  const std::size_t dot = name.rfind('.');
  // A dot in first place starts a name, not an extension: ".times" becomes ".times.pfb".
  if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  std::string output(folder);
  output += name;
  output += extension;
  return output;
}

}  // namespace fontconv
