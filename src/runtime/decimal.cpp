#include "runtime/decimal.h"

#include <cmath>
#include <cstdint>
#include <locale>
#include <sstream>
#include <string>

namespace lk {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool parseDecimal(std::string_view text, double& out) {
  size_t i = 0, n = text.size();
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Up to 19 significant digits fit in the mantissa; past that only their
  // count matters to the quick path, which then steps aside.
  uint64_t mantissa = 0;
  int digits = 0, significant = 0, scale = 0;
  while (i < n && isDigit(text[i])) {
    if (significant > 0 || text[i] != '0') {
      if (significant < 19) mantissa = mantissa * 10 + static_cast<uint64_t>(text[i] - '0');
      else ++scale;
      ++significant;
    }
    ++digits, ++i;
  }
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && isDigit(text[i])) {
      if (significant > 0 || text[i] != '0') {
        if (significant < 19) {
          mantissa = mantissa * 10 + static_cast<uint64_t>(text[i] - '0');
          --scale;
        }
        ++significant;
      } else {
        --scale;
      }
      ++digits, ++i;
    }
  }
  if (digits == 0) return false;
  int exponent = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool expNegative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) expNegative = text[i++] == '-';
    size_t expStart = i;
    while (i < n && isDigit(text[i])) {
      if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
      ++i;
    }
    if (i == expStart) return false;
    if (expNegative) exponent = -exponent;
  }
  if (i != n) return false;

  // Exact quick path: a mantissa below 2^53 and a power of ten up to 1e22
  // are both exact doubles, so one multiplication or division rounds once,
  // which is the correctly rounded result.
  static const double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  int power = scale + exponent;
  if (mantissa == 0) {
    out = negative ? -0.0 : 0.0;
    return true;
  }
  if (significant <= 19 && mantissa < (uint64_t{1} << 53) && power >= -22 && power <= 22) {
    double m = static_cast<double>(mantissa);
    double v = power < 0 ? m / kPow10[-power] : m * kPow10[power];
    out = negative ? -v : v;
    return true;
  }

  // Everything else goes through the classic-locale stream reader, which
  // rounds correctly and never looks at the process locale.
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  double v = 0;
  in >> v;
  if (!std::isfinite(v)) return false;
  if (in.fail()) {
    // Streams fail on underflow as well as overflow: tell them apart by the
    // size of the number.
    if (power + significant > 0) return false;
    v = negative ? -0.0 : 0.0;
  }
  out = v;
  return true;
}

}  // namespace lk
