/*
 * Draws one library class, created by name, once onto a transparent square stage whose side is the
 * class's own "size" parameter.
 */
#include "platform/core/class_picture.h"

#include <cstdlib>

#include "platform/core/cairo_painter.h"
#include "runtime/registry.h"
#include "runtime/render.h"
#include "runtime/stage.h"

namespace lk {

bool drawClassPicture(const Library& lib, const std::string& className, CairoPainter& out, std::string* error) {
  const ClassDef* def = lib.find(className);
  double units = 0;
  if (def) {
    auto it = def->params.find("size");
    if (it != def->params.end()) units = std::strtod(it->second.c_str(), nullptr);
  }
  // The negated test also rejects NaN; a missing or unparsable size is 0 and fails. An unknown
  // class passes, to be reported after create.
  if (def && !(units > 0 && units < 1e6)) {
    if (error) *error = "the class " + className + " gives no \"size\" of its picture";
    return false;
  }
  // Drawn as plain art: no behaviour of the game runs for a picture.
  ClassRegistry plain;
  Stage stage(lib, plain);
  std::unique_ptr<Clip> clip = stage.create(className);
  if (!clip) {
    if (error) *error = "the content has no class " + className;
    return false;
  }
  // A size of 50 on a 100 x 100 painter draws at scale 2.
  out.beginFrame(units, units, Color{0, 0, 0, 0});
  renderClip(*clip, out);
  out.endFrame();
  return true;
}

}  // namespace lk
