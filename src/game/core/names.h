// Class names of the content that the game's code names itself. Content
// classes are addressed by these names (the library decides what they look
// like); code names them only through these constants.
#pragma once

#include "content/loader.h"

namespace lk::game::names {

inline constexpr const char* kRoot = content::kRootClass;
inline constexpr const char* kGameScreen = content::kGameScreenClass;

}  // namespace lk::game::names
