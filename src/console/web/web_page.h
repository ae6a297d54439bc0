// What the C++ side of the browser build calls in the page (web_page.js): the clock, the
// canvas, the keys, the speaker, the browser's storage, the hand-over and the page's report.
#pragma once

#include <string>

extern "C" {

// Sets up the keys, the speaker (volume 0..100, muted) and the page's report, once.
void vurn_web_start(int volume, int muted);
// performance.now(): milliseconds of the page's real clock.
double vurn_web_now();
// Sleeps `ms` without blocking the page (an Asyncify sleep); a key pressed ends it early.
void vurn_web_sleep(double ms);
// Draws width x height RGBA pixels into the canvas; `border` (0xRRGGBB) fills round it.
void vurn_web_present(const unsigned char* rgba, int width, int height, int border);
// The next key pressed, oldest first, as the DOM names it: its `code` and `key` and whether
// Shift was held. 0 when none waits.
int vurn_web_next_key(char* code, int codeSize, char* key, int keySize, int* shift);
// A square wave of `hz` from `startMs` (on the page's real clock) for `durationMs`.
void vurn_web_tone(double startMs, double hz, double durationMs);
// Stops the speaker at `atMs` (real clock) and drops every tone not yet started.
void vurn_web_silence(double atMs);
// Mounts the browser's storage at `folder` and reads back what it kept there; sleeps until
// it has (an Asyncify sleep). Also writes it once more when the page goes away.
void vurn_web_open_kept_folder(const char* folder);
// Writes the kept folder (the captain's log) to the browser's storage.
void vurn_web_keep_files();
// Leaves this page for `page` (beside it), as a program hand-over.
void vurn_web_open_page(const char* page);
// window.vurn[name] = value, for the page's tests; `number` for counts and statuses.
void vurn_web_report(const char* name, const char* value);
void vurn_web_report_number(const char* name, double value);
}

namespace vurn {

// window.vurn[name] = value.
inline void reportToPage(const char* name, const std::string& value) { vurn_web_report(name, value.c_str()); }

}  // namespace vurn
