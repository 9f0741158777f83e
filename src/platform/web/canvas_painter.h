// The browser backend of the Painter: the same art, gradients, text with
// outline, groups and glow as the cairo painter, drawn with Canvas 2D.
//
// The canvas has any pixel size; the authored stage is scaled to fill it,
// separately in width and height, as in the window. Transforms are kept
// here and sent with each drawing call, so an unbalanced save or restore
// can never leave the canvas in a state it did not ask for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/painter.h"

namespace lk {

class CanvasPainter : public Painter {
 public:
  // `canvas` is a canvas of the page (0: the page's own, #stage).
  explicit CanvasPainter(int canvas = 0);
  ~CanvasPainter() override;
  CanvasPainter(const CanvasPainter&) = delete;
  CanvasPainter& operator=(const CanvasPainter&) = delete;

  int canvas() const { return canvas_; }
  // The canvas's pixel size, as read at the last beginFrame.
  int width() const { return width_; }
  int height() const { return height_; }

  void beginFrame(double stageW, double stageH, Color background) override;
  void endFrame() override;
  void save() override;
  void restore() override;
  void transform(const Matrix& m) override;
  void fillPath(const Path& path, const Paint& paint, double alpha) override;
  void strokePath(const Path& path, const Paint& paint, double lineWidth, double alpha) override;
  void drawText(std::string_view text, double x, double y, const TextStyle& style, double alpha) override;
  void beginLayer(const Glow* glow) override;
  void endLayer(double alpha, const Glow* glow) override;

 private:
  enum class Kind { Base, Save, Layer };
  struct Level {
    Kind kind;
    Matrix m;   // device transform: the stage scale times every transform so far
    bool skip;  // the transform squashed the plane: nothing below shows
    int target;  // the canvas drawn into
    // Layers: the device box of what was drawn into them.
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  };

  bool drawable() const { return !levels_.back().skip; }
  int target() const { return levels_.back().target; }
  void unwindSaves();
  // Notes a box in the current space (padded by `pad` units) as drawn.
  void markBox(const Rect& box, double pad);
  void markDevice(double x0, double y0, double x1, double y1);
  void putMatrix();
  bool putPaint(const Paint& paint);
  bool putPath(const Path& path);
  int layerCanvas(size_t depth);

  int canvas_;
  int width_ = 0, height_ = 0;
  double scaleX_ = 1, scaleY_ = 1;
  std::vector<Level> levels_;
  std::vector<int> layerCanvases_;  // one off-screen canvas per depth of nested groups
  std::vector<double> buf_;         // the call being handed to the page
  std::vector<uint32_t> pixels_;    // a glowing group's pixels
};

}  // namespace lk
