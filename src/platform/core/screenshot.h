// A picture of the whole stage as the player sees it, written as a PNG.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace lk {

class Painter;
class Stage;
class StageOverlay;

// A picture of a fixed pixel size that can be painted and read back, made
// by the device's own painter (cairo here, the canvas in the browser).
class PixelPicture {
 public:
  virtual ~PixelPicture() = default;
  virtual Painter& painter() = 0;
  // Premultiplied 0xAARRGGBB, stride() bytes a row, as last painted.
  virtual const uint32_t* pixels() = 0;
  virtual int stride() = 0;
  virtual bool writePng(const std::string& path, std::string* error = nullptr) = 0;
};
std::unique_ptr<PixelPicture> makePixelPicture(int pixelWidth, int pixelHeight);

// Renders the stage at 480 x 800 pixels (one pixel per authored unit) and
// writes it to `path`. On failure returns false and says why in `error`.
bool screenshotPng(const Stage& st, const std::string& path, std::string* error,
                   const StageOverlay* overlay = nullptr);

// The same at any pixel size (the stage stretched to fill it), for crisp
// pictures at a phone's resolution.
bool screenshotPng(const Stage& st, const std::string& path, int pixelWidth, int pixelHeight, std::string* error,
                   const StageOverlay* overlay = nullptr);

}  // namespace lk
