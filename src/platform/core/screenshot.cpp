#include "platform/core/screenshot.h"

#include "platform/core/cairo_painter.h"
#include "runtime/render.h"
#include "runtime/stage.h"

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
  CairoPainter painter(pixelWidth, pixelHeight);
  renderStage(st, painter, kStageBackground, overlay);
  return painter.writePng(path, error);
}

}  // namespace lk
