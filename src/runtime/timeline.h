// Authored clip classes: frames, labels, art and child placements.
// These are filled by the content loader and read by the runtime.
#pragma once

#include <climits>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/art.h"

namespace lk {

// A text field carried by a clip: one or more lines drawn after its art.
struct TextField {
  std::string text;
  TextStyle style;
  double x = 0, y = 0;  // anchor of the first baseline, in the clip's space
  double lineHeight = 0;  // 0: 1.25 x size
  // The distance from one baseline to the next.
  double lineAdvance() const { return lineHeight > 0 ? lineHeight : style.size * 1.25; }
};

struct ChildPlacement {
  std::string name;       // instance name; may be empty
  std::string className;  // a class of the library
  int from = 1, to = INT_MAX;  // frame span in the parent's timeline
  double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, alpha = 1;
  bool visible = true;
  int startFrame = 1;
  std::optional<TextField> text;  // overrides the class's text field
  std::map<std::string, std::string> params;  // free settings a behaviour may read
  std::string where;  // "file: path" for messages

  bool covers(int frame) const { return frame >= from && frame <= to; }
};

// Builds the art layers of one class when they are first wanted (content the
// build has already checked is read that way, so that start-up reads only the
// art the first screens draw).
class ArtSource {
 public:
  virtual ~ArtSource() = default;
  virtual std::vector<ArtLayer> build() const = 0;
};

// The art layers of a class: either given, or built by an ArtSource on first
// use and kept from then on. Reads as the vector of layers.
class ClassArt {
 public:
  ClassArt() = default;
  ClassArt(std::vector<ArtLayer> layers) : layers_(std::move(layers)) {}
  ClassArt(std::initializer_list<ArtLayer> layers) : layers_(layers) {}
  explicit ClassArt(std::shared_ptr<const ArtSource> source) : source_(std::move(source)) {}

  const std::vector<ArtLayer>& layers() const {
    if (source_) build();
    return layers_;
  }
  std::vector<ArtLayer>& layers() {
    if (source_) build();
    return layers_;
  }
  // False while the layers are still to be built.
  bool built() const { return !source_; }

  auto begin() const { return layers().begin(); }
  auto end() const { return layers().end(); }
  auto begin() { return layers().begin(); }
  auto end() { return layers().end(); }
  size_t size() const { return layers().size(); }
  bool empty() const { return layers().empty(); }
  const ArtLayer& operator[](size_t i) const { return layers()[i]; }
  ArtLayer& operator[](size_t i) { return layers()[i]; }
  ArtLayer& back() { return layers().back(); }
  void push_back(ArtLayer layer) { layers().push_back(std::move(layer)); }

 private:
  void build() const;
  mutable std::vector<ArtLayer> layers_;
  mutable std::shared_ptr<const ArtSource> source_;
};

struct ClassDef {
  std::string name;
  int frames = 1;
  std::map<std::string, int> labels;
  ClassArt art;
  std::vector<ChildPlacement> children;
  std::vector<int> stops;  // frames whose authored step is a plain Stop
  std::optional<TextField> text;
  // Art that never changes (a room's backdrop): the renderer may cache it.
  bool staticArt = false;
  std::map<std::string, std::string> params;
  std::string source;  // file it came from, for messages

  int labelFrame(const std::string& label) const {
    auto it = labels.find(label);
    return it == labels.end() ? 0 : it->second;
  }
  // The label of the frame (the nearest label at or before it, as timelines
  // read), or "" when no label precedes it.
  std::string labelAt(int frame) const;
  bool stopsAt(int frame) const;
};

class Library {
 public:
  const ClassDef* find(const std::string& name) const {
    auto it = classes_.find(name);
    if (it != classes_.end()) return it->second.get();
    if (!whenMissing_) return nullptr;
    std::function<void()> bring = std::move(whenMissing_);
    whenMissing_ = nullptr;
    bring();
    return find(name);
  }
  // A library read in parts (the classes the title shows first): called
  // once, the first time find() misses a class, to add the rest there and
  // then; find() looks again after it. all() lists only what is there.
  void whenMissing(std::function<void()> bring) { whenMissing_ = std::move(bring); }
  ClassDef& add(ClassDef def) {
    auto p = std::make_unique<ClassDef>(std::move(def));
    auto& slot = classes_[p->name];
    slot = std::move(p);
    return *slot;
  }
  const std::map<std::string, std::unique_ptr<ClassDef>>& all() const { return classes_; }

 private:
  std::map<std::string, std::unique_ptr<ClassDef>> classes_;
  mutable std::function<void()> whenMissing_;
};

}  // namespace lk
