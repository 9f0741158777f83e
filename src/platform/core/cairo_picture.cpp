// Pictures of the stage drawn by cairo, for the desktop builds and the driver.
#include "platform/core/cairo_painter.h"
#include "platform/core/screenshot.h"

namespace lk {

namespace {

class CairoPicture : public PixelPicture {
 public:
  CairoPicture(int w, int h) : painter_(w, h) {}
  Painter& painter() override { return painter_; }
  const uint32_t* pixels() override { return painter_.pixels(); }
  int stride() override { return painter_.stride(); }
  bool writePng(const std::string& path, std::string* error) override { return painter_.writePng(path, error); }

 private:
  CairoPainter painter_;
};

}  // namespace

std::unique_ptr<PixelPicture> makePixelPicture(int pixelWidth, int pixelHeight) {
  return std::make_unique<CairoPicture>(pixelWidth, pixelHeight);
}

}  // namespace lk
