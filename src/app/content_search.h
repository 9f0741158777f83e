// Where the game and the driver look for content, in the same order: the
// --content option, LATCHKEY_CONTENT, the content installed beside the
// program, the content of the source tree it was built from.
#pragma once

#include <cstdlib>
#include <string>

#include "content/locate.h"

// Set by the build for the programs: where the installed content lies from
// the program's folder, and the source tree's content folder.
#ifndef LATCHKEY_CONTENT_FROM_BIN
#define LATCHKEY_CONTENT_FROM_BIN ""
#endif
#ifndef LATCHKEY_CONTENT_DIR
#define LATCHKEY_CONTENT_DIR ""
#endif

namespace lk::app {

// `option` is the --content value (empty when not given), `programDir` the
// folder the program runs from (empty when unknown).
inline content::ContentFound locateGameContent(const std::string& option, const std::string& programDir) {
  content::ContentSearch search;
  search.option = option;
  if (const char* env = std::getenv("LATCHKEY_CONTENT")) search.environment = env;
  search.programDir = programDir;
  search.fromProgram = LATCHKEY_CONTENT_FROM_BIN;
  search.buildTree = LATCHKEY_CONTENT_DIR;
  return content::locateContent(search);
}

}  // namespace lk::app
