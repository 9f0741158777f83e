#include "game/core/placements.h"

#include <algorithm>

#include "content/class_names.h"
#include "content/loader.h"
#include "runtime/timeline.h"

namespace lk::game {

namespace {

// Class nesting is refused by the loader, but a "holds" param could still
// name its own class.
constexpr int kMaxDepth = 16;

void add(std::vector<Placed>& out, std::string path, const std::string& holder) {
  auto same = [&](const Placed& p) { return p.path == path; };
  if (std::none_of(out.begin(), out.end(), same)) out.push_back({std::move(path), holder});
}

void collect(const Library& lib, const ClassDef& def, int frame, const std::string& prefix, const std::string& cls,
             int depth, std::vector<Placed>& out);

// The clips a "holds" param places, and what they place in turn. Each held
// clip is written "name=Class@frames" followed by its settings, entries apart
// by ';'.
void collectHeld(const Library& lib, const std::string& holds, const std::string& prefix, const std::string& holder,
                 const std::string& cls, int depth, std::vector<Placed>& out) {
  size_t at = 0;
  while ((at = holds.find('=', at)) != std::string::npos) {
    size_t b = holds.find_last_of(" ;,", at);
    b = b == std::string::npos ? 0 : b + 1;
    size_t e = holds.find_first_of("@ ;,", at + 1);
    std::string name = holds.substr(b, at - b);
    std::string heldCls = holds.substr(at + 1, (e == std::string::npos ? holds.size() : e) - at - 1);
    ++at;
    // Settings ("x=0") share the form but name no class of the library.
    const ClassDef* held = lib.find(heldCls);
    if (name.empty() || !held) continue;
    std::string path = prefix + "." + name;
    if (heldCls == cls) add(out, path, holder);
    collect(lib, *held, 0, path, cls, depth + 1, out);
  }
}

void collect(const Library& lib, const ClassDef& def, int frame, const std::string& prefix, const std::string& cls,
             int depth, std::vector<Placed>& out) {
  if (depth > kMaxDepth) return;
  for (const ChildPlacement& p : def.children) {
    if (frame > 0 && !p.covers(frame)) continue;
    if (p.name.empty()) continue;
    std::string path = prefix.empty() ? p.name : prefix + "." + p.name;
    if (p.className == cls) add(out, path, def.name);
    const ClassDef* sub = lib.find(p.className);
    auto own = p.params.find("holds");
    std::string holds = own != p.params.end() ? own->second : "";
    if (sub) {
      if (holds.empty()) {
        auto h = sub->params.find("holds");
        if (h != sub->params.end()) holds = h->second;
      }
      collect(lib, *sub, 0, path, cls, depth + 1, out);
    }
    if (!holds.empty()) collectHeld(lib, holds, path, p.className, cls, depth + 1, out);
  }
}

}  // namespace

std::vector<Placed> placementsInLevel(const Library& lib, int level, const std::string& className) {
  std::vector<Placed> out;
  if (const ClassDef* screen = lib.find(names::kGameScreen))
    collect(lib, *screen, content::levelFrame(level), "", className, 0, out);
  return out;
}

}  // namespace lk::game
