// Scenario scripts as people and CI write them by hand: whatever the lines
// say, the driver passes or names the failing line, and never falls over.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Made once (the content loads once) and never destroyed: the process
  // ends without tearing the last game down.
  static lk::tools::Driver& driver = *new lk::tools::Driver([] {
    lk::tools::DriverOptions opt;
    opt.contentDir = LATCHKEY_CONTENT_DIR;
    opt.quiet = true;
    return opt;
  }());
  // Scripts that write files would write them anywhere.
  std::string script(reinterpret_cast<const char*>(data), size);
  if (script.find("screenshot") != std::string::npos || script.find("settings") != std::string::npos) return 0;
  auto r = driver.runText(script, "fuzz.lk");
  if (r.status == 1 && (r.line < 1 || r.message.find("fuzz.lk:" + std::to_string(r.line) + ": ") != 0)) std::abort();
  if (r.status == 2) std::abort();  // the content is the shipped one: it loads
  return 0;
}
