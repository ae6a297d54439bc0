// The square-wave speaker: the audio device, the tone schedule and the synthesis.
#include "console/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>

namespace vurn {

namespace {

// The audio runs this far behind the console clock, so that a tone queued "now" is still
// in the future of the samples being made (one device buffer is ~11 ms).
constexpr double latencyMs = 40.0;
// The sound card's clock and the console's drift apart. A small difference is taken up by
// running the audio timeline up to 10% fast or slow (the pitch stays), which moves no tone
// by a jump; only a large one (the machine slept) makes the timeline jump.
constexpr double jumpMs = 200.0;
constexpr double catchUpMs = 500.0;   // a difference of this much runs the timeline 100% off
constexpr double maxCatchUp = 0.1;
// Every start and stop ramps over this long: no step, no click.
constexpr double rampMs = 2.0;
constexpr int bufferFrames = 512;
// Silent for this long, the sound card is let go (taking it again costs a few milliseconds
// on the opener thread, and the tone that asks for it waits in the schedule meanwhile).
constexpr double restAfterMs = 10000.0;

// The correction that rounds off a square wave's step at phase 0 (PolyBLEP).
double blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

SdlAudio::SdlAudio(int volume, std::function<double()> clockMs) : clockMs_(std::move(clockMs)) {
  amplitude_ = 0.25f * static_cast<float>(std::clamp(volume, 0, 100)) / 100.0f;
  if (amplitude_ <= 0) return;
  available_ = true;  // until the first look finds no sound card
  startOpening();
}

SdlAudio::~SdlAudio() {
  settle(true);
  close();
}

void SdlAudio::startOpening() {
  opened_ = false;
  opener_ = std::thread([this] {
    if (!open()) available_ = false;  // no sound card: the game goes on silently
    opened_ = true;
  });
}

void SdlAudio::settle(bool wait) {
  if (opener_.joinable() && (wait || opened_)) opener_.join();
}

bool SdlAudio::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = bufferFrames;
  want.callback = &SdlAudio::callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device == 0) {
    // Without a device the audio subsystem would still keep a thread watching for one.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // The device opens paused: nothing of the audio thread runs before it is started here.
  rate_ = have.freq;
  synced_ = false;  // the timeline starts again from the console clock
  level_ = 0;
  device_ = device;
  SDL_PauseAudioDevice(device_, held_ ? 1 : 0);
  return true;
}

void SdlAudio::close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = 0;
}

void SdlAudio::rest(double nowMs) {
  settle(false);
  if (opener_.joinable() || device_ == 0 || nowMs <= lastToneEndMs_ + restAfterMs) return;
  close();
  const std::lock_guard<std::mutex> lock(tonesMutex_);
  tones_.clear();
}

void SdlAudio::hold(bool held) {
  held_ = held;
  settle(false);
  // A device still being opened starts paused when held; render() covers the moment between.
  if (!opener_.joinable() && device_ != 0) SDL_PauseAudioDevice(device_, held ? 1 : 0);
}

void SdlAudio::tone(double startMs, double hz, double durationMs) {
  if (!available_) return;
  {
    const std::lock_guard<std::mutex> lock(tonesMutex_);
    tones_.push_back({startMs, startMs + durationMs, hz});
  }
  lastToneEndMs_ = std::max(lastToneEndMs_, startMs + durationMs);
  settle(false);
  if (!opener_.joinable() && device_ == 0) startOpening();
}

void SdlAudio::silence(double atMs) {
  const std::lock_guard<std::mutex> lock(tonesMutex_);
  while (!tones_.empty() && tones_.back().startMs >= atMs) tones_.pop_back();
  for (Tone& t : tones_) t.endMs = std::min(t.endMs, atMs);
  lastToneEndMs_ = std::min(lastToneEndMs_, atMs);
}

void SdlAudio::callback(void* self, Uint8* stream, int length) {
  auto* audio = static_cast<SdlAudio*>(self);
  audio->render(reinterpret_cast<float*>(stream), length / static_cast<int>(sizeof(float)));
}

void SdlAudio::render(float* out, int frames) {
  const std::lock_guard<std::mutex> lock(tonesMutex_);
  if (held_) {
    std::fill(out, out + frames, 0.0f);
    return;
  }
  const double behind = clockMs_() - latencyMs - audioMs_;
  if (!synced_ || std::fabs(behind) > jumpMs) {
    audioMs_ += behind;
    synced_ = true;
  }
  catchUp_ = std::clamp(behind / catchUpMs, -maxCatchUp, maxCatchUp);
  // Most of the time the speaker is silent: no tone to make, no ramp to finish.
  const double bufferEndMs = audioMs_ + frames * 1000.0 / rate_ * (1.0 + catchUp_);
  if (level_ <= 0 && (tones_.empty() || tones_.front().startMs >= bufferEndMs)) {
    std::fill(out, out + frames, 0.0f);
    audioMs_ = bufferEndMs;
    return;
  }
  for (int i = 0; i < frames; ++i) out[i] = nextSample();
}

float SdlAudio::nextSample() {
  const double stepMs = 1000.0 / rate_ * (1.0 + catchUp_);
  while (!tones_.empty() && tones_.front().endMs <= audioMs_) tones_.pop_front();
  double want = 0;
  if (!tones_.empty() && tones_.front().startMs <= audioMs_) want = tones_.front().hz;
  // Pitches the sound card cannot make (the 32767 "silence" among them) stay silent.
  if (want * 2.5 > rate_) want = 0;
  if (want > 0) hz_ = want;
  const float ramp = static_cast<float>(1000.0 / rate_ / rampMs);
  level_ = want > 0 ? std::min(1.0f, level_ + ramp) : std::max(0.0f, level_ - ramp);
  audioMs_ += stepMs;
  if (level_ <= 0) return 0.0f;

  const double dt = hz_ / rate_;
  double square = phase_ < 0.5 ? 1.0 : -1.0;
  square += blep(phase_, dt) - blep(std::fmod(phase_ + 0.5, 1.0), dt);
  phase_ += dt;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return amplitude_ * level_ * static_cast<float>(square);
}

}  // namespace vurn
