// Reading the glyph bands of the screen font into bit rows.
#include "console/font.h"

#include <sstream>
#include <string>
#include <vector>

#include "console/console.h"

namespace vurn {

namespace {

// Turns the text of glyph bands into a Font in one pass. read() skips to each band header, codes()
// turns it into a list of character codes, and readBand() takes the next eight lines, storing the
// cell in column i under the i-th code. Every line comes through nextLine(), which moves the
// shared position and line count, so fail() can name the line last read. The first fault throws,
// and no partly filled font is returned.
class BandReader {
 public:
  BandReader(std::string_view text, std::string_view name) : text_(text), name_(name) {}

  Font read() {
    Font font;
    std::string line;
    while (nextLine(line)) {
      if (line.empty() || line.compare(0, 2, "//") == 0) continue;
      if (line[0] != ':') fail("a band must start with a line \": codes\"");
      readBand(font, codes(line.substr(1)));
    }
    return font;
  }

 private:
  bool nextLine(std::string& line) {
    if (at_ >= text_.size()) return false;
    // Without a final newline find() gives npos, so the end of the text closes the last line.
    const std::size_t end = std::min(text_.find('\n', at_), text_.size());
    line = std::string(text_.substr(at_, end - at_));
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    at_ = end + 1;
    ++lineNumber_;
    return true;
  }

  std::vector<int> codes(const std::string& list) {
    std::istringstream in(list);
    std::vector<int> result;
    std::string word;
    while (in >> word) {
      std::size_t used = 0;
      int code = -1;
      try {
        code = std::stoi(word, &used);
      } catch (const std::exception&) {
      }
      // "12x" stops after two of its three characters and "abc" leaves code at -1, so both fail
      // here, as does 256.
      if (used != word.size() || code < 0 || code > 255) fail("\"" + word + "\" is not a code 0..255");
      result.push_back(code);
    }
    if (result.empty()) fail("a band lists no codes");
    return result;
  }

  void readBand(Font& font, const std::vector<int>& bandCodes) {
    // Blank and "//" lines are not skipped inside a band: each counts as a row and fails.
    for (int row = 0; row < 8; ++row) {
      std::string line;
      if (!nextLine(line)) fail("the band ends before its eighth row");
      std::istringstream in(line);
      std::string cell;
      std::size_t i = 0;
      for (; in >> cell; ++i) {
        if (i >= bandCodes.size()) fail("more glyphs in the row than codes in the band");
        font.glyphs[bandCodes[i]][row] = rowBits(cell);
      }
      if (i != bandCodes.size()) fail("fewer glyphs in the row than codes in the band");
    }
    for (int code : bandCodes) font.drawn[code] = true;
  }

  std::uint8_t rowBits(const std::string& cell) {
    if (cell.size() != 8 || cell.find_first_not_of("#.") != std::string::npos) {
      fail("\"" + cell + "\" is not 8 characters of '#' and '.'");
    }
    std::uint8_t bits = 0;
    // The leftmost character ends in bit 7: "#.#....." gives 0xA0.
    for (char c : cell) bits = static_cast<std::uint8_t>((bits << 1) | (c == '#' ? 1 : 0));
    return bits;
  }

  [[noreturn]] void fail(const std::string& fault) const {
    throw ConsoleError("font " + std::string(name_) + ", line " + std::to_string(lineNumber_) +
                       ": " + fault);
  }

  std::string_view text_;
  std::string_view name_;
  std::size_t at_ = 0;
  int lineNumber_ = 0;
};

}  // namespace

Font parseFont(std::string_view text, std::string_view name) { return BandReader(text, name).read(); }

const Font& screenFont() {
  // If parsing throws, the static stays uninitialised and the next call parses again.
  static const Font font = parseFont(screenFontText, "screen font");
  return font;
}

}  // namespace vurn
