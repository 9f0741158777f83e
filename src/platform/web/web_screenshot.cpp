// Pictures in the browser: the stage drawn by the canvas painter on a canvas
// of its own, written as PNG bytes (into the page's file system).
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/core/screenshot.h"
#include "platform/web/canvas_painter.h"

extern "C" {
int lkc_new_canvas(int w, int h);
void lkc_free_canvas(int id);
int lkc_png(int id, uint8_t* out, int cap);
int lkc_read_pixels(int id, int x, int y, int w, int h, uint32_t* out);
}

namespace lk {

namespace {

bool writeBytes(const std::vector<uint8_t>& png, const std::string& path, std::string* error) {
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

std::vector<uint8_t> pngOf(int canvas) {
  std::vector<uint8_t> png;
  int n = lkc_png(canvas, nullptr, 0);
  if (n > 0) {
    png.resize(static_cast<size_t>(n));
    lkc_png(canvas, png.data(), n);
  }
  return png;
}

// A canvas of its own, painted by the canvas painter and read back.
class CanvasPicture : public PixelPicture {
 public:
  CanvasPicture(int w, int h) : w_(std::max(1, w)), h_(std::max(1, h)), id_(lkc_new_canvas(w_, h_)), painter_(id_) {}
  ~CanvasPicture() override { lkc_free_canvas(id_); }
  Painter& painter() override { return painter_; }
  const uint32_t* pixels() override {
    pixels_.assign(static_cast<size_t>(w_) * h_, 0);
    lkc_read_pixels(id_, 0, 0, w_, h_, pixels_.data());
    return pixels_.data();
  }
  int stride() override { return w_ * 4; }
  bool writePng(const std::string& path, std::string* error) override { return writeBytes(pngOf(id_), path, error); }

 private:
  int w_, h_, id_;
  CanvasPainter painter_;
  std::vector<uint32_t> pixels_;
};

}  // namespace

std::unique_ptr<PixelPicture> makePixelPicture(int pixelWidth, int pixelHeight) {
  return std::make_unique<CanvasPicture>(pixelWidth, pixelHeight);
}

}  // namespace lk
