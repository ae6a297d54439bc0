// The record of a sunk ship in the captain's log: a random record of its class's range,
// or the first free one the search meets from there.
#pragma once

namespace vurn {

struct Game;

// The record the search for ship class `shipClass` starts at, drawn from the class's
// range; 0 for a class the log does not record (class 3 and any but 4..8).
int firstRecordToTry(float shipClass, float draw);

// The record the search tries after r: two further on round the ring 1..85, so that 84
// goes on at 1 and 85 at 2, and every record is visited once.
int nextRecordToTry(int r);

// Marks a free record of the log sunk with today's date for object s. A full log is
// announced and cleared first (which, after a review, leaves for the control room and
// the sinking is not recorded).
void recordSinking(Game& game, int s);

}  // namespace vurn
