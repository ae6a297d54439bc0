// The two front ends (SDL window and headless) behind one interface: the console's clock,
// its waits, presenting the picture, key input and the speaker.
#pragma once

#include <string>
#include <vector>

namespace vurn {

class Screen;

// One key as the keyboard delivers it: an ordinary character (ch != 0) or an extended key,
// ch == 0 with its scan code (F1 = 59 ... F10 = 68, up 72, left 75, right 77, down 80).
struct KeyEvent {
  char ch = 0;
  int scan = 0;
};

// Where a front end delivers the keys pressed while it waits.
class KeySink {
 public:
  virtual ~KeySink() = default;
  virtual void keyPressed(const KeyEvent& key) = 0;
};

// Thrown to end the program cleanly from anywhere (window closed, end of a script);
// caught by the program's main, which exits with `status`.
struct ProgramEnd {
  int status = 0;
};

// Thrown by a program hand-over to end this program and start the one at `path` with
// `args` in its place. The program's main catches it once the console and its front end
// are gone (the window closed, the sound device let go) and calls startProgram.
struct HandOver {
  std::string path;
  std::vector<std::string> args;
};

// Replaces this program by the one of `next`. Returns only by a ConsoleError when it
// cannot be started.
[[noreturn]] void startProgram(const HandOver& next);

class Frontend {
 public:
  virtual ~Frontend() = default;

  // The console clock, milliseconds since the program started (virtual when headless).
  virtual double nowMs() = 0;

  // Waits until nowMs() >= untilMs. Meanwhile presents `screen` when it changed (at most
  // once per display frame) and hands every key pressed to `keys`. Never a busy loop.
  // Returns early once a key has arrived when `returnOnKey` is set.
  virtual void waitUntil(double untilMs, const Screen& screen, KeySink& keys, bool returnOnKey) = 0;

  // The speaker: a square wave of `hz` from startMs for durationMs (on the console clock);
  // tones arrive in time order and never overlap. silence() stops the speaker at atMs and
  // drops every tone not yet started.
  virtual void tone(double startMs, double hz, double durationMs) = 0;
  virtual void silence(double atMs) = 0;

  // Tells the front end that the program is now waiting for a key (a prompt, a question,
  // "press any key"); the headless script's `idle` stands on it.
  virtual void waitingForKey(bool /*waiting*/) {}

  // Something has just happened in the game, told in at most two lines: the window's bridge
  // strip shows them for a few seconds; other front ends have nowhere to show them.
  virtual void bridgeEvent(const std::vector<std::string>& /*lines*/) {}

  // Program hand-over: ends this program for the one at `path`, started with `args`.
  // The default throws HandOver, or ConsoleError when there is no such program.
  virtual void handOver(const std::string& path, const std::vector<std::string>& args);
};

// The command line of a hand-over as a shell would take it: the path and each argument,
// quoted when it holds anything but letters, digits and "/._-+=:,".
std::string commandLine(const std::string& path, const std::vector<std::string>& args);

}  // namespace vurn
