// The console services both programs call for every pixel, character, tone, key and file:
// one object that a program creates at start-up on a front end (SDL or headless).
// Every service first runs any key trap that is due, so trap handlers fire between any
// two console operations; a handler may throw to leave for another screen.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/files.h"
#include "console/frontend.h"
#include "console/numbers.h"
#include "console/screen.h"
#include "console/sprite.h"

namespace vurn {

// A stop on an error the program cannot go on from (a bad data file, a malformed macro
// string). main() prints what() and exits non-zero.
class ConsoleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How long the counted pauses of the programs last. The programs count empty loop turns
// and key polls; these lengths give each count a steady wall-clock length.
struct Timing {
  double passMs = 100.0;      // one control-room pass at run speed 0
  double loopTurnMs = 0.1;    // one empty loop turn (run speed 1 adds ~0.1 s a step)
  double waitPollMs = 1.0;    // one key poll inside a waiting loop
  double frameMs = 1000.0 / 60.0;  // one frame of an animation
};

// Named references a graphics macro string may use: "X name;" runs strings[name],
// "S=name;" and "C=name;" take numbers[name] rounded to an integer.
struct MacroRefs {
  std::map<std::string, std::string, std::less<>> strings;
  std::map<std::string, float, std::less<>> numbers;
};

// The type of one field of a line input.
enum class InputKind { Number, String };
using InputValue = std::variant<float, std::string>;
// Where the cursor goes once Return ends a line input: to the next row, or it stays on the
// line just after the typed text (as a question whose answer the screen goes on from).
enum class InputEnd { nextLine, sameLine };

enum class TrapState { Off, On, Held };

class Keyboard;
class Speaker;
class TextCursor;
class Graphics;

class Console : private KeySink {
 public:
  Console(Frontend& frontend, Timing timing = {});
  ~Console() override;
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // ---- screen modes and colours ----
  void screenMode(ScreenMode mode);                   // clears the screen
  void colorGraphics(int background, int palette);    // graphics mode: background value, palette 0/1
  void colorText(int foreground, int background, int border);  // text modes
  void cls();                                         // clears; cursor 1,1; graphics cursor centre

  // ---- text ----
  void locate(int row, int column);
  void cursorVisible(bool visible);                   // shown in the text modes only, blinking
  void cursorScanLines(int start, int stop);          // of the cell, 0 the top; 6 to 7 at first
  void print(std::string_view item);        // one string item, wrapped to the next row if it does not fit
  void printNumber(float value);            // " 5 ", "-5 ": sign place, digits, trailing space
  void printComma();                        // to the next 14-column zone
  void printSpc(int n);
  void printTab(int column);
  void printUsing(std::string_view format, float value);        // "##", "###.##", ...
  void printUsing(std::string_view format, std::string_view s);  // "\             \" string field
  // Several values through one format, e.g. a name and a tonnage through "\   \######";
  // the format starts again while values remain. The cursor stays after the output.
  void printUsingAll(std::string_view format, const std::vector<UsingValue>& values);
  void endLine();
  void printLine(int row, int column, std::string_view text);  // locate, print, endLine
  int row() const;
  int column() const;

  // ---- graphics (coordinates outside the screen are clipped, never an error) ----
  void pset(int x, int y, int colour = 3);
  void preset(int x, int y, int colour = 0);
  void line(int x1, int y1, int x2, int y2, int colour = -1);       // -1: foreground
  void box(int x1, int y1, int x2, int y2, int colour = -1);
  void boxFill(int x1, int y1, int x2, int y2, int colour = -1);
  void circle(int x, int y, int radius, int colour, float aspect);
  void paint(int x, int y, int colour, int border);
  int point(int x, int y) const;                                    // -1 off screen
  // Runs a graphics macro string from the last point referenced. `name` identifies the
  // string in the message of a malformed one (e.g. "OB 4, aspect 3").
  void draw(std::string_view macro, const MacroRefs& refs = {}, std::string_view name = "");

  // ---- sprites ----
  Sprite get(int x1, int y1, int x2, int y2);
  void put(int x, int y, const Sprite& sprite, PutAction action = PutAction::Xor);

  // ---- sound ----
  void sound(float hz, float ticks);   // ticks of 1/18.2 s; 0 silences and empties the queue
  void play(std::string_view music);   // returns when the string has sounded
  // Tempo, octave, length, articulation and foreground back to a fresh console's, as a new
  // game begins with them.
  void resetMusic();

  // ---- keys ----
  std::string inkey();          // "" , one character, or "\0" + scan code
  std::string inkeyWaiting();   // a poll inside a loop that waits for a key (~1 ms)
  std::string waitKey();        // polls inkeyWaiting() until a key comes: that key
  void onKey(int trap, std::function<void()> handler);   // trap 1..14
  void keyTrap(int trap, TrapState state);               // trap 0: all 14, one by one
  TrapState trapState(int trap) const;
  // Work that a trap must not leave half done: presses of the traps in `mask` (bit n - 1
  // for trap n) are remembered but not handled until the mask is put back, when the first
  // console statement handles them. Returns the mask it replaces, to be put back.
  std::uint16_t deferTraps(std::uint16_t mask);
  void restoreDeferredTraps(std::uint16_t mask);

  // ---- line input ----
  // Prints the prompt (and "? " when questionMark), reads a line, assigns the fields;
  // "?Redo from start" on a bad number or a wrong count. Return alone gives 0 / "".
  std::vector<InputValue> input(std::string_view prompt, bool questionMark,
                                const std::vector<InputKind>& kinds,
                                InputEnd end = InputEnd::nextLine);
  float inputNumber(std::string_view prompt, bool questionMark = true);
  std::string inputString(std::string_view prompt, bool questionMark = true,
                          InputEnd end = InputEnd::nextLine);
  // One string field typed unseen: each character echoes as "*" (a password).
  std::string inputHidden(std::string_view prompt, bool questionMark = true);

  // ---- clock and random numbers ----
  std::string timeString();   // "HH:MM:SS"
  // The same time without a key-trap point, for those who only watch the game (an events
  // file, the window's bridge strip) and must change nothing in it; it may be read from
  // inside a wait.
  std::string peekTimeString();
  int clockSecond();          // the seconds of timeString(), 0..59
  std::string dateString();   // "MM-DD-YYYY"
  void setClock(std::string_view date, std::string_view time);  // start of the clock
  void randomize(int seed);
  float rnd();                // uniform in [0, 1)

  // ---- pauses (timed waits that keep the window alive and fire traps) ----
  void pauseTurns(double turns);   // empty loop turns
  void waitMs(double ms);
  void frame();                    // show this frame of an animation
  double nowMs();
  const Timing& timing() const;

  // ---- files, in the data folder ----
  void setDataFolder(std::string folder);
  void setFilePath(std::string name, std::string path);   // overrides where one file lives
  std::string filePath(std::string_view name) const;
  SequentialFile openInput(std::string_view name);
  RandomFile openRandom(std::string_view name, int recordLength,
                        RandomAccess access = RandomAccess::readWrite);

  // ---- program hand-over: ends this program for another of ours, found beside this one ----
  // The name is taken in lower case ("VURN" starts vurn); `args` are its options. With the
  // window's front end it throws HandOver, which the program's main starts once the console
  // and the window are gone.
  [[noreturn]] void runProgram(std::string_view name, const std::vector<std::string>& args = {});

  const Screen& screen() const;
  Screen& screen();

  // Runs any key trap that is due. Every service calls it first.
  void serviceTraps();

 private:
  void keyPressed(const KeyEvent& key) override;
  // A pause: traps fire between its slices; returnOnKey also ends it once a key is queued.
  void waitUntil(double untilMs, bool returnOnKey);
  // A wait inside one statement (music, line input): keys are gathered, but their traps
  // fire only after the statement, as between any two statements.
  void waitInStatement(double untilMs, bool returnOnKey);
  void waitSlices(double untilMs, bool returnOnKey, bool fireTraps);
  void setWaiting(bool waiting);   // tells the front end, on a change only
  void waitForSpeakerRoom();
  std::vector<InputValue> inputFields(std::string_view prompt, bool questionMark,
                                      const std::vector<InputKind>& kinds, InputEnd end, bool hidden);
  std::string readLine(bool hidden);
  bool waitingForKey_ = false;

  Frontend& frontend_;
  Timing timing_;
  std::unique_ptr<Screen> screen_;
  std::unique_ptr<TextCursor> text_;
  std::unique_ptr<Graphics> graphics_;
  std::unique_ptr<Speaker> speaker_;
  std::unique_ptr<Keyboard> keyboard_;
  struct ClockState;
  std::unique_ptr<ClockState> clock_;
  std::string dataFolder_ = "data";
  std::map<std::string, std::string, std::less<>> filePaths_;
};

}  // namespace vurn
