#include "runtime/services.h"

#include <cctype>
#include <string>

namespace lk {

bool isWebLink(const std::string& url) {
  // Printable ASCII only: spaces, control characters, Unicode separators
  // and anything else outside it must come percent-encoded. Quotes, angle
  // brackets and backslashes have no place in a link either (a browser
  // reads a backslash as a slash, which can move the host).
  for (char ch : url) {
    auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c >= 0x7f || c == '"' || c == '<' || c == '>' || c == '\\') return false;
  }
  auto startsWith = [&](const char* scheme) {
    size_t n = std::char_traits<char>::length(scheme);
    if (url.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
  };
  size_t hostStart;
  if (startsWith("https://")) {
    hostStart = 8;
  } else if (startsWith("http://")) {
    hostStart = 7;
  } else {
    return false;
  }
  // The host: letters, digits, dots, hyphens, and a port or an IPv6
  // address in brackets; no user name before it.
  size_t hostEnd = url.find_first_of("/?#", hostStart);
  if (hostEnd == std::string::npos) hostEnd = url.size();
  if (hostEnd == hostStart) return false;
  for (size_t i = hostStart; i < hostEnd; ++i) {
    char c = url[i];
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']'))
      return false;
  }
  // A percent sign always starts an escape of two hex digits.
  for (size_t i = 0; i < url.size(); ++i) {
    if (url[i] != '%') continue;
    if (i + 2 >= url.size() || !std::isxdigit(static_cast<unsigned char>(url[i + 1])) ||
        !std::isxdigit(static_cast<unsigned char>(url[i + 2])))
      return false;
  }
  return true;
}

}  // namespace lk
