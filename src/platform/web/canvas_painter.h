// The browser backend of the Painter: the same art, gradients, text with
// outline, groups and glow as the cairo painter, drawn with Canvas 2D.
// Class art that can be kept (a room's backdrop, a panel, a ball) is drawn
// once into an off-screen canvas at whole device pixels and copied after,
// as the cairo painter does, and a picture can be redrawn in boxes only,
// keeping the canvas's pixels everywhere else.
//
// The canvas has any pixel size; the authored stage is scaled to fill it,
// separately in width and height, as in the window. Transforms are kept
// here and sent with each drawing call, so an unbalanced save or restore
// can never leave the canvas in a state it did not ask for.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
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

  // Pictures of art held at the moment, and the memory they may take (by
  // default eight pictures of the canvas's size, at least 8 MB and at most
  // 96 MB, worked out again whenever the canvas changes size).
  size_t keptPictures() const { return pictures_.size(); }
  size_t keptPictureBytes() const { return pictureBytes_; }
  void setPictureLimitBytes(size_t bytes);
  // Forgets every kept picture (the canvas lost its context: the pictures'
  // pixels may be gone too).
  void dropPictures();
  // Kept pictures made so far, for the tests and the probes.
  size_t picturesMade() const { return picturesMade_; }

  void beginFrame(double stageW, double stageH, Color background) override;
  // Keeps the canvas's pixels outside the boxes and draws only inside them.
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
  void endLayer(double alpha, const Glow* glow) override;
  // A kept picture is used only where the current transform is a pure
  // translation at the stage's own scale, and is placed on the nearest
  // whole pixel, so a moving clip copies its picture; anywhere else these
  // return false and the caller draws vectors.
  bool drawCached(uint64_t key, const Rect& localBounds) override;
  bool beginCache(uint64_t key, const Rect& localBounds) override;
  void endCache(uint64_t key) override;

 private:
  enum class Kind { Base, Save, Layer, Picture };
  struct Level {
    Kind kind;
    Matrix m;   // device transform: the stage scale times every transform so far
    bool skip;  // the transform squashed the plane: nothing below shows
    int target;  // the canvas drawn into
    int targetW, targetH;  // its pixel size
    // Layers: the device box of what was drawn into them.
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  };

  struct Picture {
    int canvas = 0;
    double scaleX = 0, scaleY = 0;  // stage scale it was drawn at
    int offX = 0, offY = 0;         // its top left, relative to its whole-pixel origin
    int w = 0, h = 0;
    size_t bytes = 0;
    std::list<uint64_t>::iterator lru;
  };
  struct Making {
    uint64_t key = 0;
    Picture picture;
    double originX = 0, originY = 0;
  };

  bool drawable() const { return !levels_.back().skip; }
  // Reads the canvas's size and sets the stage scale for a new picture;
  // kept pictures of another size are dropped.
  void startPicture(double stageW, double stageH);
  // Whole-stage device origin of the current transform, on the nearest
  // whole pixel, when it is a plain translation at the stage scale.
  bool translationOnly(double& ox, double& oy) const;
  void paintPicture(const Picture& pic, double ox, double oy);
  void evictTo(size_t limit);
  int target() const { return levels_.back().target; }
  void unwindSaves();
  // Notes a box in the current space (padded by `pad` units) as drawn.
  void markBox(const Rect& box, double pad);
  void markDevice(double x0, double y0, double x1, double y1);
  void putMatrix();
  bool putPaint(const Paint& paint);
  bool putPath(const Path& path);
  int layerCanvas(size_t depth, int w, int h);
  void drawLine(const std::string& s, double x, double y, const TextStyle& style, double alpha);

  int canvas_;
  int width_ = 0, height_ = 0;
  double scaleX_ = 1, scaleY_ = 1;
  std::vector<Level> levels_;
  std::vector<int> layerCanvases_;  // one off-screen canvas per depth of nested groups
  std::vector<PixelBox> layerDrawn_;  // for each, the box its last group drew in
  std::vector<double> buf_;         // the call being handed to the page
  std::vector<uint32_t> pixels_;    // a glowing group's pixels

  // Boxes being redrawn (empty: the whole picture), as x0 y0 x1 y1.
  std::vector<int> regions_;
  bool regionsActive_ = false;
  int regionReach_ = 0;
  int scratch_ = 0;  // where the boxes are drawn before they are copied
  Color background_;

  std::unordered_map<uint64_t, Picture> pictures_;
  std::list<uint64_t> lru_;  // front: most recently used
  size_t pictureBytes_ = 0;
  size_t pictureLimit_ = size_t{8} << 20;
  bool limitSet_ = false;  // told by setPictureLimitBytes, not worked out from the size
  std::vector<Making> making_;
  size_t picturesMade_ = 0;
};

}  // namespace lk
