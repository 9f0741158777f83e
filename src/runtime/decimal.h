// Reading decimal numbers the same way on every platform, whatever the
// process locale says the decimal separator is.
#pragma once

#include <string_view>

namespace lk {

// Reads all of `text` as one decimal number: an optional sign, digits with
// an optional fraction ("1", "-2.5", ".5", "3."), and an optional exponent
// ("1e-3"). Fails (false, `out` untouched) on anything else, on an empty
// text, and on a number too large for a double; a number too small for one
// reads as zero.
bool parseDecimal(std::string_view text, double& out);

}  // namespace lk
