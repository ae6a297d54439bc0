// The interpreter of graphics macro strings: a parser over one string and the pen moves.
#include "console/draw_macro.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>

#include "console/numbers.h"
#include "console/screen.h"

namespace vurn {

namespace {

constexpr int kDeepestX = 16;
// A bound on the work of one call, so that strings running each other fan-out style end
// in an error instead of running for ages.
constexpr long kMostCommands = 1'000'000;
// A paint may fill the whole screen, so it counts as this many commands: a call paints at
// most some 100 times, which no drawing of the game comes near.
constexpr long kPaintWork = 10'000;
constexpr const char* tooMuchWork = "more than a million commands (a paint counts as 10000)";
constexpr int kLargestNumber = 32767;  // arguments are parsed into 16 bits

// Pixel height over pixel width as the console stores it: 5/6 (5/12 in 640x200) as a
// byte fraction of 256, so a quarter turn keeps shapes looking the same on the tube.
double pixelAspect(ScreenMode mode) {
  return mode == ScreenMode::Graphics640 ? 256.0 / 107.0 : 256.0 / 213.0;
}

class MacroRunner {
 public:
  MacroRunner(Graphics& graphics, const MacroRefs& refs) : g_(graphics), refs_(refs) {}

  void run(std::string_view text, const std::string& label, int depth);

 private:
  // The position inside the string being run, for the parser and the error messages.
  struct Reader {
    std::string_view text;
    std::size_t at = 0;
    const std::string& label;

    void skipSpaces() {
      while (at < text.size() && text[at] == ' ') ++at;
    }
    char peek() {
      skipSpaces();
      return at < text.size() ? text[at] : '\0';
    }
    [[noreturn]] void fail(const std::string& fault, std::size_t where) const {
      throw ConsoleError(label + ": " + fault + " at position " + std::to_string(where + 1));
    }
    [[noreturn]] void fail(const std::string& fault) const { fail(fault, at); }
  };

  void command(Reader& r, char cmd, int depth);
  std::optional<int> number(Reader& r);
  int requiredNumber(Reader& r, char cmd);
  int numberOrZeroBeforeSemicolon(Reader& r, char cmd);
  std::string referenceName(Reader& r);
  int numberReference(Reader& r);
  void relativeMove(std::int64_t dx, std::int64_t dy);
  void moveTo(PenPoint target);
  void runReference(Reader& r, int depth);
  void paintAtPen(Reader& r);

  Graphics& g_;
  const MacroRefs& refs_;
  long commands_ = 0;
  bool blank_ = false;     // B: the next move does not draw
  bool comeBack_ = false;  // N: the pen returns after the next move
};

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

std::string quoted(char c) {
  if (static_cast<unsigned char>(c) < 32 || c == 127) {
    return "character " + std::to_string(static_cast<unsigned char>(c));
  }
  return std::string("'") + c + "'";
}

void MacroRunner::run(std::string_view text, const std::string& label, int depth) {
  Reader r{text, 0, label};
  for (;;) {
    while (r.at < text.size() && (text[r.at] == ' ' || text[r.at] == ';')) ++r.at;
    if (r.at >= text.size()) return;
    if (++commands_ > kMostCommands) r.fail(tooMuchWork);
    char cmd = upper(text[r.at++]);
    command(r, cmd, depth);
  }
}

void MacroRunner::command(Reader& r, char cmd, int depth) {
  static constexpr std::string_view kDirections = "UDLREFGH";
  static constexpr int kStepX[] = {0, 0, -1, 1, 1, 1, -1, -1};
  static constexpr int kStepY[] = {-1, 1, 0, 0, -1, 1, 1, -1};
  if (auto d = kDirections.find(cmd); d != std::string_view::npos) {
    const std::int64_t n = number(r).value_or(1);
    relativeMove(kStepX[d] * n, kStepY[d] * n);
    return;
  }
  const std::size_t at = r.at - 1;
  switch (cmd) {
    case 'B': blank_ = true; return;
    case 'N': comeBack_ = true; return;
    case 'M': {
      const char sign = r.peek();
      const int x = requiredNumber(r, 'M');
      if (r.peek() != ',') r.fail("M needs a comma between x and y");
      ++r.at;
      const int y = requiredNumber(r, 'M');
      if (sign == '+' || sign == '-') {
        relativeMove(x, y);
      } else {
        moveTo({x, y});
      }
      return;
    }
    case 'A': {
      const int n = numberOrZeroBeforeSemicolon(r, 'A');
      if (n < 0 || n > 3) r.fail("turn A" + std::to_string(n) + " is not 0 to 3", at);
      g_.pen().degrees = n * 90;
      return;
    }
    case 'T': {
      if (upper(r.peek()) != 'A') r.fail("T must be followed by A", at);
      ++r.at;
      const int n = numberOrZeroBeforeSemicolon(r, 'T');
      if (n < -360 || n > 360) r.fail("angle TA" + std::to_string(n) + " is not -360 to 360", at);
      g_.pen().degrees = ((n % 360) + 360) % 360;
      return;
    }
    case 'S': {
      const int n = requiredNumber(r, 'S');
      if (n < 0 || n > 255) r.fail("scale S" + std::to_string(n) + " is not 0 to 255", at);
      g_.pen().scale = n;
      return;
    }
    case 'C': {
      const int n = numberOrZeroBeforeSemicolon(r, 'C');
      if (n < 0) r.fail("colour C" + std::to_string(n) + " is negative", at);
      g_.pen().colour = g_.resolveColour(n, "C");
      return;
    }
    case 'X': runReference(r, depth); return;
    case 'P': paintAtPen(r); return;
    default: r.fail("unknown command " + quoted(cmd), at);
  }
}

// An argument: optional sign and digits (spaces may fall between them), or "=name;".
// Nothing of the kind there: no argument.
std::optional<int> MacroRunner::number(Reader& r) {
  char c = r.peek();
  if (c == '=') {
    ++r.at;
    return numberReference(r);
  }
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    ++r.at;
    c = r.peek();
    if (c < '0' || c > '9') r.fail("a sign without digits");
  }
  if (c < '0' || c > '9') return std::nullopt;
  long value = 0;
  while ((c = r.peek()) >= '0' && c <= '9') {
    value = value * 10 + (c - '0');
    if (value > kLargestNumber) r.fail("number larger than 32767");
    ++r.at;
  }
  return static_cast<int>(negative ? -value : value);
}

int MacroRunner::requiredNumber(Reader& r, char cmd) {
  auto n = number(r);
  if (!n) r.fail(std::string(1, cmd) + " needs a number");
  return *n;
}

// A, TA and C take a ';' straight after the letter as 0.
int MacroRunner::numberOrZeroBeforeSemicolon(Reader& r, char cmd) {
  if (r.peek() == ';') return 0;
  return requiredNumber(r, cmd);
}

std::string MacroRunner::referenceName(Reader& r) {
  std::string name;
  for (;;) {
    if (r.at >= r.text.size()) r.fail("a reference must end with ';'");
    const char c = r.text[r.at++];
    if (c == ';') break;
    if (c != ' ') name += c;
  }
  if (name.empty()) r.fail("a reference without a name");
  return name;
}

int MacroRunner::numberReference(Reader& r) {
  const std::size_t at = r.at;
  const std::string name = referenceName(r);
  auto found = refs_.numbers.find(name);
  if (found == refs_.numbers.end()) r.fail("unknown number reference '" + name + "'", at);
  const float value = found->second;
  if (!(std::fabs(value) < kLargestNumber + 0.5f)) {
    r.fail("number reference '" + name + "' is out of range", at);
  }
  return cint(value);
}

void MacroRunner::runReference(Reader& r, int depth) {
  const std::size_t at = r.at;
  r.skipSpaces();
  const std::string name = referenceName(r);
  auto found = refs_.strings.find(name);
  if (found == refs_.strings.end()) r.fail("unknown string reference '" + name + "'", at);
  if (depth >= kDeepestX) r.fail("X nested more than 16 deep", at);
  run(found->second, r.label + " > X" + name, depth + 1);
}

// A count n moves trunc(n * scale / 4) pixels along each axis, then turns; a quarter turn
// trades horizontal and vertical distance in the ratio of the pixel's height to its width.
void MacroRunner::relativeMove(std::int64_t dx, std::int64_t dy) {
  const PenState& pen = g_.pen();
  const std::int64_t scale = pen.scale == 0 ? 4 : pen.scale;
  dx = dx * scale / 4;
  dy = dy * scale / 4;
  const double k = pixelAspect(g_.screen().mode());
  std::int64_t tx = dx, ty = dy;
  switch (pen.degrees) {
    case 0: break;
    case 90: tx = std::llround(dy * k); ty = std::llround(-dx / k); break;
    case 180: tx = -dx; ty = -dy; break;
    case 270: tx = std::llround(-dy * k); ty = std::llround(dx / k); break;
    default: {
      const double a = pen.degrees * std::numbers::pi / 180.0;
      tx = std::llround(dx * std::cos(a) + dy * std::sin(a) * k);
      ty = std::llround(dy * std::cos(a) - dx * std::sin(a) / k);
    }
  }
  const PenPoint from = g_.cursor();
  moveTo({from.x + tx, from.y + ty});
}

void MacroRunner::moveTo(PenPoint target) {
  const PenPoint from = g_.cursor();
  if (!blank_) g_.stroke(from, target, g_.pen().colour);
  if (!comeBack_) g_.setCursor(target);
  blank_ = false;
  comeBack_ = false;
}

// P fill,border: the fill at the pen, which keeps the pen's colour for later strokes.
void MacroRunner::paintAtPen(Reader& r) {
  const std::size_t at = r.at - 1;
  commands_ += kPaintWork;
  if (commands_ > kMostCommands) r.fail(tooMuchWork, at);
  const int fill = requiredNumber(r, 'P');
  if (r.peek() != ',') r.fail("P needs a comma between fill and border colours");
  ++r.at;
  const int border = requiredNumber(r, 'P');
  if (fill < 0 || border < 0) r.fail("P with a negative colour", at);
  const PenPoint pen = g_.cursor();
  const int colour = g_.pen().colour;
  const std::int64_t w = g_.screen().width(), h = g_.screen().height();
  if (pen.x >= 0 && pen.y >= 0 && pen.x < w && pen.y < h) {
    g_.paint(static_cast<int>(pen.x), static_cast<int>(pen.y), fill, border);
  }
  g_.setCursor(pen);
  g_.pen().colour = colour;
}

}  // namespace

void runDrawMacro(Graphics& graphics, std::string_view macro, const MacroRefs& refs,
                  std::string_view name) {
  const std::string label = name.empty() ? std::string("graphics macro") : std::string(name);
  MacroRunner(graphics, refs).run(macro, label, 0);
}

void checkDrawMacro(std::string_view macro, std::string_view name) {
  Screen scratch;
  scratch.setMode(ScreenMode::Graphics320);
  Graphics graphics(scratch);
  graphics.resetCursor();
  runDrawMacro(graphics, macro, {}, name);
}

}  // namespace vurn
