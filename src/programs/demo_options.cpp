// Reading the demonstration program's command line.
#include "programs/demo_options.h"

#include "launch/option_args.h"

namespace vurn {

// Turns the demonstration's arguments into DemoOptions in one pass, then checks what can only be
// judged once all are read, and keeps the text of --help. Options handled by readSharedOption fill
// the same struct as the ones named here. The data folder and log end up twice in the settings:
// for the tour itself and as arguments for the game that F1 starts.
DemoOptions parseDemoOptions(const std::vector<std::string>& list) {
  DemoOptions o;
  DemoSettings& s = o.settings;
  // Emptied so that, after the loop, a non-empty folder means --data was given.
  s.dataFolder.clear();
  Args args(list);
  while (args.more()) {
    const std::string option = args.next();
    // Each option is tried down this chain, and one that no branch takes reaches the throw at its
    // end.
    if (option == "--help" || option == "-h") o.help = true;
    else if (option == "--version") o.version = true;
    else if (option == "--headless") o.headless = true;
    else if (option == "--data") s.dataFolder = args.value(option);
    else if (option == "--log") s.logFile = args.value(option);
    else if (readSharedOption(args, option, o)) continue;
    else if (option == "--clock") s.clock = args.value(option);
    else if (option == "--out") s.outFolder = args.value(option);
    else throw ConsoleError("unknown option \"" + option + "\" (try --help)");
  }
  checkClock(s.clock);
  // Tested after the loop, so --script may stand before or after --headless; --help and --version
  // need no script.
  if (o.headless && o.script.empty() && !o.help && !o.version) throw ConsoleError("--headless needs --script FILE");
  // The game is started with the same data and log, as they were given.
  if (!s.dataFolder.empty()) s.gameOptions.insert(s.gameOptions.end(), {"--data", s.dataFolder});
  // Name and value go in as two arguments. Built after the loop, the list has --data first
  // whatever the order typed: "--log L --data D" becomes --data D --log L.
  if (!s.logFile.empty()) s.gameOptions.insert(s.gameOptions.end(), {"--log", s.logFile});
  return o;
}

// The parser doesn't read this text, so an option or default changed in the code must be changed
// here by hand.
std::string demoUsage() {
  return "Usage: vurndemo [--data DIR] [--log FILE] [--scale N] [--integer-scale]\n"
         "                [--fullscreen] [--volume 0-100] [--mute]\n"
         "       vurndemo --headless --script FILE [--clock \"MM-DD-YYYY HH:MM:SS\"]\n"
         "                [--data DIR] [--log FILE] [--out DIR] [--sound-log FILE]\n"
         "       vurndemo --help | --version\n"
         "\n"
         "A guided tour of the game's screens, round and round. Keys: any key cuts a\n"
         "caption short; F1 starts the game (vurn, beside vurndemo) with the same --data\n"
         "and --log; F2 turns the sound off; Alt+Enter switches full screen.\n"
         "\n"
         "  --data DIR        the folder of the game's data files (default: data beside vurndemo)\n"
         "  --log FILE        the captain's log shown in the tour, only read\n"
         "                    (default: LOG1 in the data folder)\n"
         "  --scale N         the window starts at N times 320 x 240\n"
         "  --integer-scale   every screen pixel the same whole number of window pixels\n"
         "  --fullscreen      start full screen (Alt+Enter switches)\n"
         "  --volume N        speaker volume 0..100\n"
         "  --mute            no sound\n"
         "  --headless        no window and no sound: a virtual clock driven by --script\n"
         "                    (key, type, wait, idle, shot, quit); F1 prints the game's\n"
         "                    command line instead of starting it\n"
         "  --clock TEXT      where the virtual clock starts (default 01-01-1943 12:00:00)\n"
         "  --out DIR         where the script's shots go\n"
         "  --sound-log FILE  one line per tone: TIME FREQUENCY DURATION\n"
         "  --help            this text;  --version  the program's version\n";
}

}  // namespace vurn
