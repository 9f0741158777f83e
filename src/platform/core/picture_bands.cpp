/*
 * Records drawing calls and plays them back onto a cairo image, either whole or cut into
 * horizontal bands drawn by several threads. PictureRecord stores each draw with the device box it
 * can reach, after begin has set the starting matrix and font options. playInBands gives
 * BandWorkers one task per band, and each band goes through the whole record, skipping the draws
 * whose box misses its rows. Save, restore and transform calls are played in every band, so the
 * matrix is right for the draws that remain.
 */
#include "platform/core/picture_bands.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/art.h"

namespace lk {

// --- workers ----------------------------------------------------------------

BandWorkers::BandWorkers(int workers) : workers_(std::clamp(workers, 1, kMaxWorkers)) {}

// The flag is set under the lock so that a thread between checking its condition and going to
// sleep cannot miss the wake-up. The threads use these members until they return, hence the join.
BandWorkers::~BandWorkers() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

// The threads and the caller of run take indices from one counter, so each index goes to exactly
// one of them and a slow task does not hold up the rest. The counter overshoots: 10 tasks shared
// by 4 workers leave it at 14, since each worker stops on a number past the end.
void BandWorkers::work(const std::function<void(int)>& task, int count) {
  for (int i = next_.fetch_add(1); i < count; i = next_.fetch_add(1)) task(i);
}

void BandWorkers::serve() {
  uint64_t seen = 0;
  for (;;) {
    const std::function<void(int)>* task = nullptr;
    int count = 0;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // Comparing round numbers lets a thread join each run just once: after its work `round_`
      // equals `seen` until the next run begins. A wake-up without cause goes back to sleep.
      wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
      if (stopping_) return;
      seen = round_;
      task = task_;
      count = count_;
    }
    work(*task, count);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      --busy_;
    }
    finished_.notify_one();
  }
}

// Returns when every task is done. The calling thread works too, so 4 workers mean 3 threads,
// started by the first run that needs them and then kept. The tasks may run in any order. The task
// is held by address and the round's state is shared, so only one threaded run may be under way at
// a time.
void BandWorkers::run(int count, const std::function<void(int)>& task) {
  if (count <= 0) return;
  if (workers_ == 1 || count == 1) {
    for (int i = 0; i < count; ++i) task(i);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    while (static_cast<int>(threads_.size()) < workers_ - 1) threads_.emplace_back([this] { serve(); });
    task_ = &task;
    count_ = count;
    next_.store(0);
    busy_ = static_cast<int>(threads_.size());
    ++round_;
  }
  wake_.notify_all();
  work(task, count);
  // Every thread comes by once a run, even when the tasks ran out before
  // it woke, so none can still hold this run's task when the next begins.
  std::unique_lock<std::mutex> lock(mutex_);
  finished_.wait(lock, [&] { return busy_ == 0; });
  task_ = nullptr;
}

// --- the record -------------------------------------------------------------

cairo_t* createPictureContext(cairo_surface_t* picture, const cairo_matrix_t& matrix,
                              const cairo_font_options_t* options) {
  cairo_t* cr = cairo_create(picture);
  cairo_set_matrix(cr, &matrix);
  cairo_set_font_options(cr, options);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  return cr;
}

PictureRecord::~PictureRecord() {
  clear();
  if (options_) cairo_font_options_destroy(options_);
}

void PictureRecord::begin(const cairo_matrix_t& matrix, const cairo_font_options_t* options) {
  clear();
  start_ = matrix;
  if (!options_) options_ = cairo_font_options_create();
  cairo_font_options_merge(options_, options);
}

void PictureRecord::clear() {
  for (const Call& c : calls_) {
    if (c.source) cairo_pattern_destroy(c.source);
    if (c.outline) cairo_pattern_destroy(c.outline);
  }
  calls_.clear();
  ops_.clear();
  coords_.clear();
  text_.clear();
  draws_ = 0;
}

void PictureRecord::save() { calls_.push_back(Call{Kind::Save}); }

void PictureRecord::restore() { calls_.push_back(Call{Kind::Restore}); }

void PictureRecord::transform(const cairo_matrix_t& m) {
  Call c{Kind::Transform};
  c.m = m;
  calls_.push_back(c);
}

// The device box a user-space box can reach under ctm, with two pixels
// more all round for antialiasing.
void PictureRecord::reach(Call& call, const cairo_matrix_t& ctm, double x0, double y0, double x1, double y1) {
  double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
  for (double x : {x0, x1})
    for (double y : {y0, y1}) {
      // An affine map turns a box into a parallelogram whose extremes lie at its corners, so four
      // points are enough. Scaled by 2, a side from 10 to 20 becomes 20 to 40, and 18 to 42 with
      // the margin.
      double dx = ctm.xx * x + ctm.xy * y + ctm.x0, dy = ctm.yx * x + ctm.yy * y + ctm.y0;
      left = std::min(left, dx);
      right = std::max(right, dx);
      top = std::min(top, dy);
      bottom = std::max(bottom, dy);
    }
  call.x0 = left - 2;
  call.x1 = right + 2;
  call.y0 = top - 2;
  call.y1 = bottom + 2;
}

bool PictureRecord::addPath(const Path& path, Call& call, double pad, const cairo_matrix_t& ctm) {
  size_t ops = ops_.size(), coords = coords_.size();
  // A curve stays inside the hull of its points, so their box holds the
  // path; a stroke reaches half its width beyond it.
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  for (const PathCmd& c : path.cmds) {
    int n = PathCmd::values(c.op);
    for (int i = 0; i < n; ++i) {
      if (!std::isfinite(c.p[i])) {
        // One NaN or infinity rejects the whole path. Cutting both arrays back removes the
        // commands already copied, so no stray data is left between calls.
        ops_.resize(ops);
        coords_.resize(coords);
        return false;
      }
    }
    for (int i = 0; i + 1 < n; i += 2) {
      x0 = std::min(x0, c.p[i]);
      x1 = std::max(x1, c.p[i]);
      y0 = std::min(y0, c.p[i + 1]);
      y1 = std::max(y1, c.p[i + 1]);
    }
    ops_.push_back(static_cast<uint8_t>(c.op));
    coords_.insert(coords_.end(), c.p, c.p + n);
  }
  call.first = ops;
  call.count = ops_.size() - ops;
  call.firstCoord = coords;
  // x1 is still below x0 only when no command carried a coordinate, as with an empty path.
  if (x1 >= x0)
    reach(call, ctm, x0 - pad, y0 - pad, x1 + pad, y1 + pad);
  else
    call.x0 = call.x1 = call.y0 = call.y1 = 0;  // moves alone: nothing to draw anywhere
  return true;
}

void PictureRecord::fill(const Path& path, const cairo_matrix_t& ctm, cairo_pattern_t* source) {
  Call c{Kind::Fill};
  if (!addPath(path, c, 0, ctm)) return;
  c.source = cairo_pattern_reference(source);
  calls_.push_back(c);
  ++draws_;
}

void PictureRecord::stroke(const Path& path, const cairo_matrix_t& ctm, cairo_pattern_t* source, double lineWidth) {
  Call c{Kind::Stroke};
  // Half the width is enough because play uses round joins and caps; a mitred corner could reach
  // farther.
  if (!addPath(path, c, lineWidth / 2, ctm)) return;
  c.source = cairo_pattern_reference(source);
  c.lineWidth = lineWidth;
  calls_.push_back(c);
  ++draws_;
}

void PictureRecord::text(const std::string& line, double x, double y, cairo_font_face_t* face, double size,
                         const cairo_matrix_t& ctm, double inkX0, double inkY0, double inkX1, double inkY1,
                         cairo_pattern_t* outline, double lineWidth, cairo_pattern_t* fill) {
  Call c{Kind::Text};
  c.x = x;
  c.y = y;
  // No reference is taken on the face, unlike the patterns, so it must stay alive for as long as
  // the record may be played.
  c.face = face;
  c.size = size;
  // An offset, not a pointer, since `text_` may move as it grows. The zero byte added after the
  // line ends it for cairo_text_path, which takes a C string.
  c.first = text_.size();
  c.count = line.size();
  text_.append(line);
  text_.push_back('\0');
  c.lineWidth = lineWidth;
  if (outline) c.outline = cairo_pattern_reference(outline);
  if (fill) c.source = cairo_pattern_reference(fill);
  // Nothing is added for the outline here, so the ink box must already take in half its width.
  reach(c, ctm, inkX0, inkY0, inkX1, inkY1);
  calls_.push_back(c);
  ++draws_;
}

void PictureRecord::play(cairo_t* cr, double top, double bottom) const {
  for (const Call& c : calls_) {
    switch (c.kind) {
      case Kind::Save:
        cairo_save(cr);
        continue;
      case Kind::Restore:
        cairo_restore(cr);
        continue;
      case Kind::Transform:
        cairo_transform(cr, &c.m);
        continue;
      default:
        break;
    }
    // A box that ends at `top` or starts at `bottom` has no row in the band. With bands of 64
    // rows, a draw reaching from 120 to 140 is played for rows 64 to 128 and again for 128 to 192;
    // each band's surface cuts off what lies outside.
    if (c.y1 <= top || c.y0 >= bottom) continue;
    if (c.kind == Kind::Text) {
      // As the painter draws a line of text straight away.
      cairo_new_path(cr);
      cairo_set_font_face(cr, c.face);
      cairo_set_font_size(cr, c.size);
      cairo_move_to(cr, c.x, c.y);
      cairo_text_path(cr, text_.c_str() + c.first);
      // The outline goes first and keeps the path, so the fill then covers the inner half of the
      // stroke.
      if (c.outline) {
        cairo_set_line_width(cr, c.lineWidth);
        cairo_set_source(cr, c.outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
      }
      if (c.source) {
        cairo_set_source(cr, c.source);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_fill(cr);
      }
      cairo_new_path(cr);
      continue;
    }
    cairo_new_path(cr);
    const double* p = coords_.data() + c.firstCoord;
    for (size_t i = c.first; i < c.first + c.count; ++i) {
      switch (static_cast<PathCmd::Op>(ops_[i])) {
        case PathCmd::Op::Move:
          cairo_move_to(cr, p[0], p[1]);
          p += 2;
          break;
        case PathCmd::Op::Line:
          cairo_line_to(cr, p[0], p[1]);
          p += 2;
          break;
        case PathCmd::Op::Cubic:
          cairo_curve_to(cr, p[0], p[1], p[2], p[3], p[4], p[5]);
          p += 6;
          break;
        case PathCmd::Op::Close:
          cairo_close_path(cr);
          break;
      }
    }
    cairo_set_source(cr, c.source);
    if (c.kind == Kind::Fill) {
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      cairo_fill(cr);
    } else {
      cairo_set_line_width(cr, c.lineWidth);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
  }
}

// These bounds let no draw be skipped for its place. The context comes back with the state the
// last call left, and the caller must destroy it.
cairo_t* PictureRecord::playInPlace(cairo_surface_t* picture) const {
  cairo_t* cr = createPictureContext(picture, start_, options_);
  play(cr, -1e300, 1e300);
  return cr;
}

// A new picture is fresh memory, clear but not yet mapped. Drawing reads a
// pixel before it writes it, and a first read maps a shared page of zeros
// that the write must then replace, which stops every core the game runs
// on; writing zeros first maps each page once (the title's backdrop: 40 ms
// down to 10). Only the columns that a draw reaches are written, so the
// empty stretches of sparse art (the strip of level pages) stay unmapped.
void PictureRecord::clearReached(unsigned char* rows, int count, int stride, int width, double left,
                                 double top) const {
  constexpr int kChunk = 256;  // pixels: 1 KB of a row
  // Rounded up: 600 pixels make 3 chunks. With `left` at 0, a draw from 250 to 300 marks chunks 0
  // and 1.
  int chunks = (width + kChunk - 1) / kChunk;
  std::vector<char> reached(static_cast<size_t>(chunks), 0);
  for (const Call& c : calls_) {
    if (c.kind != Kind::Fill && c.kind != Kind::Stroke && c.kind != Kind::Text) continue;
    if (c.y1 <= top || c.y0 >= top + count || !(c.x1 > c.x0)) continue;
    double from = std::max(0.0, std::floor((c.x0 - left) / kChunk));
    double to = std::min(static_cast<double>(chunks), std::ceil((c.x1 - left) / kChunk));
    for (int i = static_cast<int>(from); i < static_cast<int>(to); ++i) reached[static_cast<size_t>(i)] = 1;
  }
  for (int i = 0; i < chunks;) {
    if (!reached[static_cast<size_t>(i)]) {
      ++i;
      continue;
    }
    int j = i;
    while (j < chunks && reached[static_cast<size_t>(j)]) ++j;
    size_t at = static_cast<size_t>(i) * kChunk * 4;
    // The last chunk may be cut short: at a width of 600, chunk 2 holds 88 pixels, or 352 bytes.
    // Marked neighbours are cleared as one stretch.
    size_t bytes = static_cast<size_t>(std::min(width, j * kChunk) - i * kChunk) * 4;
    for (int y = 0; y < count; ++y) std::memset(rows + static_cast<size_t>(y) * static_cast<size_t>(stride) + at, 0, bytes);
    i = j;
  }
}

void PictureRecord::playInBands(cairo_surface_t* picture, int left, int top, BandWorkers& workers,
                                const std::function<void(int, int)>& afterBand) const {
  cairo_surface_flush(picture);
  unsigned char* data = cairo_image_surface_get_data(picture);
  int width = cairo_image_surface_get_width(picture);
  int height = cairo_image_surface_get_height(picture);
  int stride = cairo_image_surface_get_stride(picture);
  if (!data || width <= 0 || height <= 0) return;
  int bands = (height + kBandRows - 1) / kBandRows;
  workers.run(bands, [&](int band) {
    int row = band * kBandRows;
    int rows = std::min(kBandRows, height - row);
    unsigned char* rowsData = data + static_cast<size_t>(row) * static_cast<size_t>(stride);
    clearReached(rowsData, rows, stride, width, left, top + row);
    // The band's own surface over its rows of the picture: bands never
    // share a pixel, so they are made side by side without locks.
    cairo_surface_t* s = cairo_image_surface_create_for_data(rowsData, CAIRO_FORMAT_ARGB32, width, rows, stride);
    // Recorded boxes and matrices are in device coordinates, and the offset shifts them to this
    // band: with `top` at 100 and `row` at 64, device row 164 lands on the band's first row.
    cairo_surface_set_device_offset(s, -left, -(top + row));
    cairo_t* cr = createPictureContext(s, start_, options_);
    play(cr, top + row, top + row + rows);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
    // Called on whichever thread drew the band, perhaps while other bands are still being drawn,
    // and only after this band's pixels are flushed.
    if (afterBand) afterBand(row, rows);
  });
  cairo_surface_mark_dirty(picture);
}

}  // namespace lk
