// The window front end: the console clock, waits on window events, presenting and screenshots.
#include "console/sdl/sdl_frontend.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "console/console.h"
#include "console/cursor_overlay.h"
#include "console/png.h"
#include "console/screen.h"
#include "console/frame.h"
#include "console/sdl/sdl_audio.h"
#include "console/sdl/sdl_keys.h"
#include "console/sdl/timings.h"

namespace vurn {

namespace {

class SdlFrontend : public Frontend {
 public:
  explicit SdlFrontend(const SdlOptions& options);
  ~SdlFrontend() override;

  double nowMs() override;
  void waitUntil(double untilMs, const Screen& screen, KeySink& keys, bool returnOnKey) override;
  void tone(double startMs, double hz, double durationMs) override;
  void silence(double atMs) override;

  SdlStats stats;

 private:
  void handle(const SDL_Event& event, const Screen& screen, KeySink& keys, bool& gotKey);
  void present(const Screen& screen);
  void screenshot(const Screen& screen);
  void toggleFullscreen();
  double realMs() const;

  SdlOptions options_;
  Uint64 startCount_ = 0;
  double countsPerMs_ = 1;
  // The console clock runs as the headless one does, moved only by waits: a wait ends at
  // the moment it was asked for, or where it began when a key ends it. The program then sees
  // the same clock readings in a window as in a replay of it. The real clock runs ahead of
  // it by the time the program spends between waits, which the next wait takes back.
  double now_ = 0;
  std::atomic<double> lagMs_{0};  // real minus console clock, for the audio thread
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0;
  std::vector<std::uint32_t> frame_;
  ShownPicture shown_;          // the picture last presented
  std::uint64_t checkedVersion_ = ~std::uint64_t{0};  // the screen's version last compared with it
  bool pending_ = false;        // the screen shows something the window does not
  bool redraw_ = true;          // the window lost its picture (shown, resized, exposed)
  bool keySinceShown_ = false;  // a key arrived since the last picture (for the timing report)
  bool cursorShown_ = false;    // the presented picture has the blinking text cursor on
  double framePeriodMs_ = 1000.0 / 60.0;
  double nextPresentMs_ = 0;
  double lastPresentMs_ = -1e9;  // real time of the last picture presented
  SdlKeys keys_;
  std::unique_ptr<SdlAudio> audio_;
};

// The shortest sleep of a wait on the window's events while the picture stands still: under
// the speaker's 40 ms of latency, so a tone is never late for its moment.
constexpr double minSleepMs = 30;
// The picture stands still when nothing new has been shown for this long.
constexpr double stillAfterMs = 100;

[[noreturn]] void sdlFailure(const char* what) {
  throw ConsoleError(std::string("cannot open the window: ") + what + ": " + SDL_GetError());
}

// Without a display SDL falls back to drawing off screen, and the game would run unseen.
// That fallback is only wanted when asked for by name (SDL_VIDEODRIVER), as tests do.
void requireVisibleDisplay() {
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const bool invisible = driver == "offscreen" || driver == "dummy";
  if (invisible && std::getenv("SDL_VIDEODRIVER") == nullptr) {
    SDL_Quit();
    throw ConsoleError(
        "cannot open the window: no display found (is DISPLAY or WAYLAND_DISPLAY set?); "
        "use --headless --script FILE to run without one");
  }
}

SdlFrontend::SdlFrontend(const SdlOptions& options) : options_(options) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) sdlFailure("no display");
  requireVisibleDisplay();
  startCount_ = SDL_GetPerformanceCounter();
  countsPerMs_ = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");  // sharp pixels
  const int scale = std::max(1, options.scale);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             320 * scale, 240 * scale, flags);
  if (window_ == nullptr) sdlFailure("window");
  SDL_SetWindowMinimumSize(window_, 320, 240);
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) sdlFailure("renderer");
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) stats.renderer = info.name;
  SDL_DisplayMode mode;
  if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) {
    framePeriodMs_ = 1000.0 / mode.refresh_rate;
  }
  // The speaker's timeline follows the console clock, which tones are stamped with.
  if (!options.mute) audio_ = std::make_unique<SdlAudio>(options.volume, [this] { return realMs() - lagMs_.load(); });
}

SdlFrontend::~SdlFrontend() {
  audio_.reset();
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_Quit();
  if (timingsWanted()) reportTiming("closed");
}

double SdlFrontend::nowMs() { return now_; }

double SdlFrontend::realMs() const {
  return static_cast<double>(SDL_GetPerformanceCounter() - startCount_) / countsPerMs_;
}

void SdlFrontend::tone(double startMs, double hz, double durationMs) {
  if (audio_) audio_->tone(startMs, hz, durationMs);
}

void SdlFrontend::silence(double atMs) {
  if (audio_) audio_->silence(atMs);
}

void SdlFrontend::waitUntil(double untilMs, const Screen& screen, KeySink& keys, bool returnOnKey) {
  bool gotKey = false;
  while (true) {
    const double now = realMs();
    if (screen.version() != checkedVersion_) {
      checkedVersion_ = screen.version();
      pending_ = shown_.differs(screen);
    }
    // The blinking cursor is laid over the picture, so its turns are changes of their own.
    const bool cursorBlinks = cursorBar(screen).has_value();
    const bool changed = redraw_ || pending_ || cursorShown_ != (cursorBlinks && cursorBlinkOn(now));
    // At most one picture a display frame; a change inside the frame waits for the next.
    if (changed && now >= nextPresentMs_) present(screen);
    if (returnOnKey && gotKey) return;
    if (now >= untilMs) {
      now_ = std::max(now_, untilMs);
      lagMs_.store(now - now_);
      if (audio_) audio_->rest(now_);
      return;
    }
    // Each wake-up costs, and so does reading the window's events (a dozen calls to the
    // display server); the console waits in slices of 10 ms, and a millisecond at a time
    // while it waits for a key. So while the picture stands still, or the program waits for
    // a key, a wait sleeps at least `minSleepMs` on the window's events, even past the end it
    // asked for: the console clock then stays behind the real one, and the waits that follow
    // return at once until it has caught up. An event ends the sleep early, so a key still
    // reaches the game within its pass. While the picture moves, waits sleep to their end,
    // so an animation keeps its pace frame by frame.
    const bool still = now - lastPresentMs_ >= stillAfterMs;
    double wake = still || returnOnKey ? std::max(untilMs, now + minSleepMs) : untilMs;
    if (changed && nextPresentMs_ > now) wake = std::min(wake, nextPresentMs_);
    if (cursorBlinks) wake = std::min(wake, nextCursorBlinkMs(now));
    // Whole milliseconds, rounded up so that a fraction still sleeps.
    const int timeout = std::max(1, static_cast<int>(std::ceil(wake - now)));
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeout)) {
      handle(event, screen, keys, gotKey);
      while (SDL_PollEvent(&event)) handle(event, screen, keys, gotKey);
    }
  }
}

void SdlFrontend::handle(const SDL_Event& event, const Screen& screen, KeySink& keys, bool& gotKey) {
  switch (event.type) {
    case SDL_QUIT:
      throw ProgramEnd{0};
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: throw ProgramEnd{0};
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED: redraw_ = true; return;
        default: return;
      }
    case SDL_KEYDOWN: {
      const SDL_Keysym& key = event.key.keysym;
      if ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT) != 0) {
        if (event.key.repeat == 0) toggleFullscreen();
        return;
      }
      if (key.sym == SDLK_F12) {
        if (event.key.repeat == 0) screenshot(screen);
        return;
      }
      keySinceShown_ = true;
      if (std::optional<KeyEvent> k = keys_.keyDown(key)) {
        keys.keyPressed(*k);
        gotKey = true;
      }
      return;
    }
    case SDL_TEXTINPUT:
      keys_.text(event.text.text, [&](const KeyEvent& k) {
        keys.keyPressed(k);
        gotKey = true;
      });
      return;
    default:
      return;
  }
}

void SdlFrontend::present(const Screen& screen) {
  const double start = realMs();
  if (texture_ == nullptr || textureWidth_ != screen.width()) {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 screen.width(), screen.height());
    if (texture_ == nullptr) sdlFailure("picture");
    textureWidth_ = screen.width();
  }
  screenToArgb(screen, frame_);
  const std::optional<CursorBar> cursor = cursorBar(screen);
  cursorShown_ = cursor && cursorBlinkOn(start);
  if (cursorShown_) overlayCursor(*cursor, screen, frame_);
  SDL_UpdateTexture(texture_, nullptr, frame_.data(), screen.width() * 4);
  // Around the picture the monitor shows the border colour, as the adapter's overscan did.
  Rgb border = rgbiColour(screen.border());
  SDL_SetRenderDrawColor(renderer_, border.r, border.g, border.b, 255);
  SDL_RenderClear(renderer_);
  int outWidth = 0, outHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outWidth, &outHeight);
  PictureRect r = pictureRect(outWidth, outHeight, screen.width(), screen.height(),
                              options_.integerScaling);
  SDL_Rect target{r.x, r.y, r.width, r.height};
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  SDL_RenderPresent(renderer_);
  shown_.take(screen);
  pending_ = false;
  redraw_ = false;
  const double end = realMs();
  nextPresentMs_ = start + framePeriodMs_;
  lastPresentMs_ = start;
  if (timingsWanted() && (stats.presents == 0 || keySinceShown_)) {
    reportTiming(stats.presents == 0 ? "shown" : "key-shown");
  }
  keySinceShown_ = false;
  if (stats.presents++ == 0) {
    stats.firstPresentMs = end - start;
  } else {
    stats.presentMs += end - start;
  }
}

void SdlFrontend::screenshot(const Screen& screen) {
  namespace fs = std::filesystem;
  for (int n = 1; n < 10000; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "vurn-%04d.png", n);
    fs::path path = fs::path(options_.screenshotFolder) / name;
    std::error_code error;
    if (fs::exists(path, error)) continue;
    try {
      writePng(screen, path.string());
      std::fprintf(stderr, "screenshot: %s\n", path.string().c_str());
    } catch (const ConsoleError& e) {
      // A screenshot that cannot be written must not end the game.
      std::fprintf(stderr, "%s\n", e.what());
    }
    return;
  }
}

void SdlFrontend::toggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  redraw_ = true;
}

}  // namespace

std::unique_ptr<Frontend> makeSdlFrontend(const SdlOptions& options) {
  return std::make_unique<SdlFrontend>(options);
}

SdlStats sdlStats(const Frontend& frontend) {
  if (const auto* sdl = dynamic_cast<const SdlFrontend*>(&frontend)) return sdl->stats;
  return {};
}

}  // namespace vurn
