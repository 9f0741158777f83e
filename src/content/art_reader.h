// Reading the art of clip classes: shapes, layers, poses and text fields.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/reader.h"
#include "runtime/timeline.h"

namespace lk::content::detail {

// Named groups of shapes ("art_defs") that any class may draw with
// {"use": "name", "dx": .., "dy": .., "scale": ..}. Each group is read
// once, when first used, so its own errors are reported once.
class ArtDefs {
 public:
  // Registers the groups of one file; a name given twice is an error.
  void add(const Ctx& ctx, const json& defs, const std::string& path);
  // One group of content the build has checked, kept as its text until it
  // is first used.
  void addChecked(const Ctx& ctx, std::string_view name, std::string_view shapes, const std::string& path);
  // The shapes of a group, or null (with an error at `usePath`) when it is
  // unknown, broken or uses itself.
  const std::vector<Shape>* resolve(const Ctx& useCtx, const std::string& usePath, const std::string& name);
  // Reads every group that nothing used, so that their errors show too.
  void checkAll(std::vector<LoadError>& errors);

 private:
  struct Def {
    std::string file, path;
    json shapes;
    std::string text;  // checked content: the shapes' text, parsed when first used
    std::vector<Shape> parsed;
    int state = 0;  // 0 unread, 1 being read, 2 read
    bool good = false;
  };
  void read(Def& d, std::vector<LoadError>& errors);
  std::map<std::string, Def> defs_;
};

// One shape; a "use" shape expands to the shapes of its group. Appends to `out`.
bool readShape(const Ctx& ctx, const json& j, const std::string& path, ArtDefs& defs, std::vector<Shape>& out);
bool readShapes(const Ctx& ctx, const json& j, const std::string& path, ArtDefs& defs, std::vector<Shape>& out);
bool readLayer(const Ctx& ctx, const json& j, const std::string& path, int frames, ArtDefs& defs, ArtLayer& out);
// A class's own text field.
bool readTextField(const Ctx& ctx, const json& j, const std::string& path, TextField& out);

// Moves and scales a shape (about the origin, then by dx, dy).
void transformShape(Shape& s, double dx, double dy, double scale);

}  // namespace lk::content::detail
