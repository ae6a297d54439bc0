// Reading the game program's command line.
#include "launch/options.h"

#include <filesystem>

#include "console/console.h"
#include "launch/option_args.h"

namespace vurn {

// Each option overwrites its setting in a copy of the base, in the order given. What the command
// line leaves out keeps the base's value, and a repeated option takes its last value.
VurnOptions parseVurnOptions(const std::vector<std::string>& list, VurnOptions base) {
  VurnOptions o = std::move(base);
  Args args(list);
  while (args.more()) {
    // The option is copied before its value is read. Each args.value() or args.number() call takes
    // one more argument, so the next turn of the loop starts at the following option.
    const std::string option = args.next();
    if (option == "--help" || option == "-h") o.help = true;
    else if (option == "--version") o.version = true;
    else if (option == "--pace") o.passMs = args.number(option, minPaceMs, maxPaceMs);
    else if (option == "--record") o.record = args.value(option);
    else if (option == "--replay") o.replay = args.value(option);
    else if (option == "--headless") o.headless = true;
    else if (option == "--seed") o.seed = args.number(option, -2147483647, 2147483647);
    else if (option == "--data") o.dataFolder = args.value(option);
    else if (option == "--log") o.logFile = args.value(option);
    else if (readSharedOption(args, option, o)) continue;
    else if (option == "--clock") o.clock = args.value(option);
    else if (option == "--out") o.outFolder = args.value(option);
    else if (option == "--events") o.eventsFile = args.value(option);
    else if (option == "--classic") o.aids = false;
    else throw ConsoleError("unknown option \"" + option + "\" (try --help)");
  }
  // These checks wait until the whole list is read, so the order of the options does not matter.
  // The clock's shape is tested on every run, its default included: 19 characters with the
  // separators at 2, 5, 10, 13 and 16.
  checkClock(o.clock);
  // Asking for help or the version lifts the need for a script or recording, so "--headless
  // --help" is accepted.
  if (o.headless && o.script.empty() && o.replay.empty() && !o.help && !o.version) {
    throw ConsoleError("--headless needs --script FILE or --replay FILE");
  }
  if (!o.record.empty() && !o.replay.empty()) throw ConsoleError("--record and --replay cannot go together");
  return o;
}

// The answer is needed before parseVurnOptions runs, because that function takes the configuration
// file's settings as its base and a headless run must not load them.
bool asksHeadless(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "--headless") return true;
  }
  return false;
}

std::string defaultDataFolder(const char* argv0) {
  namespace fs = std::filesystem;
  // Every file system call here that touches the disk is given this error code, so a missing or
  // unreadable path gives a false or empty result instead of an exception.
  std::error_code error;
  // On Linux this link leads to the running executable itself, so a program started through a
  // symbolic link elsewhere still looks beside its real location.
  fs::path program = fs::read_symlink("/proc/self/exe", error);
  // Without that link the name the program was started by has to do. A relative name is completed
  // from the current folder, with no search of PATH.
  if (error) program = fs::absolute(argv0 ? argv0 : "vurn", error);
  const fs::path beside = program.parent_path() / "data";
  // An installed program finds its data in share/vurn beside its bin folder.
  const fs::path installed = (program.parent_path() / VURN_DATA_FROM_BIN).lexically_normal();
  // The folder beside the program wins when both exist, and it is also the answer when neither
  // does. A program at /opt/bin/vurn with no data anywhere therefore gets /opt/bin/data, so the
  // result is not proof that the folder exists.
  if (!fs::is_directory(beside, error) && fs::is_directory(installed, error)) return installed.string();
  return beside.string();
}

std::string vurnVersion() { return VURN_VERSION; }

// The adjacent literals join into one string, so each line must bring its own \n. The limits and
// defaults are typed out by hand: the pace of 20..1000 with default 100, the volume of 60 and the
// starting clock repeat values in options.h, and the configuration keys repeat those in apply(). A
// change there has to be made here as well.
std::string vurnUsage() {
  return "Usage: vurn [--seed N] [--data DIR] [--log FILE] [--pace MS] [--scale N] [--integer-scale]\n"
         "            [--fullscreen] [--volume 0-100] [--mute] [--classic]\n"
         "            [--record FILE | --replay FILE]\n"
         "       vurn --headless (--script FILE | --replay FILE) [--seed N]\n"
         "            [--clock \"MM-DD-YYYY HH:MM:SS\"] [--data DIR] [--log FILE] [--pace MS]\n"
         "            [--out DIR] [--sound-log FILE] [--events FILE] [--record FILE]\n"
         "       vurn --help | --version\n"
         "\n"
         "Options:\n"
         "  --seed N          random numbers from N instead of the clock's seconds\n"
         "  --data DIR        the folder of the game's data files (default: data beside vurn,\n"
         "                    or share/vurn when installed)\n"
         "  --log FILE        the captain's log (default: $XDG_DATA_HOME/vurn/LOG1, else\n"
         "                    ~/.local/share/vurn/LOG1; headless: LOG1 in the --out folder)\n"
         "  --pace MS         milliseconds a control-room pass takes, 20..1000 (default 100)\n"
         "  --scale N         the window starts at N times 320 x 240\n"
         "  --integer-scale   every screen pixel the same whole number of window pixels\n"
         "  --fullscreen      start full screen\n"
         "  --volume N        speaker volume 0..100 (default 60)\n"
         "  --mute            no sound\n"
         "  --classic         the window without the aids: no bridge strip, key card or ring\n"
         "  --record FILE     write the game's start and every key to FILE, to send with a bug\n"
         "  --replay FILE     play a recorded game back exactly (the window's keys are ignored)\n"
         "  --headless        no window and no sound: a virtual clock driven by --script\n"
         "  --script FILE     the keys and checks of a headless run\n"
         "  --clock TEXT      where the virtual clock starts (default 01-01-1943 12:00:00)\n"
         "  --out DIR         where the script's shots and state dumps go\n"
         "  --sound-log FILE  one line per tone: TIME FREQUENCY DURATION\n"
         "  --events FILE     one line per game event: STEP CLOCK KIND DETAILS\n"
         "  --help            this text;  --version  the program's version\n"
         "\n"
         "Settings are read first from $XDG_CONFIG_HOME/vurn/vurn.conf (else\n"
         "~/.config/vurn/vurn.conf), \"key = value\" a line: pace, scale, integer-scale,\n"
         "fullscreen, volume, mute, aids, data, log, chart-password. The command line overrides\n"
         "them; headless runs read no file.\n"
         "\n"
         "Keys of the control room:\n"
         "  D / E             diesel engines / electric motors\n"
         "  F1 F3 F5 F7       ahead 10, 8, 6, 3 knots on electric (twice that on diesel)\n"
         "  F9 / F10          stop / astern\n"
         "  Left / Right      turn to port / starboard\n"
         "  Up / Down         rise / dive\n"
         "  5 (keypad centre) rudder amidships, hold depth\n"
         "  F2 / F4           raise / lower the periscope\n"
         "  F P A S           train the periscope forward, to port, aft, to starboard\n"
         "  T / F8            open or close the torpedo doors / fire\n"
         "  F6                radar\n"
         "  R C Q L M         damage report, chart, quadrant map, captain's log, radio room\n"
         "  Tab               game-control menu\n"
         "  Escape            leave the game\n"
         "Window keys: Alt+Enter full screen, F12 a screenshot (PNG); without --classic, F11\n"
         "shows the keys of the screen and Pause pauses (any key goes on).\n";
}

}  // namespace vurn
