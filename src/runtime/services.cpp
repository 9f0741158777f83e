#include "runtime/services.h"

#include <cctype>

namespace lk {

bool isWebLink(const std::string& url) {
  std::string lower;
  for (char ch : url) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  size_t hostStart;
  if (lower.rfind("https://", 0) == 0) {
    hostStart = 8;
  } else if (lower.rfind("http://", 0) == 0) {
    hostStart = 7;
  } else {
    return false;
  }
  if (hostStart >= url.size()) return false;
  // A link with spaces or control characters is not a link a browser should get.
  for (char ch : url) {
    if (static_cast<unsigned char>(ch) <= 0x20 || ch == 0x7f) return false;
  }
  char first = url[hostStart];
  return first != '/' && first != '?' && first != '#';
}

}  // namespace lk
