// Where the game's content is: the folder given on the command line, else
// the one in LATCHKEY_CONTENT, else the one installed beside the program,
// else the source tree the program was built from. A folder chosen by the
// player is used as it is, never swapped for another one behind their back.
#pragma once

#include <string>
#include <vector>

namespace lk::content {

struct ContentSearch {
  std::string option;       // --content DIR; empty when not given
  std::string environment;  // LATCHKEY_CONTENT; empty when not set
  std::string programDir;   // the folder the program runs from; empty when unknown
  std::string fromProgram;  // the installed content relative to programDir ("../share/latchkey/content")
  std::string buildTree;    // the content of the tree the program was built from; empty for none
};

struct ContentFound {
  std::string dir;                  // empty when nothing was found
  std::vector<std::string> looked;  // every place tried, with how it was chosen
};

// Whether `dir` holds the game's content (its root.json).
bool holdsContent(const std::string& dir);

ContentFound locateContent(const ContentSearch& search);

// One line for the player when nothing was found: where the program looked
// and how to point it elsewhere.
std::string notFoundMessage(const ContentFound& found);

}  // namespace lk::content
