/*
 * Tries the candidate folders in a fixed order and records each one it tries. A folder from the
 * option or the environment ends the search even when it holds no content, so only the installed
 * folder can fall through to the build tree.
 */
#include "content/locate.h"

#include <filesystem>
#include <system_error>

namespace lk::content {

namespace fs = std::filesystem;

bool holdsContent(const std::string& dir) {
  std::error_code ec;
  // The error_code overload makes a folder that cannot be examined count as no content instead of
  // throwing. An empty name would otherwise test root.json in the working directory.
  return !dir.empty() && fs::is_regular_file(fs::path(dir) / "root.json", ec);
}

ContentFound locateContent(const ContentSearch& search) {
  ContentFound found;
  auto tryDir = [&](const std::string& dir, const char* how) {
    found.looked.push_back(dir + " (" + how + ")");
    if (!holdsContent(dir)) return false;
    found.dir = dir;
    return true;
  };
  // A folder the player named is the only one tried: a typing slip must not
  // quietly start some other copy of the game.
  if (!search.option.empty()) {
    tryDir(search.option, "--content");
    return found;
  }
  if (!search.environment.empty()) {
    tryDir(search.environment, "LATCHKEY_CONTENT");
    return found;
  }
  if (!search.programDir.empty() && !search.fromProgram.empty()) {
    // /usr/bin with ../share/latchkey/content gives /usr/share/latchkey/content.
    fs::path p = fs::path(search.programDir) / search.fromProgram;
    if (tryDir(p.lexically_normal().string(), "installed with the program")) return found;
  }
  if (!search.buildTree.empty() && tryDir(search.buildTree, "the build's source tree")) return found;
  return found;
}

std::string notFoundMessage(const ContentFound& found) {
  std::string places;
  for (const auto& l : found.looked) places += (places.empty() ? "" : ", ") + l;
  if (places.empty()) places = "nowhere";
  return "cannot find the game's content (a folder with root.json); looked in: " + places +
         "; point to it with --content DIR or LATCHKEY_CONTENT=DIR";
}

}  // namespace lk::content
