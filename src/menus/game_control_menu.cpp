// The game-control menu: its page, its question and what each item changes.
#include "menus/game_control_menu.h"

#include <array>

#include "console/numbers.h"
#include "logbook/log_file.h"

namespace vurn {

namespace {

// The six items listed with their values; item 7 has none and item 8 is not listed.
struct ListedItem {
  const char* text;
  float Settings::*field;
};

constexpr std::array<ListedItem, 6> listedItems{{
    {"     [1] DIFFICULTY LEVEL", &Settings::difficulty},
    {"     [2] RUN SPEED", &Settings::runSpeed},
    {"     [3] MAP BACKGROUND", &Settings::mapBackground},
    {"     [4] TIME OF DAY", &Settings::timeOfDay},
    {"     [5] PC JUNIOR", &Settings::pcJunior},
    {"     [6] SOUND", &Settings::soundOn},
}};

constexpr int valueColumn = 34;

void openMenu(Game& game) {
  Console& console = game.console;
  console.cls();
  console.colorGraphics(1, 1);
  for (int trap = 1; trap <= 14; ++trap) console.keyTrap(trap, TrapState::Off);
  console.printLine(2, 15, "GAME CONTROL");
  // Item 8 off draws the underline in the background colour: it is there but unseen. It
  // keeps the colour it was drawn in until the menu is opened again.
  console.line(110, 17, 210, 17, cint(game.state.settings.hiddenItem8));
}

// The values are printed over the old ones without clearing them first.
void listItems(Game& game) {
  Console& console = game.console;
  const Settings& settings = game.state.settings;
  console.locate(6, 1);
  for (const ListedItem& item : listedItems) {
    console.print(item.text);
    console.printTab(valueColumn);
    console.printNumber(settings.*item.field);
    console.endLine();
  }
  console.print("     [7] RESET CAPTAIN'S LOG");
  console.endLine();
  console.locate(23, 8);
  console.print("(Press RETURN to continue)");
}

float askItemNumber(Console& console) {
  console.locate(14, 6);
  const float number = console.inputNumber("NUMBER OF ITEM TO CHANGE");
  // Blanks the first character of the answer.
  console.printLine(14, 32, " ");
  return number;
}

float askNewValue(Console& console, const char* prompt) {
  console.locate(16, 6);
  return console.inputNumber(prompt);
}

void toggle(float& field) { field = static_cast<float>(roundedMod(static_cast<float>(cint(field + 1)), 2)); }

[[noreturn]] void closeMenu(Game& game) {
  game.console.cls();
  game.console.colorGraphics(8, 1);
  game.state.screenState.inView = 0;
  leaveFor(ScreenId::controlRoom);
}

}  // namespace

bool changeItem(Game& game, float number) {
  if (number < 1 || number > 8) return false;
  Settings& settings = game.state.settings;
  // quirk: the number is rounded to an item, so 1.4 changes item 1 and 7.6 item 8.
  switch (cint(number)) {
    case 1:
      // Stored as typed: 2.5 stays 2.5.
      settings.difficulty = askNewValue(game.console, "NEW DIFFICULTY LEVEL");
      if (settings.difficulty > hardestDifficulty) {
        settings.difficulty = hardestDifficulty;
      } else if (settings.difficulty < 0) {
        settings.difficulty = 0;
      }
      break;
    case 2:
      // Padded to the width of the difficulty prompt, which it overwrites. No upper limit.
      settings.runSpeed = askNewValue(game.console, "NEW RUN SPEED       ");
      if (settings.runSpeed < 0) settings.runSpeed = 0;
      break;
    case 3: toggle(settings.mapBackground); break;
    case 4: toggle(settings.timeOfDay); break;
    case 5: toggle(settings.pcJunior); break;
    case 6: toggle(settings.soundOn); break;
    case 7: {
      // Every ship and the missions count, without a question or a message.
      LogFile log(game.console);
      clearLog(game, log);
      break;
    }
    case 8: toggle(settings.hiddenItem8); break;
  }
  return true;
}

void gameControlMenu(Game& game) {
  openMenu(game);
  do {
    listItems(game);
  } while (changeItem(game, askItemNumber(game.console)));
  closeMenu(game);
}

}  // namespace vurn
