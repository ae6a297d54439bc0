// The headless run drawn into the page's canvas.
#include "console/web/shown_headless.h"

#include "console/web/web_page.h"

namespace vurn {

namespace {

constexpr double framePeriodMs = 1000.0 / 60.0;

}  // namespace

ShownHeadlessFrontend::ShownHeadlessFrontend(const std::string& keptFile) : kept_(keptFile) {
  // No keys reach a scripted run and it makes no sound: the page shows its pictures only.
  vurn_web_start(0, 1);
}

void ShownHeadlessFrontend::waitUntil(double untilMs, const Screen& screen, KeySink& keys, bool returnOnKey) {
  const double real = vurn_web_now();
  if (real >= nextShowMs_) {
    nextShowMs_ = real + framePeriodMs;
    showNow(screen);
    kept_.check(real);
    vurn_web_sleep(0);
  }
  HeadlessFrontend::waitUntil(untilMs, screen, keys, returnOnKey);
}

void ShownHeadlessFrontend::showNow(const Screen& screen) {
  if (canvas_.differs(screen, true)) canvas_.show(screen, true);
}

}  // namespace vurn
