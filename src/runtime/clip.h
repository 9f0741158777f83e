// The timeline clip: the one kind of object on the stage.
//
// A clip is an instance of a class of the library. It owns its children
// (stacking order: last is on top), shows one frame of its class's timeline,
// and may be playing (advancing one frame per tick) or stopped. Behaviour is
// added by subclasses registered in the ClassRegistry; a class with no
// behaviour is a plain clip that shows its art.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/art.h"
#include "runtime/handle.h"
#include "runtime/painter.h"
#include "runtime/timeline.h"

namespace lk {

class Stage;
class Clip;

enum class PointerEventType {
  Press,        // pointer went down on the clip
  Release,      // pointer went up on the clip
  Click,        // press and release on the same clip
  Over,         // pointer entered the clip
  Out,          // pointer left the clip
  Swipe,        // horizontal swipe that started on the clip; offsetX +1 or -1
  // Stage-wide events (registered with Stage::onStage):
  StagePress,    // pointer went down anywhere on the stage; target: the clip that took it, or none
  StageRelease,  // pointer went up anywhere on the stage
  StageLeave,    // pointer left the stage
  StageMove,     // pointer moved anywhere on the stage
};

struct PointerEvent {
  PointerEventType type = PointerEventType::Press;
  ClipHandle target;         // the clip the pointer hit (may be null for stage events)
  ClipHandle currentTarget;  // the clip the listener was registered on
  double stageX = 0, stageY = 0;
  int offsetX = 0;  // swipes: +1 to the right, -1 to the left
};

using PointerHandler = std::function<void(const PointerEvent&)>;

struct ListenerEntry {
  PointerEventType type;
  std::string key;  // registering the same key for the same event again is a no-op
  PointerHandler fn;
};

class Clip {
 public:
  Clip();
  virtual ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  // --- identity and tree -------------------------------------------------
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& className() const { return className_; }
  const ClassDef* def() const { return def_; }
  Clip* parent() const { return parent_; }
  Stage* stage() const { return stage_; }
  ClipHandle handle() const { return handle_; }
  bool alive() const { return !discarded_; }

  const std::vector<std::unique_ptr<Clip>>& children() const { return children_; }
  Clip* child(const std::string& instanceName) const;  // first with that name
  Clip* childOfClass(const std::string& cls) const;   // first of that class
  // Follows a dotted path of instance names ("solve1.board1"); "@Class"
  // segments name the first child of that class.
  Clip* find(const std::string& path) const;
  int childIndex(const Clip* c) const;
  int numChildren() const { return static_cast<int>(children_.size()); }
  void setChildIndex(Clip* c, int index);
  void bringToFront(Clip* c) { setChildIndex(c, numChildren() - 1); }
  // Adds a clip made by code (not by the timeline) on top.
  Clip* addChild(std::unique_ptr<Clip> c);
  // Removes and discards a child and its subtree (freed at the next safe point).
  void discardChild(Clip* c);
  bool isAncestorOf(const Clip* c) const;

  // --- timeline ----------------------------------------------------------
  int currentFrame() const { return frame_; }
  int totalFrames() const;
  std::string currentLabel() const;  // label of the current frame or the nearest before it
  std::string currentFrameLabel() const;  // label exactly on the current frame, else ""
  int frameOfLabel(const std::string& label) const;  // 0 when unknown
  bool isPlaying() const { return playing_; }
  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void gotoAndStop(int frame);
  void gotoAndPlay(int frame);
  // Labels: an unknown label leaves the clip where it is and returns false.
  bool gotoAndStop(const std::string& label);
  bool gotoAndPlay(const std::string& label);
  void nextFrame();
  void prevFrame();

  // --- display properties ------------------------------------------------
  double x() const { return x_; }
  double y() const { return y_; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  double rotation() const { return rotation_; }
  double alpha() const { return alpha_; }
  bool visible() const { return visible_; }
  void setX(double v);
  void setY(double v);
  void setPosition(double x, double y);
  void setScaleX(double v);
  void setScaleY(double v);
  void setRotation(double deg);
  void setAlpha(double v);
  void setVisible(bool v);
  // Width and height are the scaled bounds in the parent's space; setting
  // them sets the scale (a clip with nothing drawn keeps its scale).
  double width() const;
  double height() const;
  void setWidth(double w);
  void setHeight(double h);

  bool mouseEnabled() const { return mouseEnabled_; }
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseEnabled(bool v);
  void setMouseChildren(bool v);
  bool handCursor() const { return handCursor_; }
  void setHandCursor(bool v) { handCursor_ = v; }

  const std::optional<Glow>& glow() const { return glow_; }
  void setGlow(std::optional<Glow> g);

  TextField* textField() { return text_ ? &*text_ : nullptr; }
  const TextField* textField() const { return text_ ? &*text_ : nullptr; }
  std::string text() const { return text_ ? text_->text : std::string(); }
  void setText(const std::string& s);  // creates a default text field if none

  // Free settings from the placement and the class (placement wins).
  std::string param(const std::string& key, const std::string& fallback = "") const;

  // --- geometry (stage coordinates unless named otherwise) ---------------
  Matrix localMatrix() const;
  Matrix concatenatedMatrix() const;  // local -> stage
  void localToStage(double lx, double ly, double& sx, double& sy) const;
  void stageToLocal(double sx, double sy, double& lx, double& ly) const;
  // Box of what the clip draws (its art and its visible children), in its own space.
  Rect localBounds() const;
  Rect boundsIn(const Clip* space) const;  // nullptr: stage
  Rect stageBounds() const { return boundsIn(nullptr); }
  // Art of the current frame, for painting and hit tests.
  void forEachShape(const std::function<void(const Shape&, const Matrix& toStage, double alpha)>& fn) const;
  // Does the point lie on something this clip (or a visible descendant) draws?
  bool hitTestPoint(double stageX, double stageY, bool shapeFlag = true) const;
  bool hitTestObject(const Clip* other) const;  // stage bounding boxes overlap

  // --- pointer listeners -------------------------------------------------
  // Registering the same key for the same event twice is a no-op; returns
  // whether it was added.
  bool on(PointerEventType type, const std::string& key, PointerHandler fn);
  void off(PointerEventType type, const std::string& key);
  bool hasListener(PointerEventType type, const std::string& key) const;
  bool hasListeners(PointerEventType type) const;
  const std::vector<ListenerEntry>& listeners() const { return listeners_; }

  // --- time, bound to this clip ------------------------------------------
  // Each is dropped, never run, once this clip is discarded.
  void after(double ms, std::function<void()> fn);
  void everyFrame(const std::string& key, std::function<void()> fn);
  void stopEveryFrame(const std::string& key);

  // Dragging with the pointer (see Stage::startDrag).
  void startDrag(bool lockCenter = false);
  void stopDrag();

 protected:
  // The frame step of this class: runs every time a frame is entered, after
  // the frame's children exist and before the new children's own steps.
  virtual void frameScript(int frame) { (void)frame; }
  // Runs once when the clip has been built in its start state, before any
  // frame step (to read parameters, say).
  virtual void created() {}

 private:
  friend class Stage;
  friend class ClipFactory;

  void markChanged();
  void enterFrame(int target, bool playAfter);
  void syncChildren(int oldFrame, int newFrame, std::vector<ClipHandle>& created);
  void runFrameSteps(int frame);
  void activateNew(const std::vector<ClipHandle>& created);
  void markDiscarded();
  // Whether the clip's own shapes (its children are picked on their own)
  // cover a stage point, drawn through `toStage`.
  bool ownShapeContains(const Matrix& toStage, double x, double y) const;

  std::string name_;
  std::string className_;
  const ClassDef* def_ = nullptr;
  const ChildPlacement* placement_ = nullptr;
  int placementIndex_ = -1;
  Clip* parent_ = nullptr;
  Stage* stage_ = nullptr;
  ClipHandle handle_;
  bool discarded_ = false;
  std::vector<std::unique_ptr<Clip>> children_;

  int frame_ = 1;
  bool playing_ = true;
  bool activated_ = false;  // some frame step of this clip has run

  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true;
  bool mouseEnabled_ = true, mouseChildren_ = true, handCursor_ = false;
  std::optional<Glow> glow_;
  std::optional<TextField> text_;
  std::vector<ListenerEntry> listeners_;
};

}  // namespace lk
