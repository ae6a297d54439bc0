// The speaker through the sound card: a square wave without clicks, scheduled by console time.
#pragma once

#include <SDL.h>

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace vurn {

class SdlAudio {
 public:
  // `clockMs` is the console clock; it is read from the audio thread. volume 0..100. The
  // sound card is opened in the background: finding it can take longer than opening the
  // window, and tones asked for meanwhile wait in the schedule.
  SdlAudio(int volume, std::function<double()> clockMs);
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void tone(double startMs, double hz, double durationMs);
  void silence(double atMs);
  // Called while the console waits: after a while without a tone the sound card is let go,
  // so that a silent game does not wake up for every buffer; the next tone takes it again.
  void rest(double nowMs);
  // While the game is held the speaker stops where it is, its tones kept; the console clock
  // stands still meanwhile, so they go on from there when it is let go.
  void hold(bool held);

 private:
  struct Tone {
    double startMs, endMs, hz;
  };
  static void callback(void* self, Uint8* stream, int length);
  // Opens the sound card on the opener thread; false when there is none.
  bool open();
  void close();
  void startOpening();
  // Joins the opener thread once it has finished (or, with `wait`, waits for it).
  void settle(bool wait);
  void render(float* out, int frames);
  float nextSample();

  std::function<double()> clockMs_;
  float amplitude_ = 0;
  // The opener thread writes device_ and available_; the console side reads device_ only
  // once it has joined the thread.
  std::thread opener_;
  std::atomic<bool> opened_{false};     // the opener thread has finished
  std::atomic<bool> available_{false};  // a sound card is there (or is still being looked for)
  std::atomic<bool> held_{false};
  SDL_AudioDeviceID device_ = 0;
  double rate_ = 48000;
  double lastToneEndMs_ = 0;  // console time the last tone asked for ends
  // The schedule, shared by the console side and the audio thread.
  std::mutex tonesMutex_;
  std::deque<Tone> tones_;
  // Touched by the audio thread only (and by open() before the device runs).
  double audioMs_ = 0;   // console time of the next sample
  bool synced_ = false;
  double catchUp_ = 0;   // how much faster (or slower, below 0) the timeline runs
  double phase_ = 0;     // 0..1 through one period
  double hz_ = 0;        // the pitch sounding or fading out
  float level_ = 0;      // the ramp, 0 silent .. 1 full
};

}  // namespace vurn
