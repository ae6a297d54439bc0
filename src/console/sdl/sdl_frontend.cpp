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
#include "console/sdl/aids_layer.h"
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
  void bridgeEvent(const std::vector<std::string>& lines) override;

  SdlStats stats;

 private:
  void handle(const SDL_Event& event, const Screen& screen, KeySink& keys, bool& gotKey);
  bool aidsKey(const SDL_KeyboardEvent& key);
  void holdGame(const Screen& screen, KeySink& keys, bool& gotKey);
  AidsView aidsAt(double now);
  void present(const Screen& screen, const AidsView& aids);
  void presentStrip(const AidsView& aids, const PictureRect& where);
  void screenshot(const Screen& screen);
  void toggleFullscreen();
  double realMs() const;
  double uptimeMs() const;

  SdlOptions options_;
  Uint64 startCount_ = 0;
  double countsPerMs_ = 1;
  // The console clock runs as the headless one does, moved only by waits: a wait ends at
  // the moment it was asked for, or where it began when a key ends it. The program then sees
  // the same clock readings in a window as in a replay of it. The real clock runs ahead of
  // it by the time the program spends between waits, which the next wait takes back.
  double now_ = 0;
  std::atomic<double> lagMs_{0};  // real minus console clock, for the audio thread
  // While the game is held (F11's card, the Pause key) the real clock stands still too, and
  // the time held is taken out of it afterwards: the console clock goes on from where it
  // stopped, with no jump to catch up.
  std::atomic<double> heldMs_{0};         // time held so far
  std::atomic<double> heldSinceMs_{-1};   // uptime when the hold began; -1 while not held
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
  // The aids; none in the classic window.
  std::unique_ptr<AidsLayer> aids_;
  AidsView shownAids_;          // what the aids showed in the frame last presented
  bool stripStale_ = true;      // the strip's texture does not show shownAids_'s lines
  SDL_Texture* stripTexture_ = nullptr;
  std::vector<std::uint32_t> stripPixels_;
  bool swallowText_ = false;    // the key that released a hold may still send its text
};

// The shortest sleep of a wait on the window's events while the picture stands still: under
// the speaker's 40 ms of latency, so a tone is never late for its moment.
constexpr double minSleepMs = 30;
// The picture stands still when nothing new has been shown for this long.
constexpr double stillAfterMs = 100;
// While the game is held nothing changes but by a key or the window: a wait on the window's
// events wakes this seldom.
constexpr int heldWakeMs = 500;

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
  if (options.aids) aids_ = std::make_unique<AidsLayer>(*options.aids);
  // The strip adds its rows under the 4:3 picture, which keeps its size.
  const int stripRows = aids_ ? BridgeStrip::pixelRows : 0;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             320 * scale, windowHeight(320 * scale, 200, stripRows), flags);
  if (window_ == nullptr) sdlFailure("window");
  SDL_SetWindowMinimumSize(window_, 320, windowHeight(320, 200, stripRows));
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
  if (stripTexture_ != nullptr) SDL_DestroyTexture(stripTexture_);
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_Quit();
  if (timingsWanted()) reportTiming("closed");
}

double SdlFrontend::nowMs() { return now_; }

double SdlFrontend::uptimeMs() const {
  return static_cast<double>(SDL_GetPerformanceCounter() - startCount_) / countsPerMs_;
}

double SdlFrontend::realMs() const {
  const double heldSince = heldSinceMs_.load();
  return (heldSince >= 0 ? heldSince : uptimeMs()) - heldMs_.load();
}

void SdlFrontend::tone(double startMs, double hz, double durationMs) {
  if (audio_) audio_->tone(startMs, hz, durationMs);
}

void SdlFrontend::silence(double atMs) {
  if (audio_) audio_->silence(atMs);
}

void SdlFrontend::bridgeEvent(const std::vector<std::string>& lines) {
  if (aids_) aids_->event(lines, realMs());
}

AidsView SdlFrontend::aidsAt(double now) { return aids_ ? aids_->at(now) : AidsView{}; }

void SdlFrontend::waitUntil(double untilMs, const Screen& screen, KeySink& keys, bool returnOnKey) {
  bool gotKey = false;
  while (true) {
    if (aids_ && aids_->holding()) holdGame(screen, keys, gotKey);
    const double now = realMs();
    if (screen.version() != checkedVersion_) {
      checkedVersion_ = screen.version();
      pending_ = shown_.differs(screen);
    }
    // The blinking cursor and the aids are laid over the picture, so their changes are
    // changes of their own.
    const bool cursorBlinks = cursorBar(screen).has_value();
    const AidsView aids = aidsAt(now);
    const bool changed = redraw_ || pending_ || cursorShown_ != (cursorBlinks && cursorBlinkOn(now)) ||
                         aids != shownAids_;
    // At most one picture a display frame; a change inside the frame waits for the next.
    if (changed && now >= nextPresentMs_) present(screen, aids);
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
    if (aids_) wake = std::min(wake, aids_->nextChangeMs(now));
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
      swallowText_ = false;  // a text event belongs to the key-down just before it
      if ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT) != 0) {
        if (event.key.repeat == 0) toggleFullscreen();
        return;
      }
      if (key.sym == SDLK_F12) {
        if (event.key.repeat == 0) screenshot(screen);
        return;
      }
      if (aids_ && aidsKey(event.key)) return;
      keySinceShown_ = true;
      if (std::optional<KeyEvent> k = keys_.keyDown(key)) {
        keys.keyPressed(*k);
        gotKey = true;
      }
      return;
    }
    case SDL_TEXTINPUT:
      if (swallowText_) {
        swallowText_ = false;
        return;
      }
      keys_.text(event.text.text, [&](const KeyEvent& k) {
        keys.keyPressed(k);
        gotKey = true;
      });
      return;
    default:
      return;
  }
}

bool isModifier(const SDL_Keysym& key) {
  return (key.scancode >= SDL_SCANCODE_LCTRL && key.scancode <= SDL_SCANCODE_RGUI) ||
         key.sym == SDLK_CAPSLOCK || key.sym == SDLK_NUMLOCKCLEAR || key.sym == SDLK_SCROLLLOCK;
}

// F11 and the Pause key hold the game. While it is held, a key pressed releases it and goes
// no further, nor does the text it types; Shift, Ctrl, Alt and the locks alone release
// nothing (Alt+Enter and F12 still act on the window). True when the key was the aids'.
bool SdlFrontend::aidsKey(const SDL_KeyboardEvent& key) {
  if (aids_->holding()) {
    if (key.repeat == 0 && !isModifier(key.keysym)) aids_->release();
    swallowText_ = true;
    return true;
  }
  if (key.keysym.sym != SDLK_F11 && key.keysym.sym != SDLK_PAUSE) return false;
  if (key.repeat == 0) aids_->hold(key.keysym.sym == SDLK_F11 ? AidsLayer::Hold::card : AidsLayer::Hold::pause);
  return true;
}

// The game stands still until a key releases it: the console clock and the speaker stop,
// no key reaches the game, and the window stays alive on timed waits. Keys after the one
// that released it, in the same batch of events, reach the game as usual.
void SdlFrontend::holdGame(const Screen& screen, KeySink& keys, bool& gotKey) {
  heldSinceMs_ = uptimeMs();
  if (audio_) audio_->hold(true);
  SDL_Event event;
  while (aids_->holding()) {
    const AidsView aids = aidsAt(realMs());
    if (redraw_ || aids != shownAids_) present(screen, aids);
    if (!SDL_WaitEventTimeout(&event, heldWakeMs)) continue;
    handle(event, screen, keys, gotKey);
    while (SDL_PollEvent(&event)) handle(event, screen, keys, gotKey);
  }
  heldMs_ = heldMs_.load() + (uptimeMs() - heldSinceMs_.load());
  heldSinceMs_ = -1;
  if (audio_) audio_->hold(false);
}

void SdlFrontend::present(const Screen& screen, const AidsView& aids) {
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
  if (aids_) aids_->paintOver(aids, ArgbCanvas{frame_, screen.width()});
  SDL_UpdateTexture(texture_, nullptr, frame_.data(), screen.width() * 4);
  // Around the picture the monitor shows the border colour, as the adapter's overscan did.
  Rgb border = rgbiColour(screen.border());
  SDL_SetRenderDrawColor(renderer_, border.r, border.g, border.b, 255);
  SDL_RenderClear(renderer_);
  int outWidth = 0, outHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outWidth, &outHeight);
  const int stripRows = aids_ ? BridgeStrip::pixelRows : 0;
  PictureRect r = pictureRect(outWidth, outHeight, screen.width(), screen.height(),
                              options_.integerScaling, stripRows);
  SDL_Rect target{r.x, r.y, r.width, r.height};
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  if (aids_) presentStrip(aids, stripRect(r, screen.height(), stripRows));
  SDL_RenderPresent(renderer_);
  shown_.take(screen);
  shownAids_ = aids;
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

// The strip's texture is drawn afresh only when its lines change.
void SdlFrontend::presentStrip(const AidsView& aids, const PictureRect& where) {
  if (stripTexture_ == nullptr) {
    stripTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                      BridgeStrip::pixelColumns, BridgeStrip::pixelRows);
    if (stripTexture_ == nullptr) sdlFailure("bridge strip");
  }
  if (stripStale_ || aids.strip != shownAids_.strip || aids.tone != shownAids_.tone) {
    drawStrip(aids.strip, aids.tone, stripPixels_);
    SDL_UpdateTexture(stripTexture_, nullptr, stripPixels_.data(), BridgeStrip::pixelColumns * 4);
    stripStale_ = false;
  }
  SDL_Rect target{where.x, where.y, where.width, where.height};
  SDL_RenderCopy(renderer_, stripTexture_, nullptr, &target);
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
