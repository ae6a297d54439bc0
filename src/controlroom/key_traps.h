// The fourteen keys that act the moment they are pressed, on whatever screen is shown: the
// speed orders, the periscope, the radar, firing, the rudder and the dive.
#pragma once

#include <initializer_list>

#include "state/game.h"

namespace vurn {

// The speeds the keys order on the electric motors, in knots (the diesel gives twice as
// much): F1, F3, F5 and F7 ahead, F10 astern.
inline constexpr float f1Knots = 10, f3Knots = 8, f5Knots = 6, f7Knots = 3, asternKnots = 1;
// The periscope is raised and lowered only at this depth or shallower.
inline constexpr float periscopeDepth = 45;

// Binds the handlers of F1..F10 and the four cursor keys and turns all fourteen on.
void armTraps(Game& game);

// A screen's own rule for the traps it turns off while it is shown, and back on when it
// hands back: the chart, say, turns off periscopeAndFiringTraps, the radar those and F6.
void turnTrapsOff(Console& console, std::initializer_list<int> traps);
void turnTrapsOn(Console& console, std::initializer_list<int> traps);
// F2 and F4 draw the view window, F8 a tube box and the torpedo count.
inline constexpr std::initializer_list<int> periscopeAndFiringTraps = {2, 4, 8};

// The radio room and the captain's log leave every trap on, yet the view window, the tube
// boxes and the torpedo count have no place on them: there F2, F4 and F8 do nothing. Every
// other screen either turned those traps off itself or lets them act.
bool controlRoomDrawingsHaveNoPlace(const Game& game);

// The ordered speed for a key's knots on electric (10, 8, 6, 3): doubled on diesel, nothing
// with the engines stopped, a knot less per engine with the doors open, halved with the
// engine room damaged.
void orderSpeed(GameState& state, float knots);
// Astern: one knot per engine, halved with the engine room damaged; the doors do not count.
void orderAstern(GameState& state);

// F2 and F4: up to 45 feet the periscope rises above or sinks below the surface, shallower
// than 21 feet the view is simply redrawn.
void raisePeriscope(Game& game);
void lowerPeriscope(Game& game);

}  // namespace vurn
