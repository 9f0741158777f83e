// One content file of each kind read by the loader: the first byte of the
// input picks the kind (root, library, game screen, level, settings), the
// rest is the file. The other files are left out, so the loader reports them
// missing and reads the one file with every check it has.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/loader.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char* const kFiles[] = {"root.json", "library/fuzzed.json", "screens/game_screen.json",
                                       "levels/level_001.json", "settings.json"};
  if (size == 0) return 0;
  static const fs::path dir = [] {
    fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("latchkey-fuzz-content-" + std::to_string(::getpid()));
  }();
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::path file = dir / kFiles[data[0] % std::size(kFiles)];
  fs::create_directories(file.parent_path(), ec);
  {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  }
  lk::content::Content content;
  std::vector<lk::content::LoadError> errors;
  bool ok = lk::content::loadContent(dir.string(), content, errors);
  // Never "loaded" with a file missing, and every error names its file.
  if (ok) std::abort();
  for (const auto& e : errors)
    if (e.file.empty() || e.message.empty()) std::abort();
  lk::content::describe(errors);
  return 0;
}
