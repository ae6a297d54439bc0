// A headless run shown in the page: the headless front end's virtual clock, scripted keys
// and sound log, with the picture drawn into the canvas as the run goes, so that a script
// gives in the page the very pictures it gives on the desktop.
#pragma once

#include <string>

#include "console/headless.h"
#include "console/web/canvas.h"
#include "console/web/kept_file.h"

namespace vurn {

class ShownHeadlessFrontend : public HeadlessFrontend {
 public:
  // `keptFile`: the captain's log the run writes, kept in the browser's storage when the
  // run plays on the player's log (empty: a scratch log, not kept).
  explicit ShownHeadlessFrontend(const std::string& keptFile = {});

  // As the headless front end's; about once a display frame of real time it also draws the
  // screen and lets the page breathe (the virtual clock runs far faster than the real one).
  void waitUntil(double untilMs, const Screen& screen, KeySink& keys, bool returnOnKey) override;
  // Draws `screen` as a screenshot shows it (the text cursor steady on), at the end of a run.
  void showNow(const Screen& screen);

 private:
  Canvas canvas_;
  KeptFile kept_;
  double nextShowMs_ = 0;  // real time
};

}  // namespace vurn
