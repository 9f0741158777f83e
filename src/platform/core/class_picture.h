// A picture of one class of the clip library on its own, such as the game's
// icon: the square from (0, 0) to (size, size) of the class's first frame,
// where "size" is a param of the class, drawn into a square painter on a
// clear background.
#pragma once

#include <string>

namespace lk {

class Library;
class CairoPainter;

// False (saying why in `error`) when the library has no such class or the
// class gives no size.
bool drawClassPicture(const Library& lib, const std::string& className, CairoPainter& out, std::string* error);

}  // namespace lk
