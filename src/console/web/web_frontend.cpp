// The browser front end: the console clock, waits that sleep without blocking the page,
// the canvas, keys, the speaker and the kept captain's log.
#include "console/web/web_frontend.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "console/cursor_overlay.h"
#include "console/dom_keys.h"
#include "console/web/web_page.h"

namespace vurn {

namespace {

// As in the window: while the picture stands still, or the program waits for a key, a wait
// sleeps at least this long (a key ends the sleep at once); the console clock stays behind
// the real one meanwhile and the waits that follow return at once until it has caught up.
// Under the speaker's 40 ms of latency, so no tone is late for its moment.
constexpr double minSleepMs = 30;
// The picture stands still when nothing new has been shown for this long.
constexpr double stillAfterMs = 100;
// A display frame: the canvas shows at most one picture in each.
constexpr double framePeriodMs = 1000.0 / 60.0;

}  // namespace

WebFrontend::WebFrontend(const WebOptions& options) : kept_(options.keptFile) {
  vurn_web_start(options.volume, options.mute ? 1 : 0);
  startMs_ = vurn_web_now();
}

double WebFrontend::realMs() const { return vurn_web_now() - startMs_; }

void WebFrontend::waitUntil(double untilMs, const Screen& screen, KeySink& keys, bool returnOnKey) {
  bool gotKey = false;
  if (onWait) onWait();
  while (true) {
    gotKey = deliverKeys(keys) || gotKey;
    const double now = realMs();
    const bool cursorBlinks = cursorBar(screen).has_value();
    const bool changed = canvas_.differs(screen, cursorBlinks && cursorBlinkOn(now));
    if (changed && now >= nextShowMs_) {
      canvas_.show(screen, cursorBlinkOn(now));
      nextShowMs_ = now + framePeriodMs;
      lastShowMs_ = now;
    }
    kept_.check(now);
    if (returnOnKey && gotKey) return;
    if (now >= untilMs) {
      now_ = std::max(now_, untilMs);
      lagMs_ = now - now_;
      return;
    }
    const bool still = now - lastShowMs_ >= stillAfterMs;
    double wake = still || returnOnKey ? std::max(untilMs, now + minSleepMs) : untilMs;
    if (changed && nextShowMs_ > now) wake = std::min(wake, nextShowMs_);
    if (cursorBlinks) wake = std::min(wake, nextCursorBlinkMs(now));
    vurn_web_sleep(std::max(0.0, wake - now));
  }
}

bool WebFrontend::deliverKeys(KeySink& keys) {
  bool delivered = false;
  char code[32], key[32];
  int shift = 0;
  while (vurn_web_next_key(code, sizeof code, key, sizeof key, &shift) != 0) {
    if (std::optional<KeyEvent> k = domKey(code, key, shift != 0)) {
      keys.keyPressed(*k);
      delivered = true;
    }
  }
  return delivered;
}

// The speaker's tones are stamped on the console clock; the page's speaker runs on the real
// one, which is ahead by the lag of the last wait.
void WebFrontend::tone(double startMs, double hz, double durationMs) {
  vurn_web_tone(startMs + lagMs_ + startMs_, hz, durationMs);
}

void WebFrontend::silence(double atMs) { vurn_web_silence(atMs + lagMs_ + startMs_); }

void WebFrontend::handOver(const std::string& path, const std::vector<std::string>& /*args*/) {
  // The page carries its own files and options; only the program's name says which page.
  const std::string page = std::filesystem::path(path).filename().string() + ".html";
  vurn_web_open_page(page.c_str());
  throw ProgramEnd{0};
}

}  // namespace vurn
