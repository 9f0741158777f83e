// Checks on text that comes from outside the game (save records, content
// and settings files, scripts) made before anything deeper reads it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lk {

bool validUtf8(std::string_view s);

// Text as a painter can draw it: each byte that is not part of valid UTF-8,
// and each NUL, becomes '?'. Cairo stops drawing altogether at a string that
// is not UTF-8, and the browser's canvas would show it differently.
std::string drawableText(std::string_view s);

// JSON nested deeper than this is refused before it is parsed: reading,
// copying and writing a value all go as deep as it is.
inline constexpr size_t kMaxJsonDepth = 256;

// Looks for arrays and objects nested deeper than `maxDepth` in JSON text
// (strings are skipped, so brackets inside them do not count). Returns
// false and says where the limit is passed; a text that is not JSON at all
// passes, and the parser then says what is wrong with it.
bool jsonDepthWithin(std::string_view text, size_t maxDepth, std::string& why);

// A name or text cut to `limit` characters for a message, with "..." and
// the full length when it was longer.
std::string shortened(std::string_view text, size_t limit = 60);

}  // namespace lk
