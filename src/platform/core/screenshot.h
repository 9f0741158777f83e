// A picture of the whole stage as the player sees it, written as a PNG.
#pragma once

#include <string>

namespace lk {

class Stage;
class StageOverlay;

// Renders the stage at 480 x 800 pixels (one pixel per authored unit) and
// writes it to `path`. On failure returns false and says why in `error`.
bool screenshotPng(const Stage& st, const std::string& path, std::string* error,
                   const StageOverlay* overlay = nullptr);

// The same at any pixel size (the stage stretched to fill it), for crisp
// pictures at a phone's resolution.
bool screenshotPng(const Stage& st, const std::string& path, int pixelWidth, int pixelHeight, std::string* error,
                   const StageOverlay* overlay = nullptr);

}  // namespace lk
