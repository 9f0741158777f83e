// The glow of a group, worked out on its pixels, so every backend shows the
// same halo: the cairo painter and the browser's canvas both hand the
// group's premultiplied pixels here and paint back what comes out.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/painter.h"

namespace lk {

// Premultiplied 0xAARRGGBB pixels of a group, `stride` pixels a row.
struct GroupPixels {
  const uint32_t* pixels = nullptr;
  int width = 0, height = 0, stride = 0;
};

// The group with its glow, as a picture of w x h pixels whose top left sits
// at (x, y) in the group's pixels.
// Kept and handed in again, its buffers serve the next glow without
// allocating anew.
struct GlowPicture {
  int x = 0, y = 0, w = 0, h = 0;
  std::vector<uint32_t> pixels;  // premultiplied 0xAARRGGBB, w a row
  std::vector<float> coverage, line;  // working space
};

// An outer glow is the group's coverage blurred, strengthened and tinted,
// under the group; an inner glow is the blurred coverage of what lies
// outside, tinted and laid over the group inside its shape. Knockout leaves
// only the glow. Only pixels in [x0, x1] x [y0, y1] can hold anything;
// scaleX and scaleY turn the glow's blur from stage units into pixels.
// False when the group is empty there (nothing glows).
bool composeGlow(const GroupPixels& group, int x0, int y0, int x1, int y1, double scaleX, double scaleY,
                 const Glow& glow, GlowPicture& out);

}  // namespace lk
