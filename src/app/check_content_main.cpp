// latchkey-check-content CONTENT_DIR OUT.cpp
// Loads the content folder and runs every check the game runs at start (the
// format, the level data through the behaviours that read it, the prop and
// lock classes). When all pass it writes OUT.cpp, defining the digest of the
// content it checked, and exits 0; otherwise it names every problem, removes
// OUT.cpp and exits 1.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "content/loader.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: latchkey-check-content CONTENT_DIR OUT.cpp\n");
    return 2;
  }
  const std::string dir = argv[1];
  const fs::path out = argv[2];
  std::error_code ec;
  fs::remove(out, ec);

  lk::content::Content content;
  std::vector<lk::content::LoadError> errors;
  if (!lk::content::loadContent(dir, content, errors)) {
    std::fprintf(stderr, "latchkey-check-content: the content in %s is broken:\n%s\n", dir.c_str(),
                 lk::content::describe(errors).c_str());
    return 1;
  }
  std::vector<std::string> problems = lk::game::Game(content, lk::game::Services{}).check();
  if (!problems.empty()) {
    std::fprintf(stderr, "latchkey-check-content: the content in %s is broken:\n", dir.c_str());
    for (const auto& p : problems) std::fprintf(stderr, "  %s\n", p.c_str());
    return 1;
  }

  // Written beside and renamed into place, so a build never sees half a file.
  fs::path tmp = out;
  tmp += ".part";
  {
    std::ofstream f(tmp, std::ios::trunc);
    f << "// Written by latchkey-check-content: the content passed every check.\n"
      << "#include \"app/checked_content.h\"\n\n"
      << "namespace lk::game {\n"
      << "const char* const kCheckedContentDigest = \"" << content.digest << "\";\n"
      << "}\n";
    if (!f.flush()) {
      std::fprintf(stderr, "latchkey-check-content: cannot write %s\n", tmp.string().c_str());
      return 1;
    }
  }
  fs::rename(tmp, out, ec);
  if (ec) {
    std::fprintf(stderr, "latchkey-check-content: cannot write %s: %s\n", out.string().c_str(), ec.message().c_str());
    return 1;
  }
  return 0;
}
