// The dispatcher: from a key to the next screen, in the order the game tests them.
#include "controlroom/dispatcher.h"

#include "console/frontend.h"
#include "controlroom/radio_room.h"

namespace vurn {

namespace {

constexpr char escape = 27;
constexpr char tab = 9;

// While the room runs, game.screen names it, because the periscope and torpedo key handlers test
// that to avoid drawing over it. Afterwards the way leads to the control room, whichever screen
// "M" was pressed on.
void visitRadioRoom(Game& game) {
  const ScreenId shown = game.screen;
  game.screen = ScreenId::radioRoom;
  radioRoom(game);
  game.screen = shown;
  game.console.cls();
  leaveFor(ScreenId::controlRoom);
}

}  // namespace

void endProgram(Game& game) {
  game.console.screenMode(ScreenMode::Graphics640);
  throw ProgramEnd{0};
}

void askExit(Game& game) {
  Console& console = game.console;
  const ScreenId shown = game.screen;
  // Set before game.screen changes, so the key handlers can still tell which screen lies beneath
  // the question.
  game.questionOver = shown;
  game.screen = ScreenId::exitQuestion;
  std::string answer;
  // The question stays on whatever screen is shown until the view is next drawn.
  while (answer.empty()) {
    console.printLine(5, 6, "Are you sure you want to exit");
    console.printLine(7, 8, "Y/N/S (S for spreadsheet)");
    answer = console.inkeyWaiting();
  }
  // Restored before the answer is acted on, so no way out leaves exitQuestion as the current
  // screen.
  game.screen = shown;
  game.state.screenState.key = answer;
  if (answer == "S") leaveFor(ScreenId::cover);
  if (answer == "Y") endProgram(game);
}

void dispatchKey(Game& game) {
  if (game.state.screenState.key == "R") leaveFor(ScreenId::damageReport);
  dispatchKeySkippingR(game);
}

void dispatchKeySkippingR(Game& game) {
  auto& state = game.state;
  // A reference, not a copy: askExit replaces the key, so the Tab test after it reads the answer
  // to the question.
  const std::string& key = state.screenState.key;
  if (key == "5") {
    state.ownBoat.rudder = 0;
    state.ownBoat.diveRate = 0;
    return;
  }
  if (key == "C") leaveFor(ScreenId::chart);
  if (key == "L") leaveFor(ScreenId::log);
  if (key == "M") visitRadioRoom(game);
  if (key == "Q") leaveFor(ScreenId::quadrantMap);
  if (key == std::string(1, escape)) askExit(game);
  if (key == std::string(1, tab)) leaveFor(ScreenId::menu);
}

}  // namespace vurn
