// Big kept pictures (a room's backdrop, the title, the strip of level
// pages) are made in parallel: the drawing calls that go into one are
// recorded while its art is walked, then played back into horizontal bands
// of the picture's own pixels, one cairo context a band, on a few threads.
//
// The bands are fixed by the picture's size alone (kBandRows rows each) and
// every band plays back the same calls, so a picture's bytes never depend
// on how many threads there are or on which thread made which band.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <cairo.h>

namespace lk {

struct Path;

// A few threads that share out numbered tasks with the thread asking.
class BandWorkers {
 public:
  // A phone has about four big cores; more threads than that would only
  // wait on the small ones, or on each other.
  static constexpr int kMaxWorkers = 4;

  // `workers` counts the calling thread (which works too), between 1 and
  // kMaxWorkers; the others start with the first run and live until the
  // pool is destroyed.
  explicit BandWorkers(int workers);
  ~BandWorkers();
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;

  int workers() const { return workers_; }
  // Runs task(0) ... task(count - 1), each once, spread over the workers,
  // and returns when every one has finished.
  void run(int count, const std::function<void(int)>& task);

 private:
  void serve();
  // Takes tasks of the current run until none is left.
  void work(const std::function<void(int)>& task, int count);

  int workers_ = 1;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  const std::function<void(int)>* task_ = nullptr;
  int count_ = 0;
  std::atomic<int> next_{0};
  int busy_ = 0;  // threads still in the current run
  uint64_t round_ = 0;
  bool stopping_ = false;
};

// A fresh context drawing into a picture as the painter draws art into one:
// the given transform and font options, round joins and caps.
cairo_t* createPictureContext(cairo_surface_t* picture, const cairo_matrix_t& matrix,
                              const cairo_font_options_t* options);

// The drawing calls made into one picture, with all they need to be made
// again: paths are copied (the caller's may be gone by then), sources and
// font faces are held by pointer and reference.
class PictureRecord {
 public:
  // Pictures of at least this many pixels and two bands are made in bands;
  // smaller ones are made in place, at once (measured: below about
  // 256 x 256 the threads save nothing).
  static constexpr long long kBandedPixels = 64 * 1024;
  static constexpr int kBandRows = 128;
  static bool worthBanding(double width, double height) {
    return width * height >= static_cast<double>(kBandedPixels) && height > kBandRows;
  }

  PictureRecord() = default;
  ~PictureRecord();
  PictureRecord(const PictureRecord&) = delete;
  PictureRecord& operator=(const PictureRecord&) = delete;

  // Starts a record of a picture whose context starts with this transform
  // and these font options; whatever was recorded before is let go.
  void begin(const cairo_matrix_t& matrix, const cairo_font_options_t* options);
  void clear();
  bool drawsNothing() const { return draws_ == 0; }

  void save();
  void restore();
  void transform(const cairo_matrix_t& m);
  // `ctm` is the transform the call is drawn under (for the rows it can
  // reach); `source` is the paint, already set up as cairo takes it. A path
  // with a coordinate that is not finite is left out, as cairo would be
  // told nothing of it.
  void fill(const Path& path, const cairo_matrix_t& ctm, cairo_pattern_t* source);
  void stroke(const Path& path, const cairo_matrix_t& ctm, cairo_pattern_t* source, double lineWidth);
  // A line of text drawn as outlines, its start at (x, y); the outline
  // (null: none) is stroked at lineWidth under the fill (null: none).
  // `ink` is the box it can cover in user space.
  void text(const std::string& line, double x, double y, cairo_font_face_t* face, double size,
            const cairo_matrix_t& ctm, double inkX0, double inkY0, double inkX1, double inkY1, cairo_pattern_t* outline,
            double lineWidth, cairo_pattern_t* fill);

  // Plays every call onto cr, leaving out the draws that cannot reach the
  // device rows from top to bottom.
  void play(cairo_t* cr, double top, double bottom) const;
  // Makes the picture (an image surface whose device offset is -left,
  // -top) in bands of kBandRows rows, the workers taking bands; a band's
  // worker then calls afterBand (when set) with its first row and its
  // number of rows.
  void playInBands(cairo_surface_t* picture, int left, int top, BandWorkers& workers,
                   const std::function<void(int, int)>& afterBand = nullptr) const;
  // A fresh context on the picture, with everything so far drawn into it
  // and its state where the recorded calls left it.
  cairo_t* playInPlace(cairo_surface_t* picture) const;

 private:
  enum class Kind : uint8_t { Save, Restore, Transform, Fill, Stroke, Text };
  struct Call {
    Kind kind = Kind::Save;
    cairo_matrix_t m{};  // Transform: the transform applied
    cairo_pattern_t* source = nullptr;
    cairo_pattern_t* outline = nullptr;  // Text
    cairo_font_face_t* face = nullptr;   // Text
    double lineWidth = 0;
    double x = 0, y = 0, size = 0;  // Text
    size_t first = 0, count = 0;    // Fill, Stroke: ops and coordinates; Text: its bytes
    size_t firstCoord = 0;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the device box it can reach
  };
  bool addPath(const Path& path, Call& call, double pad, const cairo_matrix_t& ctm);
  void reach(Call& call, const cairo_matrix_t& ctm, double x0, double y0, double x1, double y1);
  // Writes zeros over the parts of the band's rows that draws can reach.
  void clearReached(unsigned char* rows, int count, int stride, int width, double left, double top) const;

  cairo_matrix_t start_{};
  cairo_font_options_t* options_ = nullptr;
  std::vector<Call> calls_;
  std::vector<uint8_t> ops_;
  std::vector<double> coords_;
  std::string text_;
  size_t draws_ = 0;
};

}  // namespace lk
