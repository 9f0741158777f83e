// The cairo backend of the Painter: antialiased vector art, gradients,
// strokes and text into an ARGB32 image surface, with grouped layers for
// alpha and glow, and a cache of class art (a room's backdrop, a panel)
// kept as pictures, so unchanged art costs one blit instead of its paths.
//
// The surface has any pixel size; the authored stage is scaled to fill it,
// separately in width and height (pass a size in the stage's proportions,
// such as 960 x 1600, for a uniform scale).
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/glow.h"
#include "runtime/painter.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo_font_face cairo_font_face_t;
typedef struct _cairo_pattern cairo_pattern_t;
typedef union pixman_image pixman_image_t;

namespace lk {

class BandWorkers;
class PictureRecord;

class CairoPainter : public Painter {
 public:
  explicit CairoPainter(int pixelWidth = 480, int pixelHeight = 800);
  ~CairoPainter() override;
  CairoPainter(const CairoPainter&) = delete;
  CairoPainter& operator=(const CairoPainter&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  // Premultiplied native-endian ARGB, one uint32_t a pixel; rows are
  // stride() bytes apart.
  const uint32_t* pixels() const;
  int stride() const;
  // The pixel at (x, y) as 0xAARRGGBB (premultiplied); 0 outside the surface.
  uint32_t pixel(int x, int y) const;

  bool writePng(const std::string& path, std::string* error = nullptr) const;

  // Pictures of art held at the moment, and the memory they may take (by
  // default eight pictures of the surface's size, at most 96 MB).
  size_t cachedPictures() const { return cache_.size(); }
  void setCacheLimitBytes(size_t bytes);
  void clearCache();
  // Gradients made and kept for reuse (at most kMaxGradients).
  size_t keptGradients() const { return gradients_.size(); }
  static constexpr size_t kMaxGradients = 1024;

  // What the pictures so far cost, for the frame benchmark and the tests:
  // kept pictures made (and their bytes, and how many were made in bands),
  // kept pictures painted, and faded or glowing groups begun.
  struct Counters {
    size_t picturesMade = 0, pictureBytes = 0, picturesBanded = 0, picturesPainted = 0, groups = 0;
  };
  const Counters& counters() const { return counters_; }
  void resetCounters() { counters_ = {}; }
  // Big pictures of art are made in bands by this many threads (counting
  // the one drawing; at most BandWorkers::kMaxWorkers, by default as many
  // as there are cores). 0 makes every picture in place, in one piece.
  // The pictures come out the same for any count above 0.
  void setBandWorkers(int workers);

  void beginFrame(double stageW, double stageH, Color background) override;
  // Keeps the picture outside the boxes: only inside them is anything drawn.
  void beginRegions(double stageW, double stageH, Color background, const std::vector<PixelBox>& boxes,
                    int reach) override;
  void endFrame() override;
  void save() override;
  void restore() override;
  void transform(const Matrix& m) override;
  void fillPath(const Path& path, const Paint& paint, double alpha) override;
  void strokePath(const Path& path, const Paint& paint, double lineWidth, double alpha) override;
  void drawText(std::string_view text, double x, double y, const TextStyle& style, double alpha) override;
  void beginLayer(const Glow* glow) override;
  // The group is made just big enough for the extent (in device pixels),
  // so a faded or glowing piece costs its own size, not the screen's.
  void beginLayer(const Glow* glow, const LayerExtent& extent) override;
  void endLayer(double alpha, const Glow* glow) override;
  // A cached picture is used only where the current transform is a pure
  // translation at the stage's own scale, and is placed on the nearest
  // whole pixel; anywhere else these return false and the caller draws
  // vectors.
  // beginCache redirects drawing into a new picture; endCache keeps it and
  // paints it where the vectors would have gone.
  bool drawCached(uint64_t key, const Rect& localBounds) override;
  bool beginCache(uint64_t key, const Rect& localBounds) override;
  void endCache(uint64_t key) override;

 private:
  struct CacheEntry {
    cairo_surface_t* surface = nullptr;
    double scaleX = 0, scaleY = 0;  // stage scale it was drawn at
    int offX = 0, offY = 0;         // its top left, relative to its whole-pixel origin
    size_t bytes = 0;
    // A box of its pixels that are all wholly opaque (empty when it has
    // none worth the name), in the picture's own pixels.
    PixelBox opaque;
    // Which blocks of kBlock x kBlock pixels (rows of blocksX) are wholly
    // clear, for a big picture: composing those changes nothing.
    std::vector<uint8_t> clearBlocks;
    int blocksX = 0;
    // The same pixels for pixman, made when first composed onto the frame.
    mutable pixman_image_t* image = nullptr;
    std::list<uint64_t>::iterator lru;
  };
  static constexpr int kBlock = 32;
  struct Recording {
    uint64_t key = 0;
    uint64_t cacheKey = 0;  // the key at the picture's scale
    cairo_t* outer = nullptr;
    CacheEntry entry;
    double originX = 0, originY = 0;
    // Big enough to be made in bands: the drawing calls go into record_
    // (and only move cr_'s state) until the picture is done.
    bool inBands = false;
  };
  // What each open save level is, so unbalanced calls can never pop a
  // level they did not push (cairo would stop drawing for good).
  enum class Level { Base, Save, Layer, Cache };
  struct LevelState {
    Level kind;
    bool skip;  // the transform squashed the plane: nothing below shows
    bool boxed = false;  // a layer whose group was clipped to its extent
    // Layers: the device box of what was drawn into them, so a glow only
    // looks at the pixels that can hold something.
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  };

  bool drawable() const { return !levels_.back().skip; }
  // Drawing calls are being recorded for a picture made in bands.
  bool recordingBands() const { return !recording_.empty() && recording_.back().inBands; }
  // Makes what was recorded of the picture straight into it, and draws the
  // rest of it there too.
  void makeInPlaceFromHere();
  void startPicture(cairo_surface_t* target, double stageW, double stageH, Color background);
  // The background goes down just before the first thing drawn over it, so
  // a picture that hides all of it with opaque pixels spares the fill.
  void clearIfPending();
  void clipToRegions(int grow);
  bool setPaint(const Paint& paint, double alpha);
  // The pattern of a gradient at an alpha, kept by the painter; null when
  // cairo cannot make it.
  cairo_pattern_t* gradient(const Paint& paint, double alpha);
  void clearGradients();
  bool buildPath(const Path& path);
  // Sets the text's font on the context and measures one line of it:
  // returns where the line starts from its anchor, by its alignment, and
  // gives the box of its ink from there (in the current units).
  double measureText(const std::string& line, const TextStyle& style, Rect* ink);
  void drawTextOutlines(const std::string& line, double x, double y, const TextStyle& style, double alpha);
  // Whole-stage device origin of the current transform, on the nearest
  // whole pixel, when it is a plain translation at the stage scale.
  bool translationOnly(double& ox, double& oy) const;
  // The same for a transform that also scales along the axes, by positive
  // amounts (a clip placed at a scale): gives that scale, snapped to a fine
  // grid, so floating-point noise in it never asks for a second picture.
  bool placement(double& ox, double& oy, double& sx, double& sy) const;
  // The name of a picture of art kept at a scale other than the stage's.
  uint64_t keyAtScale(uint64_t key, double sx, double sy) const;
  void paintEntry(const CacheEntry& e, double ox, double oy);
  // Composes a picture placed at (px, py) straight onto the frame (inside
  // the regions being redrawn), copying its part inside `solid`; false when
  // the frame's pixels are out of reach.
  bool composeOnFrame(const CacheEntry& e, int px, int py, const PixelBox& solid);
  void dropPicture(CacheEntry& e);
  void evictTo(size_t limit);
  // Closes save levels left open above the innermost layer or recording.
  void unwindSaves();
  // Notes a device box as drawn into the innermost open layer.
  void deviceBox(double ux0, double uy0, double ux1, double uy1, double& x0, double& y0, double& x1,
                 double& y1) const;
  void markDrawn(double x0, double y0, double x1, double y1);
  // The same for the current path, about to be filled or stroked.
  void markPath(bool stroke);
  void composeGlow(cairo_surface_t* group, const LevelState& layer, double alpha, const Glow& glow);
  void dropRecordings();

  int width_, height_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  // The context holds one save made right after it was set up; each frame
  // restores it, so a frame starts from that state without a fresh context.
  bool frameBaseSaved_ = false;
  cairo_font_face_t* regular_ = nullptr;
  cairo_font_face_t* bold_ = nullptr;
  double scaleX_ = 1, scaleY_ = 1;
  std::vector<LevelState> levels_;
  // Regions being redrawn (empty: the whole picture is drawn), drawn into
  // the scratch picture.
  std::vector<PixelBox> regions_;
  cairo_surface_t* scratch_ = nullptr;
  pixman_image_t* surfaceImage_ = nullptr;  // the frame's and the scratch picture's pixels for pixman
  pixman_image_t* scratchImage_ = nullptr;
  int regionReach_ = 0;  // device pixels around the regions that a glow looks at
  bool clearPending_ = false;
  Color background_;
  int openLayers_ = 0;

  std::unordered_map<uint64_t, CacheEntry> cache_;
  std::list<uint64_t> lru_;  // front: most recently used
  size_t cacheBytes_ = 0;
  size_t cacheLimit_ = size_t{96} << 20;
  std::vector<Recording> recording_;
  std::unique_ptr<PictureRecord> record_;
  std::unique_ptr<BandWorkers> workers_;
  int bandWorkers_ = 1;

  struct GradientEntry {
    Paint paint;
    double alpha = 1;
    cairo_pattern_t* pattern = nullptr;
  };
  std::unordered_map<uint64_t, GradientEntry> gradients_;
  Counters counters_;
  GlowPicture glowPicture_;  // the last glow's, its buffers kept for the next
};

}  // namespace lk
