// The bridge strip's words.
#include "game/bridge_lines.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "console/numbers.h"
#include "pictures/radar_picture.h"

namespace vurn {

namespace {

// Turns the game's state and events into short lines of text for the bridge strip. The status
// comes as two formatted lines, an event as one or two lines in capitals. Nothing is kept between
// calls, and the arguments are only read.
std::string capitals(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Before start-up has placed the boat there is no quadrant to name.
std::string quadrantText(float quadrant) {
  const int q = cint(quadrant);
  return q >= 1 && q <= 20 ? std::to_string(q) : "-";
}

}  // namespace

std::vector<std::string> statusLines(const GameState& state, std::string_view timeOfDay) {
  const OwnBoat& boat = state.ownBoat;
  char position[48];
  std::snprintf(position, sizeof position, "QUADRANT %s   HEADING %03d   DEPTH %d FT",
                quadrantText(state.mission.quadrant).c_str(), displayedCourse(boat.heading),
                static_cast<int>(std::floor(boat.depth)));
  // Converted once, so the number and its word agree: 1 and -1 both give "KNOT", 0 gives "KNOTS".
  const int knots = cint(boat.speed);
  char way[48];
  // "%.5s" cuts "12:05:33" to "12:05".
  std::snprintf(way, sizeof way, "SPEED %d %s   TIME %.5s", knots, std::abs(knots) == 1 ? "KNOT" : "KNOTS",
                std::string(timeOfDay).c_str());
  return {position, way};
}

std::vector<std::string> eventLines(const GameEvent& event) {
  std::string heading = capitals(eventKindName(event.kind));
  for (char& c : heading) {
    if (c == '-') c = ' ';
  }
  // Without details there is no second line, not an empty one.
  if (event.details.empty()) return {heading};
  return {heading, capitals(event.details)};
}

}  // namespace vurn
