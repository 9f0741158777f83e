#include "platform/core/glow.h"

#include <algorithm>
#include <cmath>

namespace lk {

namespace {

double clamp01(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }

// One pass of a box blur of radius r along a line of n values, the ends
// extended with their edge values.
void boxBlurLine(float* v, int n, int stride, int r, std::vector<float>& tmp) {
  if (r <= 0 || n <= 0) return;
  tmp.resize(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) tmp[i] = v[static_cast<size_t>(i) * stride];
  auto at = [&](int i) { return tmp[static_cast<size_t>(std::clamp(i, 0, n - 1))]; };
  double sum = 0;
  for (int i = -r; i <= r; ++i) sum += at(i);
  const double inv = 1.0 / (2 * r + 1);
  for (int i = 0; i < n; ++i) {
    v[static_cast<size_t>(i) * stride] = static_cast<float>(sum * inv);
    sum += at(i + r + 1) - at(i - r);
  }
}

// Rounds to the nearest step by adding a half and cutting: the values are
// never below zero, and this is much cheaper than lround on every channel
// of every pixel of a glow.
uint32_t packPremul(double a, double r, double g, double b) {
  a = clamp01(a);
  auto ch = [&](double c) { return static_cast<uint32_t>(std::clamp(c, 0.0, a) * 255.0 + 0.5); };
  return (static_cast<uint32_t>(a * 255.0 + 0.5) << 24) | (ch(r) << 16) | (ch(g) << 8) | ch(b);
}

}  // namespace

bool composeGlow(const GroupPixels& group, int sx0, int sy0, int sx1, int sy1, double scaleX, double scaleY,
                 const Glow& glow, GlowPicture& result) {
  const int gw = group.width, gh = group.height, gstride = group.stride;
  const uint32_t* px = group.pixels;
  if (!px || gw <= 0 || gh <= 0) return false;
  sx0 = std::max(0, sx0);
  sy0 = std::max(0, sy0);
  sx1 = std::min(gw - 1, sx1);
  sy1 = std::min(gh - 1, sy1);
  int minX = gw, minY = gh, maxX = -1, maxY = -1;
  for (int y = sy0; y <= sy1; ++y) {
    const uint32_t* row = px + static_cast<size_t>(y) * gstride;
    for (int x = sx0; x <= sx1; ++x) {
      if (row[x] >> 24) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
    }
  }
  if (maxX < 0) return false;  // nothing drawn, nothing glows

  int passes = std::clamp(glow.quality, 1, 3);
  auto radius = [](double blur, double scale) {
    double r = (std::isfinite(blur) ? std::fabs(blur) : 0) * scale / 2;
    return static_cast<int>(std::lround(std::min(r, 256.0)));
  };
  int rx = radius(glow.blurX, scaleX), ry = radius(glow.blurY, scaleY);
  int padX = glow.inner ? 0 : rx * passes + 1, padY = glow.inner ? 0 : ry * passes + 1;
  int x0 = std::max(0, minX - padX), y0 = std::max(0, minY - padY);
  int x1 = std::min(gw - 1, maxX + padX), y1 = std::min(gh - 1, maxY + padY);
  int w = x1 - x0 + 1, h = y1 - y0 + 1;

  // Coverage to blur: the shape's own for an outer glow, its complement for
  // an inner one. An inner glow needs what lies outside the box too, so it
  // blurs over a margin that counts as outside the shape.
  int mX = glow.inner ? rx * passes + 1 : 0, mY = glow.inner ? ry * passes + 1 : 0;
  int bw = w + 2 * mX, bh = h + 2 * mY;
  std::vector<float>& cov = result.coverage;
  cov.assign(static_cast<size_t>(bw) * bh, glow.inner ? 1.0f : 0.0f);
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = px + static_cast<size_t>(y0 + y) * gstride + x0;
    float* out = cov.data() + static_cast<size_t>(y + mY) * bw + mX;
    for (int x = 0; x < w; ++x) {
      float a = static_cast<float>(row[x] >> 24) / 255.0f;
      out[x] = glow.inner ? 1.0f - a : a;
    }
  }
  std::vector<float>& tmp = result.line;
  for (int p = 0; p < passes; ++p) {
    for (int y = 0; y < bh; ++y) boxBlurLine(cov.data() + static_cast<size_t>(y) * bw, bw, 1, rx, tmp);
    for (int x = 0; x < bw; ++x) boxBlurLine(cov.data() + x, bh, bw, ry, tmp);
  }

  double strength = std::isfinite(glow.strength) ? glow.strength : 0;
  double ga = clamp01(glow.alpha) * clamp01(glow.color.a);
  double cr = clamp01(glow.color.r), cg = clamp01(glow.color.g), cb = clamp01(glow.color.b);

  result.x = x0;
  result.y = y0;
  result.w = w;
  result.h = h;
  result.pixels.assign(static_cast<size_t>(w) * h, 0);
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = px + static_cast<size_t>(y0 + y) * gstride + x0;
    const float* c = cov.data() + static_cast<size_t>(y + mY) * bw + mX;
    uint32_t* o = result.pixels.data() + static_cast<size_t>(y) * w;
    for (int x = 0; x < w; ++x) {
      uint32_t s = row[x];
      double pa = (s >> 24) / 255.0, pr = ((s >> 16) & 255) / 255.0, pg = ((s >> 8) & 255) / 255.0,
             pb = (s & 255) / 255.0;
      double g = std::min(1.0, static_cast<double>(c[x]) * strength) * ga;
      double a, r, gg, b;
      if (!glow.inner) {
        double keep = glow.knockout ? 0 : 1;
        a = keep * pa + g * (1 - pa);
        r = keep * pr + cr * g * (1 - pa);
        gg = keep * pg + cg * g * (1 - pa);
        b = keep * pb + cb * g * (1 - pa);
      } else {
        double keep = glow.knockout ? 0 : 1 - g;
        a = g * pa + keep * pa;
        r = cr * g * pa + keep * pr;
        gg = cg * g * pa + keep * pg;
        b = cb * g * pa + keep * pb;
      }
      o[x] = packPremul(a, r, gg, b);
    }
  }
  return true;
}

}  // namespace lk
