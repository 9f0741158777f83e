// The library's two sounds, made by code (a door swinging open and a
// pick-up click), so no sound file ships. Every platform plays these same
// samples: the window through its mixer, the browser through Web Audio.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace lk {

// Mono 16-bit samples of one sound, at kSoundRate.
struct SynthSound {
  std::vector<int16_t> samples;
  double seconds() const;
  int16_t peak() const;
};

inline constexpr int kSoundRate = 44100;

// The library sounds by class name, made the same way on every run.
SynthSound synthDoorOpen();
SynthSound synthClick();
// The sound as a WAV file's bytes (16-bit PCM, mono).
std::vector<uint8_t> wavBytes(const SynthSound& s);

// Every library sound by class name ("door_open", "click_snd").
std::map<std::string, SynthSound> librarySounds();

}  // namespace lk
