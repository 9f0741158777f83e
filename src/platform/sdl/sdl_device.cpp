#include "platform/sdl/sdl_device.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace lk {

void SdlDevice::setKeepAwake(bool on) {
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
  awake_ = on;
}

bool SdlLinkOpener::open(const std::string& url) {
  if (!isWebLink(url)) return false;
  if (SDL_OpenURL(url.c_str()) != 0) {
    std::fprintf(stderr, "latchkey: cannot open %s in the browser (%s)\n", url.c_str(), SDL_GetError());
    return false;
  }
  return true;
}

std::string defaultSaveDir() {
  if (char* pref = SDL_GetPrefPath("Latchkey", "Latchkey")) {
    std::string dir = pref;
    SDL_free(pref);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    if (!dir.empty()) return dir;
  }
  // SDL could not make the folder (read-only media, say): name the same
  // folder it would have, so a record already there is still read.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return std::string(xdg) + "/Latchkey/Latchkey";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/Latchkey/Latchkey";
  return ".latchkey";
}

}  // namespace lk
