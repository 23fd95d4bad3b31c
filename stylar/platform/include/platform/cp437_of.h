#pragma once
// What a Unicode character becomes in code page 437: what the PC would have
// had, had the same text been typed on it.
#include <cstdint>
#include <string>

namespace stylar {

// The code the PC shows for a character it lacks (a small square, ■).
constexpr uint8_t kNoCp437Character = 0xFE;

// A character of a document or a name: an ASCII one as it is; a typographic
// mark as a typewriter wrote it (‘ ’ ‚ ′ as ', “ ” „ ″ as ", – ‒ − as -,
// — ― as --, … as ..., the no-break space and the spaces U+2000 to U+200A
// as a space); nothing for a byte order mark or a zero-width character
// (U+200B to U+200D); its own code where code page 437 has it as a printed
// character (é 82h, £ 9Ch, ░ B0h); FEh for any other. Code page 437's codes
// below 20h are control codes in a text, so the glyphs the screen shows for
// them (→ ♥ •) become FEh too: none of them may end a line or the data.
std::string Cp437TextOf(char32_t code);

// A character typed as one key: its code page 437 code, from 20h up as
// above, or FEh where it has none (a typographic mark included).
uint8_t Cp437KeyOf(char32_t code);

}  // namespace stylar
