// The settings file (the shipped one, or one given to the driver), and the
// link test every link of it goes through.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/loader.h"
#include "runtime/services.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path file = [] {
    fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("latchkey-fuzz-settings-" + std::to_string(::getpid()) + ".json");
  }();
  std::string text(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
  }
  lk::content::Settings settings;
  std::vector<lk::content::LoadError> errors;
  if (lk::content::loadSettings(file.string(), settings, errors)) {
    // What loads is what the game may open.
    for (const auto& link : settings.walkthroughs)
      if (!lk::isWebLink(link)) std::abort();
    for (const auto& [cls, link] : settings.storeLinks)
      if (!lk::isWebLink(link)) std::abort();
  } else if (errors.empty()) {
    std::abort();  // refused without a word
  }
  // A link is only ever printable ASCII.
  if (lk::isWebLink(text))
    for (char c : text)
      if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f) std::abort();
  return 0;
}
