// Play again: the question at the end of a game and the whole reset of a new one.
#include "menus/play_again.h"

#include "controlroom/dispatcher.h"
#include "controlroom/start_up.h"

namespace vurn {

void startNewGame(Game& game) {
  Console& console = game.console;
  game.state.clear();
  console.sound(37, 0);
  // The new game's Morse keys at the tempo and octave the first game's did.
  console.resetMusic();
  console.keyTrap(0, TrapState::Off);
  startGame(game);
}

void playAgain(Game& game) {
  Console& console = game.console;
  console.printLine(4, 2, "DO YOU WANT DO PLAY AGAIN? (Y/N)");
  const std::string answer = console.waitKey();
  // Only the capital Y plays again; every other key, a small y too, ends the program.
  if (answer != "Y") endProgram(game);
  startNewGame(game);
}

}  // namespace vurn
