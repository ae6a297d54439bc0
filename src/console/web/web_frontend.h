// The browser front end: the picture in the page's canvas, the keyboard's keydown events, the
// speaker through Web Audio, and the captain's log kept in the browser's storage.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "console/frontend.h"
#include "console/web/canvas.h"
#include "console/web/kept_file.h"

namespace vurn {

struct WebOptions {
  int volume = 60;       // 0..100
  bool mute = false;     // the page's mute switch starts on
  // A file the program writes that must outlive the page (the captain's log): written to
  // the browser's storage whenever it changes. Empty: nothing is kept.
  std::string keptFile;
};

class WebFrontend : public Frontend {
 public:
  // Sets the page up: keys, speaker, window.vurn.
  explicit WebFrontend(const WebOptions& options);

  // Called at every wait, for the program to tell the page where it is (window.vurn).
  std::function<void()> onWait;

  double nowMs() override { return now_; }
  void waitUntil(double untilMs, const Screen& screen, KeySink& keys, bool returnOnKey) override;
  void tone(double startMs, double hz, double durationMs) override;
  void silence(double atMs) override;
  // Program hand-over: the page of the program named by `path` ("…/vurn" opens vurn.html)
  // takes this one's place; this program ends with ProgramEnd{0}.
  void handOver(const std::string& path, const std::vector<std::string>& args) override;

 private:
  double realMs() const;
  bool deliverKeys(KeySink& keys);

  double startMs_ = 0;  // the page's clock when the program started
  // The console clock runs as the window's does, moved only by waits: a wait ends at the
  // moment it was asked for, or where it began when a key ends it. The real clock runs ahead
  // of it by the time the program spends between waits and by sleeps longer than asked,
  // which the next waits take back (a caption's 10,000 polls of a millisecond still last
  // ten seconds).
  double now_ = 0;
  double lagMs_ = 0;  // real minus console clock, for the speaker
  Canvas canvas_;
  double nextShowMs_ = 0;      // real time of the next frame the canvas may show
  double lastShowMs_ = -1e9;   // real time of the last picture shown
  KeptFile kept_;
};

}  // namespace vurn
