// Reading the game program's command line.
#include "programs/options.h"

#include <filesystem>

#include "console/console.h"
#include "programs/option_args.h"

namespace vurn {

// Walks the words once from left to right, each option writing its own field over the default, so
// a repeated option keeps its last value: --scale 2 --scale 4 gives 4. The check that spans two
// options waits until the loop is done, which lets --script stand before or after --headless.
// --help does not stop the reading, so an unknown option after it still throws.
VurnOptions parseVurnOptions(const std::vector<std::string>& list) {
  VurnOptions o;
  Args args(list);
  while (args.more()) {
    const std::string option = args.next();
    if (option == "--help" || option == "-h") o.help = true;
    else if (option == "--headless") o.headless = true;
    else if (option == "--seed") o.seed = args.number(option, -2147483647, 2147483647);
    else if (option == "--data") o.dataFolder = args.value(option);
    else if (option == "--log") o.logFile = args.value(option);
    else if (option == "--scale") o.scale = args.number(option, 1, 16);
    else if (option == "--integer-scale") o.integerScale = true;
    else if (option == "--fullscreen") o.fullscreen = true;
    else if (option == "--volume") o.volume = args.number(option, 0, 100);
    else if (option == "--mute") o.mute = true;
    else if (option == "--script") o.script = args.value(option);
    else if (option == "--clock") o.clock = args.value(option);
    else if (option == "--out") o.outFolder = args.value(option);
    else if (option == "--sound-log") o.soundLog = args.value(option);
    else throw ConsoleError("unknown option \"" + option + "\" (try --help)");
  }
  // The clock is checked whether it was given or is the default, even when help is asked for.
  checkClock(o.clock);
  // Asking for help lifts the need for a script, so --headless --help still reaches the usage
  // text.
  if (o.headless && o.script.empty() && !o.help) throw ConsoleError("--headless needs --script FILE");
  return o;
}

// The ranges and defaults are written out by hand, so a change in the parser or in VurnOptions has
// to be repeated here.
std::string vurnUsage() {
  return "Usage: vurn [--seed N] [--data DIR] [--log FILE] [--scale N] [--integer-scale]\n"
         "            [--fullscreen] [--volume 0-100] [--mute]\n"
         "       vurn --headless --script FILE [--seed N] [--clock \"MM-DD-YYYY HH:MM:SS\"]\n"
         "            [--data DIR] [--log FILE] [--out DIR] [--sound-log FILE]\n"
         "\n"
         "  --seed N          random numbers from N instead of the clock's seconds\n"
         "  --data DIR        the folder of the game's data files (default: data beside vurn)\n"
         "  --log FILE        the captain's log (default: ~/.local/share/vurn/LOG1, or\n"
         "                    $XDG_DATA_HOME/vurn/LOG1; headless: LOG1 in the --out folder)\n"
         "  --scale N         the window starts at N times 320 x 240\n"
         "  --integer-scale   every screen pixel the same whole number of window pixels\n"
         "  --fullscreen      start full screen (Alt+Enter switches)\n"
         "  --volume N        speaker volume 0..100\n"
         "  --mute            no sound\n"
         "  --headless        no window and no sound: a virtual clock driven by --script\n"
         "  --clock TEXT      where the virtual clock starts (default 01-01-1943 12:00:00)\n"
         "  --out DIR         where the script's shots and state dumps go\n"
         "  --sound-log FILE  one line per tone: TIME FREQUENCY DURATION\n";
}

std::string defaultDataFolder(const char* argv0) {
  namespace fs = std::filesystem;
  std::error_code error;
  // The link names the running binary itself, so a start through PATH or a symbolic link still
  // finds the data: /opt/vurn/vurn gives /opt/vurn/data.
  fs::path program = fs::read_symlink("/proc/self/exe", error);
  // Without the link, argv0 is taken against the current folder, so a bare vurn gives that
  // folder's data.
  if (error) program = fs::absolute(argv0 ? argv0 : "vurn", error);
  return (program.parent_path() / "data").string();
}

}  // namespace vurn
