// The music macro language's parser: notes, rests, tempo, octave, length and articulation.
#include "console/music.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "console/console.h"
#include "console/speaker.h"

namespace vurn {

namespace {

// Semitones of the seven note letters above C.
constexpr int letterSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G

class MusicParser {
 public:
  MusicParser(std::string_view music, MusicState& state) : text_(music), state_(state) {}

  std::vector<MusicEntry> parse() {
    while (peek()) command();
    return std::move(entries_);
  }

 private:
  [[noreturn]] void fail(const std::string& fault) const {
    throw ConsoleError("music \"" + std::string(text_) + "\": " + fault + " at character " +
                       std::to_string(at_ + 1));
  }

  // The next character other than a space, in upper case, or 0 at the end.
  char peek() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    if (at_ == text_.size()) return 0;
    char c = text_[at_];
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
  }
  char take() {
    char c = peek();
    ++at_;
    return c;
  }

  // Decimal digits, spaces between them allowed; nothing when no digit follows.
  std::optional<int> number() {
    if (!std::isdigit(static_cast<unsigned char>(peek()))) return std::nullopt;
    long value = 0;
    while (std::isdigit(static_cast<unsigned char>(peek()))) {
      value = value * 10 + (take() - '0');
      if (value > 32767) fail("number too large");
    }
    return static_cast<int>(value);
  }
  int numberIn(char command, int low, int high) {
    std::optional<int> n = number();
    if (!n) fail(std::string("'") + command + "' needs a number");
    if (*n < low || *n > high) {
      fail(std::string("'") + command + "' " + std::to_string(*n) + " is out of range " +
           std::to_string(low) + " to " + std::to_string(high));
    }
    return *n;
  }
  double dots() {
    double factor = 1.0;
    while (peek() == '.') {
      take();
      factor *= 1.5;
    }
    return factor;
  }

  // The length of an n-th note at the present tempo, in milliseconds.
  double noteMs(int length) const { return 240000.0 / (state_.tempo * length); }

  // A note or pause, dots and all, may last as long as the longest tone the speaker takes;
  // every dot adds half, so a long run of them would otherwise hold the program for ages.
  double within(double ms) const {
    if (ms > kLongestMs) fail("a note longer than 65535 ticks");
    return ms;
  }
  static constexpr double kLongestMs = 65535 * tickMs;

  void rest(double ms) { entries_.push_back({0.0, ms}); }
  void note(double hz, double ms) {
    double sounding = ms;
    if (state_.articulation == Articulation::Normal) sounding = ms * 7.0 / 8.0;
    if (state_.articulation == Articulation::Staccato) sounding = ms * 3.0 / 4.0;
    entries_.push_back({hz, sounding});
    if (sounding < ms) rest(ms - sounding);
  }

  void command() {
    peek();
    std::size_t start = at_;
    char c = take();
    if (c == ';') {
      if (lastWasSemicolon_) fail("two ';' in a row");
      lastWasSemicolon_ = true;
      return;
    }
    lastWasSemicolon_ = false;
    if (c >= 'A' && c <= 'G') return letterNote(c);
    switch (c) {
      case 'N': return numberedNote();
      case 'O': state_.octave = numberIn('O', 0, 6); return;
      case '>': state_.octave = std::min(state_.octave + 1, 6); return;
      case '<': state_.octave = std::max(state_.octave - 1, 0); return;
      case 'L': state_.length = numberIn('L', 1, 64); return;
      case 'T': state_.tempo = numberIn('T', 32, 255); return;
      case 'P': return pause();
      case 'M': return mode();
      default:
        at_ = start;
        fail(std::string("unexpected '") + text_[start] + "'");
    }
  }

  void letterNote(char letter) {
    int semitone = letterSemitone[letter - 'A'];
    char accidental = peek();
    if (accidental == '#' || accidental == '+' || accidental == '-') {
      take();
      bool sharp = accidental != '-';
      // Only black keys: no C flat, F flat, E sharp or B sharp.
      if ((sharp && (letter == 'E' || letter == 'B')) || (!sharp && (letter == 'C' || letter == 'F'))) {
        fail(std::string("no such note ") + letter + accidental);
      }
      semitone += sharp ? 1 : -1;
    }
    int length = state_.length;
    if (std::optional<int> n = number()) {
      if (*n > 64) fail("note length " + std::to_string(*n) + " is out of range 0 to 64");
      if (*n > 0) length = *n;
    }
    double ms = within(noteMs(length) * dots());
    note(noteHz(state_.octave, semitone), ms);
  }

  void numberedNote() {
    int n = numberIn('N', 0, 84);
    double ms = within(noteMs(state_.length) * dots());
    if (n == 0) return rest(ms);
    note(440.0 * std::pow(2.0, (n - 34) / 12.0), ms);
  }

  void pause() {
    int n = numberIn('P', 0, 64);
    if (n == 0) {
      if (peek() == '.') fail("a dot after 'P0'");
      return;
    }
    rest(within(noteMs(n) * dots()));
  }

  void mode() {
    switch (take()) {
      case 'N': state_.articulation = Articulation::Normal; return;
      case 'L': state_.articulation = Articulation::Legato; return;
      case 'S': state_.articulation = Articulation::Staccato; return;
      case 'F': state_.background = false; return;
      case 'B': state_.background = true; return;
      default:
        --at_;
        fail("'M' needs N, L, S, F or B");
    }
  }

  std::string_view text_;
  MusicState& state_;
  std::size_t at_ = 0;
  bool lastWasSemicolon_ = false;
  std::vector<MusicEntry> entries_;
};

}  // namespace

double noteHz(int octave, int semitone) {
  return 440.0 * std::pow(2.0, (12 * octave + semitone - 33) / 12.0);
}

std::vector<MusicEntry> parseMusic(std::string_view music, MusicState& state) {
  MusicState working = state;
  std::vector<MusicEntry> entries = MusicParser(music, working).parse();
  state = working;
  return entries;
}

}  // namespace vurn
