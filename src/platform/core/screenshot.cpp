/*
 * Checks the asked size, lets renderStage paint into a pixel picture of that size and writes the
 * result as a PNG, the shorter overload passing in the stage's own size.
 */
#include "platform/core/screenshot.h"

#include "runtime/render.h"
#include "runtime/stage.h"

namespace lk {

bool screenshotPng(const Stage& st, const std::string& path, std::string* error, const StageOverlay* overlay) {
  return screenshotPng(st, path, static_cast<int>(kStageWidth), static_cast<int>(kStageHeight), error, overlay);
}

bool screenshotPng(const Stage& st, const std::string& path, int pixelWidth, int pixelHeight, std::string* error,
                   const StageOverlay* overlay) {
  // Refused before a picture is made or rendered; 16384 a side still passes, 16385 does not.
  if (pixelWidth <= 0 || pixelHeight <= 0 || pixelWidth > 16384 || pixelHeight > 16384) {
    if (error) {
      *error = "cannot take a picture of " + std::to_string(pixelWidth) + " x " + std::to_string(pixelHeight) +
               " pixels for " + path;
    }
    return false;
  }
  std::unique_ptr<PixelPicture> picture = makePixelPicture(pixelWidth, pixelHeight);
  renderStage(st, picture->painter(), kStageBackground, overlay);
  return picture->writePng(path, error);
}

}  // namespace lk
