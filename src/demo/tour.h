// The endless tour: the radio message, then the game's screens with their captions, over
// and over until F1 hands over to the game.
#pragma once

namespace vurn {

struct Demo;

// The main screen as the game draws it for the demonstration's state.
void showMainScreen(Demo& demo);
// The main screen, chart, quadrant map, radar and captain's log; ends on a cleared screen.
void tourFirstHalf(Demo& demo);
// The enemy's ships, the depth charges and the damage report; ends on a cleared screen.
void tourSecondHalf(Demo& demo);

// One whole tour from the teletype on.
void runOneTour(Demo& demo);
// Tours for ever; only F1 ends it.
[[noreturn]] void runTour(Demo& demo);

}  // namespace vurn
