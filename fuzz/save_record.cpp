// The save record as the game reads it at every start: whatever the file
// holds, opening it never fails to give a record (or a clear error), a
// record that could not be read is kept aside, and the saved level reads as
// a level from 1 to 101.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/shell/root.h"
#include "platform/core/file_store.h"

namespace fs = std::filesystem;

namespace {

fs::path folder() {
  static fs::path dir = [] {
    fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path d = base / ("latchkey-fuzz-save-" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fs::path dir = folder();
  std::error_code ec;
  for (auto& e : fs::directory_iterator(dir, ec)) fs::remove_all(e.path(), ec);
  {
    std::ofstream out(dir / "vtlrj.json", std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  lk::FileStore store(dir.string());
  std::string error, warning;
  auto rec = store.open("vtlrj", &error, &warning);
  if (!rec) {
    if (error.empty()) std::abort();  // a failure must say why
    return 0;
  }
  if (auto v = rec->get("game_level")) {
    std::string note;
    int level = lk::game::readGameLevel(*v, note);
    if (level < 1 || level > 101) std::abort();
  }
  rec->get("saved");
  // The record can be written back, whatever else it holds.
  std::string err;
  rec->set("game_level", lk::StoreValue{5.0}, &err);
  auto again = store.open("vtlrj", &error, &warning);
  if (!again) std::abort();
  auto v = again->get("game_level");
  if (!v || !std::holds_alternative<double>(*v) || std::get<double>(*v) != 5.0) std::abort();
  return 0;
}
