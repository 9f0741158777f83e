/*
 * Opens the mixer at most once, converts the library sounds into chunks held in loaded_, and plays
 * those chunks on free channels. play opens the device itself when nothing has tried to yet. A
 * failed attempt is remembered in opened_ and not repeated. The raw samples are kept apart from
 * the device, so writeWav and the name check work in silence too.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace lk {

SdlAudio::SdlAudio() = default;

const std::map<std::string, SynthSound>& SdlAudio::sounds() const {
  // Made when first wanted (the device opens after the first picture), so
  // making them never delays it.
  if (!made_) {
    sounds_ = librarySounds();
    made_ = true;
  }
  return sounds_;
}

bool SdlAudio::open() {
  if (opened_) return open_;
  opened_ = true;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      std::fprintf(stderr, "latchkey: no audio device (%s); playing without sound\n", SDL_GetError());
      return false;
    }
    // Set only when the subsystem was started here, so one that was already running is left
    // running at the end.
    ownsAudio_ = true;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    std::fprintf(stderr, "latchkey: no audio device (%s); playing without sound\n", Mix_GetError());
    if (ownsAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsAudio_ = false;
    return false;
  }
  Mix_AllocateChannels(kChannels);

  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  size_t frameBytes = static_cast<size_t>(SDL_AUDIO_BITSIZE(format) / 8) * static_cast<size_t>(std::max(channels, 1));
  // Dividing first keeps the skip to whole frames, so the view starts on the first channel's
  // sample. At 44100 Hz in 16-bit stereo this is 44 frames of 4 bytes, or 176 bytes.
  size_t skip = static_cast<size_t>(freq / 1000) * frameBytes;  // 1 ms

  for (const auto& [name, snd] : sounds()) {
    // SDL_RWFromConstMem reads this buffer in place, so it has to live until the load below
    // returns.
    std::vector<uint8_t> wav = wavBytes(snd);
    // The mixer converts the sound to the device's own rate and format.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) {
      std::fprintf(stderr, "latchkey: cannot prepare the sound %s (%s)\n", name.c_str(), Mix_GetError());
      continue;
    }
    Loaded l;
    l.chunk = chunk;
    l.from1ms = new Mix_Chunk(*chunk);
    l.from1ms->allocated = 0;  // a view: the buffer belongs to `chunk`
    // A sound no longer than the skip keeps its full range, as the unsigned subtraction would
    // otherwise wrap round.
    if (skip < chunk->alen) {
      l.from1ms->abuf = chunk->abuf + skip;
      l.from1ms->alen = chunk->alen - static_cast<Uint32>(skip);
    }
    loaded_[name] = l;
  }
  open_ = true;
  return true;
}

SdlAudio::~SdlAudio() {
  if (open_) {
    // Channels read straight from the chunk buffers, so playback stops before they are freed, and
    // the mixer closes last. The view is a plain delete because its samples belong to the chunk.
    Mix_HaltChannel(-1);
    for (auto& [name, l] : loaded_) {
      delete l.from1ms;
      Mix_FreeChunk(l.chunk);
    }
    Mix_CloseAudio();
  }
  if (ownsAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::play(const std::string& soundClass) {
  if (!opened_) open();
  if (!sounds().count(soundClass)) {
    // insert tells whether the name is new, so an unknown sound is reported once however often it
    // is played.
    if (warned_.insert(soundClass).second)
      std::fprintf(stderr, "latchkey: no library sound named \"%s\"; nothing played\n", soundClass.c_str());
    return;
  }
  if (!open_) return;
  auto it = loaded_.find(soundClass);
  if (it == loaded_.end()) return;
  if (Mix_PlayChannel(-1, it->second.from1ms, 0) >= 0) return;
  // Every channel busy: the oldest sound gives way to the new one.
  int oldest = Mix_GroupOldest(-1);
  if (oldest >= 0) {
    Mix_HaltChannel(oldest);
    Mix_PlayChannel(oldest, it->second.from1ms, 0);
  }
}

void SdlAudio::stopAll() {
  if (open_) Mix_HaltChannel(-1);
}

bool SdlAudio::writeWav(const std::string& name, const std::string& path, std::string* error) const {
  auto it = sounds().find(name);
  if (it == sounds().end()) {
    if (error) *error = "no library sound named \"" + name + "\"";
    return false;
  }
  std::vector<uint8_t> b = wavBytes(it->second);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  out.close();
  // Tested after the close, which flushes, so a failed open, a short write and a full disk all end
  // up here.
  if (!out) {
    if (error) *error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace lk
