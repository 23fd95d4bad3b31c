#include "output_name.h"

#include <gtest/gtest.h>

namespace fontconv {
namespace {

TEST(OutputName, ReplacesOrAddsTheExtensionInTheInputsFolder) {
  const struct {
    const char* input;
    const char* extension;
    bool apple_double;
    const char* output;
  } cases[] = {
      {"times.afm", ".pfm", false, "times.pfm"},
      {"fonts/Times Roman.bin", ".pfb", true, "fonts/Times Roman.pfb"},
      {"fonts/times", ".pfa", true, "fonts/times.pfa"},
      {"a.b.c", ".pfb", true, "a.b.pfb"},
      {"../fonts/x", ".pfb", true, "../fonts/x.pfb"},  // the folder's dots are not the name's
      {"/abs/f.hqx", ".pfa", true, "/abs/f.pfa"},
      {".hidden", ".pfm", false, ".hidden.pfm"},  // a leading dot is no extension
      {"__MACOSX/fonts/._Times", ".pfb", true, "__MACOSX/fonts/Times.pfb"},
      {"._Times.bin", ".pfb", true, "Times.pfb"},
      {"._Times", ".pfm", false, "._Times.pfm"},  // an AFM file is no AppleDouble file
      {"._", ".pfb", true, "._.pfb"},
      {"x.pfb", ".pfb", true, "x.pfb"},  // the input itself: refused when opened
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DeriveOutputName(c.input, c.extension, c.apple_double), c.output) << c.input;
  }
}

}  // namespace
}  // namespace fontconv
