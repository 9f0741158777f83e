// Screenshots in the browser: the stage drawn by the canvas painter on a
// canvas of its own, written as PNG bytes (into the page's file system).
#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/core/screenshot.h"
#include "platform/web/canvas_painter.h"
#include "runtime/render.h"
#include "runtime/stage.h"

extern "C" {
int lkc_new_canvas(int w, int h);
void lkc_free_canvas(int id);
int lkc_png(int id, uint8_t* out, int cap);
}

namespace lk {

bool screenshotPng(const Stage& st, const std::string& path, std::string* error, const StageOverlay* overlay) {
  return screenshotPng(st, path, static_cast<int>(kStageWidth), static_cast<int>(kStageHeight), error, overlay);
}

bool screenshotPng(const Stage& st, const std::string& path, int pixelWidth, int pixelHeight, std::string* error,
                   const StageOverlay* overlay) {
  if (pixelWidth <= 0 || pixelHeight <= 0 || pixelWidth > 16384 || pixelHeight > 16384) {
    if (error) {
      *error = "cannot take a picture of " + std::to_string(pixelWidth) + " x " + std::to_string(pixelHeight) +
               " pixels for " + path;
    }
    return false;
  }
  int id = lkc_new_canvas(pixelWidth, pixelHeight);
  std::vector<uint8_t> png;
  {
    CanvasPainter painter(id);
    renderStage(st, painter, kStageBackground, overlay);
    int n = lkc_png(id, nullptr, 0);
    if (n > 0) {
      png.resize(static_cast<size_t>(n));
      lkc_png(id, png.data(), n);
    }
  }
  lkc_free_canvas(id);
  if (png.empty()) {
    if (error) *error = "the browser made no picture for " + path;
    return false;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  out.close();
  if (!out) {
    if (error) *error = "cannot write the picture to " + path;
    return false;
  }
  return true;
}

}  // namespace lk
