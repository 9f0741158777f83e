// The names kept pictures go by. The renderer names a class's art with
// these and every backend that keeps pictures (of art, of still lines of
// text) names them the same way, so two pictures are one exactly when
// everything that decides their pixels is the same. FNV-1a over the bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/art.h"

namespace lk {

inline constexpr uint64_t kKeySeed = 14695981039346656037ull;

inline uint64_t keyBytes(uint64_t h, const void* data, size_t n) {
  const auto* b = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  return h;
}

inline uint64_t keyDouble(uint64_t h, double v) {
  if (v == 0) v = 0;  // -0 and 0 draw alike
  return keyBytes(h, &v, sizeof v);
}

// Every field of a paint: its kind, colour, geometry and stops.
inline uint64_t keyPaint(uint64_t h, const Paint& p) {
  h = keyBytes(h, &p.kind, sizeof p.kind);
  for (double v : {p.color.r, p.color.g, p.color.b, p.color.a, p.x0, p.y0, p.r0, p.x1, p.y1, p.r1}) h = keyDouble(h, v);
  for (const GradientStop& st : p.stops)
    for (double v : {st.offset, st.color.r, st.color.g, st.color.b, st.color.a}) h = keyDouble(h, v);
  size_t n = p.stops.size();
  return keyBytes(h, &n, sizeof n);
}

// A line of text by everything that decides its pixels at one scale.
inline uint64_t keptTextKey(std::string_view text, double x, double y, const TextStyle& style) {
  uint64_t h = keyBytes(kKeySeed, "text", 4);
  h = keyBytes(h, text.data(), text.size());
  size_t n = text.size();
  h = keyBytes(h, &n, sizeof n);
  for (double v : {x, y, style.size, style.outlineWidth}) h = keyDouble(h, v);
  int flags = (style.bold ? 1 : 0) + 2 * static_cast<int>(style.align);
  h = keyBytes(h, &flags, sizeof flags);
  return keyPaint(keyPaint(h, style.fill), style.outline);
}

}  // namespace lk
