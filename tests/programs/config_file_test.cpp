// The configuration file: every setting read, the command line over it, the search for the
// file, and a bad line named with its number.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "console/console.h"
#include "launch/config_file.h"
#include "programs/program_settings.h"
#include "state/game_state.h"

namespace vurn {
namespace {

const std::string folder = std::string(VURN_TEST_OUTPUT) + "/programs";

// Writes the text to a file of that name, replacing whatever an earlier call left there, and
// returns its path. The stream is a temporary, so it is flushed and closed at the end of its
// statement and the file is complete before a caller reads it.
std::string writeConfig(const std::string& name, const std::string& text) {
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/" + name;
  std::ofstream(path) << text;
  return path;
}

TEST(ConfigFile, EverySettingIsReadAndTheCommandLineOverridesIt) {
  // The lines differ in form on purpose: a comment, an equals sign with and without spaces round
  // it, an indented key, and a value with a space inside that must survive whole.
  const std::string path = writeConfig("every.conf",
                                       "# the laptop\n"
                                       "pace = 150\n"
                                       "scale=4\n"
                                       "  integer-scale = yes\n"
                                       "fullscreen = on\n"
                                       "volume = 35\n"
                                       "mute = no\n"
                                       "data = /srv/vurn data\n"
                                       "log = /home/me/LOG1\n"
                                       "chart-password = OKAPI\n");
  VurnOptions settings;
  readConfigFile(path, settings);
  EXPECT_EQ(settings.passMs, 150);
  EXPECT_EQ(settings.scale, 4);
  EXPECT_TRUE(settings.integerScale);
  EXPECT_TRUE(settings.fullscreen);
  EXPECT_EQ(settings.volume, 35);
  EXPECT_FALSE(settings.mute);
  EXPECT_EQ(settings.dataFolder, "/srv/vurn data");
  EXPECT_EQ(settings.logFile, "/home/me/LOG1");
  EXPECT_EQ(settings.chartPassword, "OKAPI");

  // The file's settings go in as the starting values, so an option given here replaces them (scale
  // 4 becomes 2, pace 150 becomes 60) and one left out keeps them.
  const VurnOptions options = parseVurnOptions({"--scale", "2", "--pace", "60", "--mute"}, settings);
  EXPECT_EQ(options.scale, 2);
  EXPECT_EQ(options.passMs, 60);
  EXPECT_TRUE(options.mute);
  EXPECT_EQ(options.volume, 35);  // not on the command line: the file's
}

TEST(ConfigFile, ChartPasswordIsShippedThenFileThenEnvironment) {
  VurnOptions options;
  GameState state;
  // A value inherited from the shell would win over the other two sources and hide the shipped
  // password.
  unsetenv("VURN_CHART_PASSWORD");
  applyProgramSettings(state, options);
  EXPECT_EQ(state.chartPassword, "KWIM");
  options.chartPassword = "OKAPI";
  applyProgramSettings(state, options);
  EXPECT_EQ(state.chartPassword, "OKAPI");
  // The options still hold the file's password here, so this step shows the environment winning
  // over it.
  setenv("VURN_CHART_PASSWORD", "ZEBU", 1);
  applyProgramSettings(state, options);
  EXPECT_EQ(state.chartPassword, "ZEBU");
  // The environment belongs to the whole process, so a value left set would reach later tests.
  unsetenv("VURN_CHART_PASSWORD");
}

TEST(ConfigFile, FoundInTheConfigurationHome) {
  setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
  setenv("HOME", "/home/me", 1);
  EXPECT_EQ(configPath(), "/tmp/cfg/vurn/vurn.conf");
  // A relative path is passed over in favour of .config under HOME, just as when the variable is
  // unset.
  setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
  EXPECT_EQ(configPath(), "/home/me/.config/vurn/vurn.conf");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(configPath(), "/home/me/.config/vurn/vurn.conf");

  VurnOptions untouched;
  readConfigFile(folder + "/no such file.conf", untouched);  // no file: the built-in settings
  EXPECT_EQ(untouched.scale, VurnOptions{}.scale);
}

TEST(ConfigFile, AnUnknownKeyOrABadValueIsNamedWithItsLine) {
  struct Case {
    const char* text;
    // The message after the path and the comma that follows it.
    const char* fault;
  };
  const Case cases[] = {
      {"scale = 3\ncolour = green\n", "line 2: unknown key \"colour\""},
      {"volume = loud\n", "line 1: volume needs a whole number from 0 to 100, not \"loud\""},
      {"\n\npace = 5\n", "line 3: pace needs a whole number from 20 to 1000, not \"5\""},
      {"mute = perhaps\n", "line 1: mute needs yes or no, not \"perhaps\""},
      {"fullscreen\n", "line 1: expected \"key = value\", not \"fullscreen\""},
      {"data =\n", "line 1: data needs a value, not \"\""},
  };
  for (const Case& c : cases) {
    const std::string path = writeConfig("bad.conf", c.text);
    VurnOptions options;
    try {
      readConfigFile(path, options);
      // Reached only when the bad text was accepted; the failure is recorded and the remaining
      // cases still run.
      ADD_FAILURE() << c.text;
    } catch (const ConsoleError& error) {
      EXPECT_EQ(error.what(), path + ", " + c.fault);
    }
  }
}

}  // namespace
}  // namespace vurn
