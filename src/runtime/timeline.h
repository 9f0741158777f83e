// Authored clip classes: frames, labels, art and child placements.
// These are filled by the content loader and read by the runtime.
#pragma once

#include <climits>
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

struct ClassDef {
  std::string name;
  int frames = 1;
  std::map<std::string, int> labels;
  std::vector<ArtLayer> art;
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
    return it == classes_.end() ? nullptr : it->second.get();
  }
  ClassDef& add(ClassDef def) {
    auto p = std::make_unique<ClassDef>(std::move(def));
    auto& slot = classes_[p->name];
    slot = std::move(p);
    return *slot;
  }
  const std::map<std::string, std::unique_ptr<ClassDef>>& all() const { return classes_; }

 private:
  std::map<std::string, std::unique_ptr<ClassDef>> classes_;
};

}  // namespace lk
