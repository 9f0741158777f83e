#include "test_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace lk::testing {

std::string shippedContent() { return LATCHKEY_CONTENT_DIR; }

ContentCopy::ContentCopy(const std::map<int, std::string>& levels, const std::map<std::string, std::string>& library) {
  std::string tmpl = (fs::temp_directory_path() / "latchkey-content-XXXXXX").string();
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) std::abort();
  dir_ = buf.data();
  fs::copy(shippedContent(), dir_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  for (const auto& [n, text] : levels) {
    char name[64];
    std::snprintf(name, sizeof name, "levels/level_%03d.json", n);
    std::ofstream(fs::path(dir_) / name, std::ios::binary) << text;
  }
  for (const auto& [file, text] : library) std::ofstream(fs::path(dir_) / "library" / file, std::ios::binary) << text;
}

ContentCopy::~ContentCopy() {
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

tools::DriverResult runScript(const std::string& contentDir, const std::string& script) {
  tools::DriverOptions opt;
  opt.contentDir = contentDir;
  opt.quiet = true;
  tools::Driver d(opt);
  return d.runText(script, "test");
}

}  // namespace lk::testing
