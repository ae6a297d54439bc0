// Drawing the strip, the key card and the ring in the window's pixels.
#include "console/sdl/aids_drawing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "console/font.h"
#include "console/sdl/bridge_strip.h"
#include "console/frame.h"

namespace vurn {

namespace {

constexpr int cell = 8;                 // the font's cells are 8 x 8
constexpr int stripWidth = BridgeStrip::pixelColumns;
constexpr int stripColumns = stripWidth / cell;

// RGBI colours of the aids.
constexpr int black = 0;
constexpr int lightGrey = 7;
constexpr int lightCyan = 11;
constexpr int yellow = 14;
constexpr int white = 15;

constexpr const char* closeCardText = "ANY KEY GOES ON";
// The ring's blink, on as long as off: each turn costs the window a frame, so it is no
// quicker than an eye needs to catch it.
constexpr double ringBlinkMs = 600;

std::string cut(std::string_view text, std::size_t columns) {
  return std::string(text.substr(0, std::min(text.size(), columns)));
}

std::uint32_t stripInk(StripTone tone) {
  switch (tone) {
    case StripTone::status: return rgbiArgb(lightGrey);
    case StripTone::event: return rgbiArgb(yellow);
    case StripTone::paused: return rgbiArgb(white);
  }
  return rgbiArgb(white);
}

void fillRect(ArgbCanvas canvas, int x, int y, int w, int h, std::uint32_t colour) {
  for (int row = y; row < y + h; ++row) {
    for (int column = x; column < x + w; ++column) canvas.set(column, row, colour);
  }
}

void frameRect(ArgbCanvas canvas, int x, int y, int w, int h, std::uint32_t colour) {
  for (int column = x; column < x + w; ++column) {
    canvas.set(column, y, colour);
    canvas.set(column, y + h - 1, colour);
  }
  for (int row = y; row < y + h; ++row) {
    canvas.set(x, row, colour);
    canvas.set(x + w - 1, row, colour);
  }
}

// The card's text: columns across the widest of its lines, rows down.
struct CardSize {
  int keysColumns = 0;
  int columns = 0;
  int rows = 0;
};

constexpr int cardMargin = 6;

// The columns the card's text would take, and the most the picture has room for.
int wantedColumns(const KeyCard& card, int& keysColumns) {
  std::size_t meaning = 0;
  keysColumns = 0;
  for (const KeyCardLine& line : card.lines) {
    keysColumns = std::max(keysColumns, static_cast<int>(line.keys.size()));
    meaning = std::max(meaning, line.meaning.size());
  }
  return std::max({static_cast<int>(card.title.size()), static_cast<int>(std::string_view(closeCardText).size()),
                   keysColumns + 2 + static_cast<int>(meaning)});
}

int roomColumns(int width) { return (width - 2 * cardMargin) / cell; }

CardSize measure(const KeyCard& card, int width) {
  CardSize size;
  size.columns = std::min(wantedColumns(card, size.keysColumns), roomColumns(width));
  size.rows = static_cast<int>(card.lines.size()) + 4;  // title, a gap, the keys, a gap, how to close
  return size;
}

// Pixels down the card: a row of space under each line when the picture has room for it.
int rowHeight(int rows, int height) { return rows * (cell + 1) + 2 * cardMargin <= height ? cell + 1 : cell; }

// The card's black box with its frame, centred; the top left of its first line of text.
std::pair<int, int> drawCardBox(ArgbCanvas canvas, const CardSize& size, int lineHeight) {
  const int w = size.columns * cell + 2 * cardMargin;
  const int h = size.rows * lineHeight + 2 * cardMargin - (lineHeight - cell);
  const int left = (canvas.width - w) / 2;
  const int top = std::max(0, (canvas.height() - h) / 2);
  fillRect(canvas, left, top, w, h, rgbiArgb(black));
  frameRect(canvas, left + 2, top + 2, w - 4, h - 4, rgbiArgb(lightCyan));
  return {left + cardMargin, top + cardMargin};
}

}  // namespace

void drawText(ArgbCanvas canvas, int x, int y, std::string_view text, std::uint32_t ink) {
  for (unsigned char code : text) {
    const Glyph& g = glyph(code);
    for (int row = 0; row < cell; ++row) {
      for (int column = 0; column < cell; ++column) {
        if ((g[row] >> (7 - column)) & 1) canvas.set(x + column, y + row, ink);
      }
    }
    x += cell;
  }
}

void drawStrip(const std::vector<std::string>& lines, StripTone tone, std::vector<std::uint32_t>& pixels) {
  pixels.assign(static_cast<std::size_t>(stripWidth) * BridgeStrip::pixelRows, rgbiArgb(black));
  ArgbCanvas canvas{pixels, stripWidth};
  const int count = std::min(static_cast<int>(lines.size()), BridgeStrip::textRows);
  for (int i = 0; i < count; ++i) {
    // One row of paper above each line, and one more between the two.
    drawText(canvas, 0, 1 + i * (cell + 2), cut(lines[i], stripColumns), stripInk(tone));
  }
}

std::vector<std::string> pausedLines() { return {"PAUSED", closeCardText}; }

bool keyCardFits(const KeyCard& card, int width, int height) {
  int keysColumns = 0;
  const int rows = static_cast<int>(card.lines.size()) + 4;
  return wantedColumns(card, keysColumns) <= roomColumns(width) && rows * cell + 2 * cardMargin <= height;
}

void drawKeyCard(const KeyCard& card, ArgbCanvas canvas) {
  const CardSize size = measure(card, canvas.width);
  const int lineHeight = rowHeight(size.rows, canvas.height());
  const auto [x, top] = drawCardBox(canvas, size, lineHeight);
  auto rowY = [&, top = top](int row) { return top + row * lineHeight; };
  // Centred on the card's width.
  auto centreX = [&, x = x](std::string_view text) {
    return x + (size.columns - static_cast<int>(std::min<std::size_t>(text.size(), size.columns))) * cell / 2;
  };
  drawText(canvas, centreX(card.title), rowY(0), cut(card.title, size.columns), rgbiArgb(yellow));
  const int meaningX = x + (size.keysColumns + 2) * cell;
  const int meaningColumns = std::max(0, size.columns - size.keysColumns - 2);
  for (std::size_t i = 0; i < card.lines.size(); ++i) {
    const int y = rowY(2 + static_cast<int>(i));
    drawText(canvas, x, y, cut(card.lines[i].keys, size.columns), rgbiArgb(lightCyan));
    drawText(canvas, meaningX, y, cut(card.lines[i].meaning, meaningColumns), rgbiArgb(white));
  }
  drawText(canvas, centreX(closeCardText), rowY(size.rows - 1), closeCardText, rgbiArgb(lightGrey));
}

void drawBoatRing(ScreenDot dot, ArgbCanvas canvas) {
  // A screen pixel is 1.2 times as tall as it is wide on the 4:3 picture: the ring is drawn
  // that much flatter in pixels, so it shows round.
  constexpr double radius = 5;
  constexpr int steps = 64;
  for (int ring = 0; ring < 2; ++ring) {
    const double across = radius + 1 - ring;
    const double down = across / 1.2;
    const std::uint32_t colour = rgbiArgb(ring == 0 ? black : white);
    for (int i = 0; i < steps; ++i) {
      const double a = i * 2 * 3.14159265358979 / steps;
      canvas.set(dot.x + static_cast<int>(std::lround(across * std::cos(a))),
                 dot.y + static_cast<int>(std::lround(down * std::sin(a))), colour);
    }
  }
}

bool ringBlinkOn(double ms) { return static_cast<long long>(std::floor(ms / ringBlinkMs)) % 2 == 0; }

double nextRingBlinkMs(double ms) { return (std::floor(ms / ringBlinkMs) + 1) * ringBlinkMs; }

}  // namespace vurn
