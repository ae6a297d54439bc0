// The start values of a game and the periscope's trainings.
#include "state/start_values.h"

#include "state/panel_layout.h"

namespace vurn {

namespace {

// Sets a game's opening state by plain assignment into the caller's records. setStartValues writes
// needles, engines, boat, armament and settings, and has trainPeriscope copy one row of a constant
// table into the screen state. Fields that neither function assigns keep the values they had.
struct TrainingWindows {
  // Angles in radians. The view ahead needs both windows because it straddles the point where the
  // circle closes: -0.1 to 0.7854 and 5.4978 to 6.3, each reaching slightly past 0 or 2 pi.
  float scopeBearing, scopeSide, fovLow1, fovHigh1, fovLow2, fovHigh2;
};

// Relative bearings in view: 45 degrees either side ahead or astern, 45 to 135 degrees to
// port or starboard.
constexpr TrainingWindows trainings[] = {
    {0, 1, -0.1f, 0.7854f, 5.4978f, 6.3f},
    {1.571f, -1, 1.571f, 2.356f, 0.7854f, 1.571f},
    {3.142f, 1, 3.1416f, 3.927f, 2.356f, 3.1416f},
    {4.7124f, -1, 4.7124f, 5.4978f, 3.927f, 4.7124f},
};

}  // namespace

void trainPeriscope(ScreenState& screen, Training training) {
  // The enum's value is the row number, so the rows must stay in the order forward, port, aft,
  // starboard.
  const auto& t = trainings[static_cast<int>(training)];
  screen.scopeBearing = t.scopeBearing;
  screen.scopeSide = t.scopeSide;
  screen.fovLow1 = t.fovLow1;
  screen.fovHigh1 = t.fovHigh1;
  screen.fovLow2 = t.fovLow2;
  screen.fovHigh2 = t.fovHigh2;
}

void setStartValues(GameState& state) {
  auto& boat = state.ownBoat;
  auto& engines = state.propulsion;
  auto& screen = state.screenState;
  auto& settings = state.settings;
  screen.horizonRow = 79;
  screen.depthNeedleX = depthDialX;
  screen.depthNeedleY = needleRestY;
  screen.speedNeedleX = speedDialX;
  screen.speedNeedleY = needleRestY;
  screen.headingNeedleX = headingDialX;
  screen.headingNeedleY = needleRestY;
  engines.orderedSpeed = 0;
  boat.turnRate = 0;
  boat.rudder = 0;
  engines.engineMode = 2;
  engines.fuel = fullFuel;
  engines.battery = fullBattery;
  boat.depth = 0;
  boat.speed = 0;
  boat.heading = 1.507f;  // shown as course 4
  boat.periscope = -1;
  boat.oxygen = fullAir;
  state.armament.torpedoes = fullTorpedoLoad;
  state.mission.alertTimer = 0;
  trainPeriscope(screen, Training::forward);
  settings.timeOfDay = 1;
  settings.mapBackground = 0;
  settings.pcJunior = 0;
}

}  // namespace vurn
