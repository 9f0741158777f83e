// The game's sounds on SDL2_mixer. The library's two sounds are made by code
// when first wanted (a door swinging open and a pick-up click), so no sound
// file ships. Without an audio device the game plays on in silence.
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/core/sounds.h"
#include "runtime/services.h"

struct Mix_Chunk;

namespace lk {

class SdlAudio : public AudioSink {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Opens the audio device (once; later calls say how it went). Opening can
  // take a tenth of a second where there is no sound device, so the game
  // does it after its first picture is on screen; a sound played before
  // then opens it first.
  bool open();
  // Whether a device was opened; when not, play and stopAll do nothing.
  bool ready() const { return open_; }

  // Plays the sound from 1 ms in, on a free channel, so plays overlap.
  void play(const std::string& soundClass) override;
  void stopAll() override;

  // Writes a library sound to a WAV file, for listening or checking.
  bool writeWav(const std::string& name, const std::string& path, std::string* error = nullptr) const;
  bool hasSound(const std::string& name) const { return sounds().count(name) != 0; }

  static constexpr int kChannels = 16;

 private:
  struct Loaded {
    Mix_Chunk* chunk = nullptr;  // the whole sound, as converted for the device
    Mix_Chunk* from1ms = nullptr;  // a view of it that starts 1 ms in
  };

  const std::map<std::string, SynthSound>& sounds() const;
  mutable std::map<std::string, SynthSound> sounds_;
  mutable bool made_ = false;
  std::map<std::string, Loaded> loaded_;
  std::set<std::string> warned_;
  bool opened_ = false;  // open() has been tried
  bool open_ = false;
  bool ownsAudio_ = false;
};

}  // namespace lk
