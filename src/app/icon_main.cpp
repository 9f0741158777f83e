// latchkey-icon CONTENT_DIR NAME OUT_DIR SIZE...
// Draws the game's icon from the content, with the game's own renderer, into
// OUT_DIR/SIZExSIZE/apps/NAME.png for each size (the desktop's hicolor
// theme layout). Run by the build.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/loader.h"
#include "platform/core/cairo_painter.h"
#include "platform/core/class_picture.h"

// The content is loaded once and drawn anew for each size. Exit status 2 means bad arguments, 1
// that loading, drawing or writing failed. Sizes are checked one by one inside the loop, so icons
// for the sizes before a bad one are already written.
int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: latchkey-icon CONTENT_DIR NAME OUT_DIR SIZE...\n");
    return 2;
  }
  lk::content::Content content;
  std::vector<lk::content::LoadError> errors;
  if (!lk::content::loadContent(argv[1], content, errors)) {
    std::fprintf(stderr, "latchkey-icon: the content is broken:\n%s\n", lk::content::describe(errors).c_str());
    return 1;
  }
  const std::string name = argv[2];
  const std::filesystem::path out = argv[3];
  for (int i = 4; i < argc; ++i) {
    char* end = nullptr;
    long size = std::strtol(argv[i], &end, 10);
    // Trailing text such as "64px" leaves *end set, and an empty argument parses as 0, below the
    // minimum. The upper limit also keeps the casts to int below in range.
    if (!end || *end || size < 16 || size > 1024) {
      std::fprintf(stderr, "latchkey-icon: '%s' is not an icon size (16 to 1024)\n", argv[i]);
      return 2;
    }
    lk::CairoPainter painter(static_cast<int>(size), static_cast<int>(size));
    std::string err;
    if (!lk::drawClassPicture(content.library, lk::names::kAppIcon, painter, &err)) {
      std::fprintf(stderr, "latchkey-icon: %s\n", err.c_str());
      return 1;
    }
    std::string dim = std::to_string(size) + "x" + std::to_string(size);
    std::filesystem::path dir = out / dim / "apps";
    std::error_code ec;
    // With an error_code this call does not throw, and a directory that already exists is no
    // error. For size 48 the path ends in 48x48/apps.
    std::filesystem::create_directories(dir, ec);
    if (!painter.writePng((dir / (name + ".png")).string(), &err)) {
      std::fprintf(stderr, "latchkey-icon: %s\n", err.c_str());
      return 1;
    }
  }
  return 0;
}
