// The console's keys, traps, sound, clock, random numbers, pauses, files and program hand-over.
#include "console/console.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "console/clock.h"
#include "console/graphics.h"
#include "console/keyboard.h"
#include "console/music.h"
#include "console/numbers.h"
#include "console/speaker.h"
#include "console/text.h"

namespace vurn {

// The time of day and the random-number generator's seed.
struct Console::ClockState {
  Clock clock;
  double setAtMs = 0;             // console time at which the clock showed its start
  std::uint32_t seed = 5228370;  // the generator's seed before any reseeding
};

namespace {

// The longest a pause holds the front end, so a trap fires within this much console time.
constexpr double sliceMs = 10.0;

}  // namespace

Console::Console(Frontend& frontend, Timing timing)
    : frontend_(frontend),
      timing_(timing),
      screen_(std::make_unique<Screen>()),
      text_(std::make_unique<TextCursor>(*screen_)),
      graphics_(std::make_unique<Graphics>(*screen_)),
      speaker_(std::make_unique<Speaker>(frontend)),
      keyboard_(std::make_unique<Keyboard>()),
      clock_(std::make_unique<ClockState>()) {}

Console::~Console() = default;

const Screen& Console::screen() const { return *screen_; }
Screen& Console::screen() { return *screen_; }
const Timing& Console::timing() const { return timing_; }

// ---- key traps and keys ----

void Console::serviceTraps() { keyboard_->service(); }

void Console::keyPressed(const KeyEvent& key) { keyboard_->press(key); }

std::string Console::inkey() {
  serviceTraps();
  return keyboard_->poll();
}

std::string Console::inkeyWaiting() {
  serviceTraps();
  if (!keyboard_->hasKey()) waitUntil(nowMs() + timing_.waitPollMs, true);
  std::string key = keyboard_->poll();
  if (!key.empty()) setWaiting(false);
  return key;
}

std::string Console::waitKey() {
  std::string key;
  while (key.empty()) key = inkeyWaiting();
  return key;
}

void Console::onKey(int trap, std::function<void()> handler) {
  serviceTraps();
  keyboard_->setHandler(trap, std::move(handler));
}

void Console::keyTrap(int trap, TrapState state) {
  serviceTraps();
  if (trap == 0) {
    for (int n = 1; n <= Keyboard::trapCount; ++n) keyboard_->setState(n, state);
  } else {
    keyboard_->setState(trap, state);
  }
  // A press remembered while held fires right after the trap is turned on.
  serviceTraps();
}

TrapState Console::trapState(int trap) const { return keyboard_->state(trap); }

std::uint16_t Console::deferTraps(std::uint16_t mask) {
  const std::uint16_t before = keyboard_->deferred();
  keyboard_->setDeferred(before | mask);
  return before;
}

// No trap is handled here: this runs as a span of work ends, perhaps while it unwinds.
void Console::restoreDeferredTraps(std::uint16_t mask) { keyboard_->setDeferred(mask); }

// ---- sound ----

void Console::sound(float hz, float ticks) {
  serviceTraps();
  int frequency = cint(hz);
  if ((frequency != 0 && frequency < 37) || frequency > 32767) {
    throw ConsoleError("tone of " + std::to_string(frequency) + " Hz is out of range 37 to 32767");
  }
  if (!(ticks >= 0.0f && ticks <= 65535.0f)) {
    throw ConsoleError("tone length of " + std::to_string(ticks) + " ticks is out of range 0 to 65535");
  }
  if (ticks == 0.0f) {
    speaker_->silence(nowMs());
    return;
  }
  waitForSpeakerRoom();
  speaker_->queue(nowMs(), frequency, ticks * tickMs);
}

void Console::play(std::string_view music) {
  serviceTraps();
  std::vector<MusicEntry> entries = parseMusic(music, speaker_->music);
  for (const MusicEntry& entry : entries) {
    waitForSpeakerRoom();
    speaker_->queue(nowMs(), entry.hz, entry.ms);
  }
  if (!speaker_->music.background) waitInStatement(speaker_->endMs(), false);
}

void Console::resetMusic() { speaker_->music = MusicState{}; }

void Console::waitForSpeakerRoom() {
  double room = speaker_->roomAt(nowMs());
  while (room > nowMs()) {
    waitInStatement(room, false);
    room = speaker_->roomAt(nowMs());
  }
}

// ---- clock and random numbers ----

std::string Console::timeString() {
  serviceTraps();
  return timeSeen();
}

std::string Console::timeSeen() { return clock_->clock.timeString(nowMs() - clock_->setAtMs); }

int Console::clockSecond() {
  serviceTraps();
  return clock_->clock.second(nowMs() - clock_->setAtMs);
}

std::string Console::dateString() {
  serviceTraps();
  return clock_->clock.dateString(nowMs() - clock_->setAtMs);
}

void Console::setClock(std::string_view date, std::string_view time) {
  serviceTraps();
  clock_->clock.setStart(date, time);
  clock_->setAtMs = nowMs();
}

void Console::randomize(int seed) {
  serviceTraps();
  // An odd multiplier makes every seed (modulo 2^24) a different start.
  clock_->seed = (static_cast<std::uint32_t>(seed) * 65537u + 5228370u) & 0xFFFFFFu;
}

float Console::rnd() {
  serviceTraps();
  std::uint64_t next = (std::uint64_t{clock_->seed} * 214013u + 2531011u) & 0xFFFFFFu;
  clock_->seed = static_cast<std::uint32_t>(next);
  return static_cast<float>(next) / 16777216.0f;
}

// ---- pauses ----

double Console::nowMs() { return frontend_.nowMs(); }

void Console::pauseTurns(double turns) { waitMs(turns * timing_.loopTurnMs); }

void Console::waitMs(double ms) {
  serviceTraps();
  if (ms > 0) waitUntil(nowMs() + ms, false);
}

void Console::frame() { waitMs(timing_.frameMs); }

void Console::waitUntil(double untilMs, bool returnOnKey) { waitSlices(untilMs, returnOnKey, true); }

void Console::waitInStatement(double untilMs, bool returnOnKey) {
  waitSlices(untilMs, returnOnKey, false);
}

void Console::waitSlices(double untilMs, bool returnOnKey, bool fireTraps) {
  while (true) {
    if (fireTraps) serviceTraps();
    double now = nowMs();
    if (now >= untilMs || (returnOnKey && keyboard_->hasKey())) return;
    // A nested wait (a handler's pause) may have changed it, so it is said every slice.
    setWaiting(returnOnKey);
    // Slices bound how late a trap fires; only a key wait ends early on a key, so that keys
    // pressed without end cannot hold the clock still.
    frontend_.waitUntil(std::min(untilMs, now + sliceMs), *screen_, *this, returnOnKey);
  }
}

void Console::setWaiting(bool waiting) {
  if (waiting == waitingForKey_) return;
  waitingForKey_ = waiting;
  frontend_.waitingForKey(waiting);
}

// ---- files ----

void Console::setDataFolder(std::string folder) { dataFolder_ = std::move(folder); }

void Console::setFilePath(std::string name, std::string path) {
  filePaths_[std::move(name)] = std::move(path);
}

std::string Console::filePath(std::string_view name) const {
  if (auto it = filePaths_.find(name); it != filePaths_.end()) return it->second;
  return (std::filesystem::path(dataFolder_) / std::string(name)).string();
}

SequentialFile Console::openInput(std::string_view name) {
  serviceTraps();
  return SequentialFile(std::string(name), filePath(name));
}

RandomFile Console::openRandom(std::string_view name, int recordLength, RandomAccess access) {
  serviceTraps();
  return RandomFile(std::string(name), filePath(name), recordLength, access);
}

// ---- program hand-over ----

void Console::runProgram(std::string_view name, const std::vector<std::string>& args) {
  serviceTraps();
  std::string file(name);
  std::transform(file.begin(), file.end(), file.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) throw ConsoleError("cannot find the running program to start " + std::string(name));
  frontend_.handOver((self.parent_path() / file).string(), args);
  throw ConsoleError("program " + std::string(name) + " was not started");
}

// The program is not started here: the window and the sound device are still open, and a
// program started in this one's place would inherit them unclosed.
void Frontend::handOver(const std::string& path, const std::vector<std::string>& args) {
  if (access(path.c_str(), X_OK) != 0) throw ConsoleError("program not found: " + path);
  throw HandOver{path, args};
}

void startProgram(const HandOver& next) {
  std::vector<std::string> words{next.path};
  words.insert(words.end(), next.args.begin(), next.args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::fflush(nullptr);  // the new program replaces this one: nothing printed may be lost
  execv(next.path.c_str(), argv.data());
  throw ConsoleError("cannot start " + next.path + ": " + std::strerror(errno));
}

std::string commandLine(const std::string& path, const std::vector<std::string>& args) {
  auto quoted = [](const std::string& word) {
    const bool plain = !word.empty() && word.find_first_not_of(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._-+=:,") == std::string::npos;
    if (plain) return word;
    std::string out = "'";
    for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
  };
  std::string line = quoted(path);
  for (const std::string& arg : args) line += ' ' + quoted(arg);
  return line;
}

}  // namespace vurn
