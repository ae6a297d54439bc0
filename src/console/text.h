// The text cursor: printing into the screen's 8x8 cells by row and column, as PRINT does.
#pragma once

#include <string_view>

namespace vurn {

class Screen;

// Rows 1..25 and columns 1..40 or 1..80 (the raster width / 8). Rows 1..24 scroll; row 25
// never does. In 320x200 graphics text is colour 3 on 0, in 640x200 1 on 0, in the text modes
// the current foreground on the current background; each cell is overwritten whole.
class TextCursor {
 public:
  explicit TextCursor(Screen& screen);

  // After a mode change: cursor 1,1, colours 7 on 0, not past the edge.
  void reset();
  // CLS: the screen filled with the paper colour, cursor 1,1.
  void clear();

  // Text-mode colours: foreground 0..31 (16..31 the blinking forms, shown steady), background
  // 0..15 (taken MOD 8). Out of range throws ConsoleError.
  void setColours(int foreground, int background);
  int foreground() const { return foreground_; }
  int background() const { return background_; }

  // Throws ConsoleError for a row outside 1..25 or a column outside 1..width().
  void locate(int row, int column);
  void setVisible(bool visible);
  bool visible() const { return visible_; }
  // The scan lines the cursor covers, 0..31 as asked (a cell shows lines 0..7); a start
  // below the stop wraps round the cell. Out of range throws ConsoleError.
  void setScanLines(int start, int stop);

  // One item: moved to the next row first when it does not fit the rest of this one (never on
  // row 25 and never from column 1); an item longer than a row runs on over the next rows.
  void print(std::string_view item);
  // Characters with no look-ahead, wrapping at the edge.
  void write(std::string_view text);
  void comma();          // to the next 14-column zone, or the next line past the last zone
  void spc(int n);       // n MOD width spaces
  void tab(int column);  // to ((column-1) MOD width)+1, on the next line if already past it
  void endLine();
  // Backspace in line input: the cursor goes back over the last character typed, which may
  // sit at the end of this row (the cursor is past the edge) or of the row above, and
  // blanks it.
  void eraseBack();

  // As CSRLIN and POS report them: past the edge, the start of the next row.
  int row() const;
  int column() const;
  int width() const;

 private:
  void putChar(unsigned char code);
  void lineFeed();
  void scrollUp();
  void drawCell(int row, int column, unsigned char code);
  int ink() const;
  int paper() const;
  // Tells the screen where the cursor now stands and how it looks.
  void showCursor();

  Screen& screen_;
  int row_ = 1;
  int column_ = 1;
  bool pastEdge_ = false;  // the last column was written; the next character starts a new row
  bool visible_ = false;
  int startLine_ = 6;
  int stopLine_ = 7;
  int foreground_ = 7;
  int background_ = 0;
};

}  // namespace vurn
