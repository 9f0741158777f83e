/*
 * Runs a tree of display clips: each owns its children in stacking order, shows one frame of a
 * shared class definition, and answers geometry and hit-test queries from what it draws. A frame
 * change goes through enterFrame, which syncs the children placed by the timeline, runs the clip's
 * own step, then activates the new children. Visible changes report to the stage as a revision
 * bump. Steps may discard clips, including the one running, so code that continues after a step
 * holds handles rather than pointers. Discarding marks a whole subtree dead at once, while its
 * memory passes to the stage to be freed later.
 */
#include "runtime/clip.h"

#include <algorithm>
#include <cmath>

#include "runtime/geometry.h"
#include "runtime/stage.h"

namespace lk {


Clip::Clip() = default;

Clip::~Clip() {
  // markDiscarded has already released the handle of a discarded clip, so this covers only clips
  // destroyed without being discarded and keeps the release to one per clip.
  if (!discarded_) HandleTable::release(handle_);
}

// --- tree ------------------------------------------------------------------

Clip* Clip::child(const std::string& instanceName) const {
  for (const auto& c : children_)
    if (c->name_ == instanceName) return c.get();
  return nullptr;
}

Clip* Clip::childOfClass(const std::string& cls) const {
  for (const auto& c : children_)
    if (c->className_ == cls) return c.get();
  return nullptr;
}

// Walks one dot-separated segment at a time and gives null as soon as a segment has no match. An
// empty segment also fails, so "", "a..b" and "a." all return null.
Clip* Clip::find(const std::string& path) const {
  const Clip* cur = this;
  size_t pos = 0;
  // The test is <= so that a trailing dot still yields one last, empty segment, which the check
  // below rejects.
  while (cur && pos <= path.size()) {
    size_t dot = path.find('.', pos);
    std::string seg = path.substr(pos, dot == std::string::npos ? std::string::npos : dot - pos);
    if (seg.empty()) return nullptr;
    cur = seg[0] == '@' ? cur->childOfClass(seg.substr(1)) : cur->child(seg);
    if (dot == std::string::npos) break;
    pos = dot + 1;
  }
  return const_cast<Clip*>(cur);
}

int Clip::childIndex(const Clip* c) const {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == c) return static_cast<int>(i);
  return -1;
}

void Clip::setChildIndex(Clip* c, int index) {
  int from = childIndex(c);
  if (from < 0) return;
  // A child was found, so numChildren() is at least 1 and the clamp range is valid.
  index = std::clamp(index, 0, numChildren() - 1);
  if (from == index) return;
  auto ptr = std::move(children_[from]);
  children_.erase(children_.begin() + from);
  // The index is the final position, counted after the removal: moving A to 2 in [A, B, C] leaves
  // [B, C], then gives [B, C, A].
  children_.insert(children_.begin() + index, std::move(ptr));
  markChanged();
}

Clip* Clip::addChild(std::unique_ptr<Clip> c) {
  if (!c) return nullptr;
  if (c->parent_) return nullptr;  // already placed elsewhere
  c->parent_ = this;
  // An index of -1 marks a child made by code. syncChildren removes only children with an index of
  // 0 or more, so this one survives frame changes.
  c->placementIndex_ = -1;
  Clip* raw = c.get();
  children_.push_back(std::move(c));
  markChanged();
  return raw;
}

// Releases the handles of the whole subtree straight away, so handles held elsewhere stop
// resolving before the memory goes. The early return makes a second call harmless.
void Clip::markDiscarded() {
  if (discarded_) return;
  discarded_ = true;
  HandleTable::release(handle_);
  for (auto& c : children_) c->markDiscarded();
}

void Clip::discardChild(Clip* c) {
  int i = childIndex(c);
  if (i < 0) return;
  // Ownership is taken out before the slot is erased; erasing first would destroy the clip while
  // its own code may still be on the call stack.
  auto ptr = std::move(children_[i]);
  children_.erase(children_.begin() + i);
  ptr->markDiscarded();
  ptr->parent_ = nullptr;
  markChanged();
  // Handlers of the discarded subtree may be running right now (a click that
  // leaves the screen), so the memory is freed only at the next safe point.
  if (stage_) stage_->retire(std::move(ptr));
}

bool Clip::isAncestorOf(const Clip* c) const {
  for (const Clip* p = c ? c->parent_ : nullptr; p; p = p->parent_)
    if (p == this) return true;
  return false;
}

// --- timeline --------------------------------------------------------------

int Clip::totalFrames() const { return def_ ? std::max(1, def_->frames) : 1; }

std::string Clip::currentLabel() const { return def_ ? def_->labelAt(frame_) : std::string(); }

std::string Clip::currentFrameLabel() const {
  if (!def_) return {};
  for (const auto& [label, f] : def_->labels)
    if (f == frame_) return label;
  return {};
}

int Clip::frameOfLabel(const std::string& label) const { return def_ ? def_->labelFrame(label) : 0; }

void Clip::gotoAndStop(int frame) { enterFrame(frame, false); }
void Clip::gotoAndPlay(int frame) { enterFrame(frame, true); }

// frameOfLabel gives 0 for an unknown label, so the clip then keeps both its frame and its playing
// state.
bool Clip::gotoAndStop(const std::string& label) {
  int f = frameOfLabel(label);
  if (f <= 0) return false;
  enterFrame(f, false);
  return true;
}

bool Clip::gotoAndPlay(const std::string& label) {
  int f = frameOfLabel(label);
  if (f <= 0) return false;
  enterFrame(f, true);
  return true;
}

// At the last frame the target equals the current frame, so the clip stops but no step runs again;
// prevFrame does the same at frame 1.
void Clip::nextFrame() { enterFrame(std::min(frame_ + 1, totalFrames()), false); }
void Clip::prevFrame() { enterFrame(std::max(frame_ - 1, 1), false); }

void Clip::enterFrame(int target, bool playAfter) {
  if (discarded_) return;
  target = std::clamp(target, 1, totalFrames());
  // Set before the same-frame return, so gotoAndPlay on the current frame still resumes playback.
  // It also precedes the frame step, so a stop on the target frame overrides it.
  playing_ = playAfter;
  // Showing the frame that is already shown is not a new entry: its step
  // does not run again.
  if (target == frame_) return;
  int old = frame_;
  frame_ = target;
  std::vector<ClipHandle> created;
  syncChildren(old, target, created);
  markChanged();
  // The step may discard this clip. The local copy of the handle shows whether it did, and if so
  // nothing more is activated.
  ClipHandle self = handle_;
  runFrameSteps(target);
  if (!self.get()) return;
  activateNew(created);
}

// Brings the timeline's children in line with newFrame and lists the handles of those it creates,
// without running their steps. Children added by code are left alone.
void Clip::syncChildren(int oldFrame, int newFrame, std::vector<ClipHandle>& created) {
  if (!def_ || !stage_) return;
  // 1. Children placed by the timeline whose span leaves them out go.
  for (size_t i = 0; i < children_.size();) {
    Clip* c = children_[i].get();
    if (c->placementIndex_ >= 0 && !def_->children[c->placementIndex_].covers(newFrame)) {
      discardChild(c);
      // The next child has moved into slot i, so i must not advance.
      continue;
    }
    ++i;
  }
  // 2. Children whose span starts covering the frame are created afresh, in
  // their authored start state, at their authored depth.
  for (size_t pi = 0; pi < def_->children.size(); ++pi) {
    const ChildPlacement& p = def_->children[pi];
    // A placement that covers both frames is skipped: its child keeps its current state, and one
    // that code discarded earlier in the span is not brought back.
    if (!p.covers(newFrame) || p.covers(oldFrame)) continue;
    bool exists = false;
    for (const auto& c : children_)
      if (c->placementIndex_ == static_cast<int>(pi)) exists = true;
    if (exists) continue;
    auto c = stage_->create(p.className, &p);
    if (!c) continue;
    c->placementIndex_ = static_cast<int>(pi);
    c->parent_ = this;
    // The new child goes just above the last child with a lower placement index. With placements
    // [0, code child, 3], placement 2 goes in at 1, giving [0, 2, code child, 3]. With no lower
    // one it goes to the bottom.
    size_t at = 0;
    for (size_t k = 0; k < children_.size(); ++k) {
      int idx = children_[k]->placementIndex_;
      if (idx >= 0 && idx < static_cast<int>(pi)) at = k + 1;
    }
    // The handle is read before the move below empties c.
    created.push_back(c->handle_);
    children_.insert(children_.begin() + at, std::move(c));
  }
}

void Clip::runFrameSteps(int frame) {
  activated_ = true;
  // The authored stop is applied before the script, so a script that calls play() has the last
  // word.
  if (def_ && def_->stopsAt(frame)) playing_ = false;
  frameScript(frame);
}

void Clip::activateNew(const std::vector<ClipHandle>& created) {
  for (const ClipHandle& h : created) {
    // An earlier step, the parent's or a sibling's, may have discarded this child; its handle then
    // gives null.
    Clip* c = h.get();
    if (c && stage_) stage_->activate(c);
  }
}

// --- properties ------------------------------------------------------------

void Clip::markChanged() {
  if (stage_) stage_->bumpRevision();
}

void Clip::setX(double v) {
  if (x_ != v) { x_ = v; markChanged(); }
}
void Clip::setY(double v) {
  if (y_ != v) { y_ = v; markChanged(); }
}
void Clip::setPosition(double x, double y) {
  setX(x);
  setY(y);
}
void Clip::setScaleX(double v) {
  if (scaleX_ != v) { scaleX_ = v; markChanged(); }
}
void Clip::setScaleY(double v) {
  if (scaleY_ != v) { scaleY_ = v; markChanged(); }
}
void Clip::setRotation(double deg) {
  // Rotation reads back in -180..180, like a display list.
  double r = std::fmod(deg, 360.0);
  if (r > 180) r -= 360;
  if (r <= -180) r += 360;
  if (rotation_ != r) { rotation_ = r; markChanged(); }
}
void Clip::setAlpha(double v) {
  // Clamping before the comparison means that 1.5 on an opaque clip counts as no change.
  v = std::clamp(v, 0.0, 1.0);
  if (alpha_ != v) { alpha_ = v; markChanged(); }
}
void Clip::setVisible(bool v) {
  if (visible_ != v) { visible_ = v; markChanged(); }
}
void Clip::setMouseEnabled(bool v) { mouseEnabled_ = v; }
void Clip::setMouseChildren(bool v) { mouseChildren_ = v; }
void Clip::setGlow(std::optional<Glow> g) {
  glow_ = std::move(g);
  markChanged();
}
void Clip::setText(const std::string& s) {
  // The field is created even if the text then matches its default, in which case no revision is
  // bumped.
  if (!text_) text_ = TextField{};
  if (text_->text != s) {
    text_->text = s;
    markChanged();
  }
}

std::string Clip::param(const std::string& key, const std::string& fallback) const {
  // A key that is present wins even when its value is empty; the fallback is for keys missing from
  // both maps.
  if (placement_) {
    auto it = placement_->params.find(key);
    if (it != placement_->params.end()) return it->second;
  }
  if (def_) {
    auto it = def_->params.find(key);
    if (it != def_->params.end()) return it->second;
  }
  return fallback;
}

// --- geometry --------------------------------------------------------------

Matrix Clip::localMatrix() const { return Matrix::compose(x_, y_, rotation_, scaleX_, scaleY_); }

Matrix Clip::concatenatedMatrix() const {
  Matrix m = localMatrix();
  // Each parent multiplies from the left, so a point goes through the clip's own transform first
  // and the outermost ancestor's last.
  for (const Clip* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

void Clip::localToStage(double lx, double ly, double& sx, double& sy) const { concatenatedMatrix().apply(lx, ly, sx, sy); }

void Clip::stageToLocal(double sx, double sy, double& lx, double& ly) const {
  concatenatedMatrix().inverted().apply(sx, sy, lx, ly);
}

namespace {

Shape textShape(const TextField& t, const std::string& line, double y) {
  return Shape::textLine(line, t.x, y, t.style);
}

Rect shapeBounds(const Shape& s) {
  if (s.kind == Shape::Kind::Text)
    return s.text ? approxTextBounds(s.text->line, s.text->style, s.text->x, s.text->y) : Rect{};
  Rect r = s.path.bounds();
  if (!s.stroke.none() && s.lineWidth > 0) {
    // The stroke straddles the path, so half its width is added on each side: a box 10 wide with a
    // line width of 4 becomes 14 wide.
    double h = s.lineWidth / 2;
    r = Rect{r.x - h, r.y - h, r.w + 2 * h, r.h + 2 * h};
  }
  return r;
}

// Calls fn for each shape the clip itself draws on its current frame (art
// layers, then its text field), with the shape's matrix relative to the clip.
template <typename Fn>
void forEachOwn(const Clip& c, Fn&& fn) {
  if (const ClassDef* d = c.def()) {
    int f = c.currentFrame();
    for (const ArtLayer& layer : d->art) {
      if (!layer.covers(f)) continue;
      LayerPose pose = layer.poseAt(f);
      Matrix m = pose.matrix();
      for (const Shape& s : layer.shapes) fn(s, m, pose.alpha * s.alpha);
    }
  }
  if (const TextField* t = c.textField()) {
    if (!t->text.empty()) {
      double lh = t->lineAdvance();
      double y = t->y;
      size_t start = 0;
      // The <= lets text ending in a newline produce a final empty line. For "a\nb" at y 10 with
      // an advance of 12, the lines are passed at 10 and 22. Each text shape is a temporary, so fn
      // must not keep a reference to it.
      while (start <= t->text.size()) {
        size_t nl = t->text.find('\n', start);
        std::string line = t->text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        fn(textShape(*t, line, y), Matrix{}, 1.0);
        if (nl == std::string::npos) break;
        start = nl + 1;
        y += lh;
      }
    }
  }
}

// m maps the clip's space to the space being measured. Hidden children are left out, but the
// clip's own visibility is not tested, so a hidden clip can still be measured.
Rect boundsWith(const Clip& c, const Matrix& m) {
  Rect r;
  forEachOwn(c, [&](const Shape& s, const Matrix& lm, double) {
    Rect b = shapeBounds(s);
    if (!b.empty() || s.kind == Shape::Kind::Path) r = r.united(b.transformed(m * lm));
  });
  for (const auto& ch : c.children()) {
    if (!ch->visible()) continue;
    r = r.united(boundsWith(*ch, m * ch->localMatrix()));
  }
  return r;
}

void walkShapes(const Clip& c, const Matrix& m, double alpha,
                const std::function<void(const Shape&, const Matrix&, double)>& fn) {
  if (!c.visible()) return;
  double a = alpha * c.alpha();
  forEachOwn(c, [&](const Shape& s, const Matrix& lm, double sa) { fn(s, m * lm, a * sa); });
  for (const auto& ch : c.children()) walkShapes(*ch, m * ch->localMatrix(), a, fn);
}

}  // namespace

Rect Clip::localBounds() const { return boundsWith(*this, Matrix{}); }

Rect Clip::boundsIn(const Clip* space) const {
  Matrix m = concatenatedMatrix();
  // Goes from this clip to the stage, then back down into the given space.
  if (space) m = space->concatenatedMatrix().inverted() * m;
  return boundsWith(*this, m);
}

double Clip::width() const { return boundsWith(*this, localMatrix()).w; }
double Clip::height() const { return boundsWith(*this, localMatrix()).h; }

// The natural size is taken at scale 1 both ways, so a clip squashed flat
// in one direction can still be given a size in the other.
void Clip::setWidth(double w) {
  // Rotation is kept because it affects the extent, while position is dropped because it does not.
  // An unrotated clip naturally 50 wide and set to 100 gets scale 2.
  Rect natural = boundsWith(*this, Matrix::compose(0, 0, rotation_, 1, 1));
  if (natural.w <= 0) return;
  setScaleX(w / natural.w);
}

void Clip::setHeight(double h) {
  Rect natural = boundsWith(*this, Matrix::compose(0, 0, rotation_, 1, 1));
  if (natural.h <= 0) return;
  setScaleY(h / natural.h);
}

void Clip::forEachShape(const std::function<void(const Shape&, const Matrix&, double)>& fn) const {
  // Only what is actually on screen counts: an ancestor that is hidden hides us.
  for (const Clip* p = parent_; p; p = p->parent_)
    if (!p->visible()) return;
  // Only ancestors are multiplied here, since walkShapes applies this clip's own alpha. A parent
  // and a clip both at 0.5 give 0.25.
  double alpha = 1;
  for (const Clip* p = parent_; p; p = p->parent_) alpha *= p->alpha();
  walkShapes(*this, concatenatedMatrix(), alpha, fn);
}

bool Clip::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
  if (!shapeFlag) return stageBounds().contains(stageX, stageY);
  return geom::pointOnClip(*this, stageX, stageY);
}

bool Clip::hitTestObject(const Clip* other) const {
  if (!other) return false;
  return stageBounds().intersects(other->stageBounds());
}

bool Clip::ownShapeContains(const Matrix& toStage, double x, double y) const {
  bool hit = false;
  forEachOwn(*this, [&](const Shape& s, const Matrix& lm, double) {
    // The walk cannot be cut short, so the flag skips the remaining tests after the first hit.
    if (!hit && geom::shapeContains(s, toStage * lm, x, y)) hit = true;
  });
  return hit;
}

// --- listeners and time ----------------------------------------------------

bool Clip::on(PointerEventType type, const std::string& key, PointerHandler fn) {
  // The first handler stays in place; to replace it, call off with the same key first.
  if (hasListener(type, key)) return false;
  listeners_.push_back(ListenerEntry{type, key, std::move(fn)});
  return true;
}

void Clip::off(PointerEventType type, const std::string& key) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                  [&](const ListenerEntry& e) { return e.type == type && e.key == key; }),
                   listeners_.end());
}

bool Clip::hasListener(PointerEventType type, const std::string& key) const {
  for (const auto& e : listeners_)
    if (e.type == type && e.key == key) return true;
  return false;
}

bool Clip::hasListeners(PointerEventType type) const {
  for (const auto& e : listeners_)
    if (e.type == type) return true;
  return false;
}

void Clip::after(double ms, std::function<void()> fn) {
  // The timer is tied to the handle, not to a pointer. A clip without a stage, or one already
  // discarded, drops the request silently.
  if (stage_ && !discarded_) stage_->after(handle_, ms, std::move(fn));
}

void Clip::everyFrame(const std::string& key, std::function<void()> fn) {
  if (stage_ && !discarded_) stage_->everyFrame(handle_, key, std::move(fn));
}

void Clip::stopEveryFrame(const std::string& key) {
  if (stage_) stage_->stopEveryFrame(handle_, key);
}

void Clip::startDrag(bool lockCenter) {
  if (stage_) stage_->startDrag(this, lockCenter);
}

void Clip::stopDrag() {
  // The check keeps a clip from ending a drag that belongs to another one.
  if (stage_ && stage_->dragging() == this) stage_->stopDrag();
}

}  // namespace lk
