// The speaker through the sound card: a square wave without clicks, scheduled by console time.
#pragma once

#include <SDL.h>

#include <deque>
#include <functional>

namespace vurn {

class SdlAudio {
 public:
  // `clockMs` is the console clock; it is read from the audio thread. volume 0..100.
  SdlAudio(int volume, std::function<double()> clockMs);
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void tone(double startMs, double hz, double durationMs);
  void silence(double atMs);
  // Called while the console waits: after a while without a tone the sound card is let go,
  // so that a silent game does not wake up for every buffer; the next tone takes it again.
  void rest(double nowMs);

 private:
  bool open();
  void close();

  struct Tone {
    double startMs, endMs, hz;
  };
  static void callback(void* self, Uint8* stream, int length);
  void render(float* out, int frames);
  float nextSample();

  std::function<double()> clockMs_;
  SDL_AudioDeviceID device_ = 0;
  bool available_ = false;     // a sound card was found when the game started
  double lastToneEndMs_ = 0;   // console time the last tone queued ends
  double rate_ = 48000;
  float amplitude_ = 0;
  // Touched by the audio thread; the console side changes tones_ under the device lock.
  std::deque<Tone> tones_;
  double audioMs_ = 0;   // console time of the next sample
  bool synced_ = false;
  double catchUp_ = 0;   // how much faster (or slower, below 0) the timeline runs
  double phase_ = 0;     // 0..1 through one period
  double hz_ = 0;        // the pitch sounding or fading out
  float level_ = 0;      // the ramp, 0 silent .. 1 full
};

}  // namespace vurn
