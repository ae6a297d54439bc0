// The music macro language: a string of notes, rests and settings turned into speaker entries.
#pragma once

#include <string_view>
#include <vector>

namespace vurn {

// How much of a note sounds: normal 7/8, legato all, staccato 3/4; the rest is silence.
enum class Articulation { Normal, Legato, Staccato };

// The settings a music string changes; they carry over to the next string.
struct MusicState {
  int tempo = 120;    // quarter notes a minute, 32..255
  int octave = 4;     // 0..6; octave 4's A is 1760 Hz
  int length = 4;     // default note length, 1 (whole) .. 64
  Articulation articulation = Articulation::Normal;
  bool background = false;  // MB: the call returns once the string is queued
};

// One speaker entry: hz 0 is silence (a rest or the gap after a note).
struct MusicEntry {
  double hz = 0;
  double ms = 0;
  bool operator==(const MusicEntry&) const = default;
};

// Parses `music` from `state`, returning its entries and leaving the new settings in
// `state`. A malformed string throws ConsoleError naming the string and the fault, and
// leaves `state` as it was.
std::vector<MusicEntry> parseMusic(std::string_view music, MusicState& state);

// The frequency of a note: octave 0..6, semitone 0 (C) .. 11 (B).
double noteHz(int octave, int semitone);

}  // namespace vurn
