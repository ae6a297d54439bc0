// The window tests' eyes: grabs a window of the virtual display as a picture, and reads and
// compares pictures as a player's eyes would; its `event` mode opens a window with the aids
// and tells it an event, as the game's rules will.
//   window_probe grab WINDOW OUT.png            the window's pixels; prints "WIDTH HEIGHT"
//   window_probe same SHOT.png GRAB.png X Y      the shot lies pixel for pixel at X,Y
//   window_probe changes SHOT.png GRAB.png X Y   the box of the pixels that differ, or "none"
//   window_probe outside GRAB.png X Y W H        the one colour round that box, or "mixed"
//   window_probe text GRAB.png X Y COLUMNS       the screen font's text there (black paper)
//   window_probe find GRAB.png TEXT              where that text is: "X Y", or nothing
//   window_probe event LINE1 LINE2               a window with the aids, told one event
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/sdl/sdl_frontend.h"
#include "font_reader.h"

namespace {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "window_probe: %s\n", what.c_str());
  std::exit(2);
}

Picture readPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) fail("cannot read " + path);
  image.format = PNG_FORMAT_BGRA;  // 0xAARRGGBB in a little-endian word
  Picture p{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  p.pixels.resize(static_cast<std::size_t>(p.width) * p.height);
  if (!png_image_finish_read(&image, nullptr, p.pixels.data(), 0, nullptr)) fail("cannot read " + path);
  return p;
}

void writePng(const Picture& p, const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(p.width);
  image.height = static_cast<png_uint_32>(p.height);
  image.format = PNG_FORMAT_BGRA;
  if (!png_image_write_to_file(&image, path.c_str(), 0, p.pixels.data(), 0, nullptr)) fail("cannot write " + path);
}

int grab(const char* window, const std::string& out) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) fail("no display");
  const Window id = std::strtoul(window, nullptr, 0);
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, id, &attributes)) fail("no window " + std::string(window));
  XImage* image = XGetImage(display, id, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (image == nullptr) fail("cannot grab window " + std::string(window));
  Picture p{attributes.width, attributes.height, {}};
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) p.pixels.push_back(0xFF000000u | (XGetPixel(image, x, y) & 0xFFFFFF));
  }
  XDestroyImage(image);
  XCloseDisplay(display);
  writePng(p, out);
  std::printf("%d %d\n", p.width, p.height);
  return 0;
}

// The box, in the shot's pixels, of those the grab at (x, y) shows otherwise.
int changes(const Picture& shot, const Picture& grabbed, int x, int y, bool quiet) {
  int left = shot.width, top = shot.height, right = -1, bottom = -1;
  for (int sy = 0; sy < shot.height; ++sy) {
    for (int sx = 0; sx < shot.width; ++sx) {
      const int gx = x + sx, gy = y + sy;
      const bool inside = gx >= 0 && gy >= 0 && gx < grabbed.width && gy < grabbed.height;
      if (inside && grabbed.at(gx, gy) == shot.at(sx, sy)) continue;
      left = std::min(left, sx), top = std::min(top, sy), right = std::max(right, sx), bottom = std::max(bottom, sy);
    }
  }
  if (right < 0) {
    if (!quiet) std::printf("none\n");
    return 0;
  }
  std::printf("%d %d %d %d\n", left, top, right, bottom);
  return 1;
}

int outside(const Picture& p, int x, int y, int w, int h) {
  bool first = true;
  std::uint32_t colour = 0;
  for (int py = 0; py < p.height; ++py) {
    for (int px = 0; px < p.width; ++px) {
      if (px >= x && px < x + w && py >= y && py < y + h) continue;
      if (first) colour = p.at(px, py), first = false;
      if (p.at(px, py) != colour) {
        std::printf("mixed\n");
        return 1;
      }
    }
  }
  std::printf("#%06X\n", colour & 0xFFFFFF);
  return 0;
}

int find(const Picture& p, const std::string& text) {
  const int columns = static_cast<int>(text.size());
  for (int y = 0; y + 8 <= p.height; ++y) {
    for (int x = 0; x + 8 * columns <= p.width; ++x) {
      if (vurn::readText(p.pixels, p.width, x, y, columns, 0xFF000000u) == text) {
        std::printf("%d %d\n", x, y);
        return 0;
      }
    }
  }
  return 1;
}

// A window with the aids whose status is fixed, told one event; it runs until closed.
int event(const std::string& line1, const std::string& line2) {
  vurn::SdlOptions options;
  options.scale = 1;
  options.integerScaling = true;
  options.mute = true;
  options.title = "VURN AIDS PROBE";
  options.aids = vurn::WindowAids{[] { return std::vector<std::string>{"STATUS LINE"}; }, {}, {}};
  try {
    auto frontend = vurn::makeSdlFrontend(options);
    vurn::Console console(*frontend);
    console.screenMode(vurn::ScreenMode::Graphics320);
    frontend->bridgeEvent({line1, line2});
    while (true) console.waitMs(100);
  } catch (const vurn::ProgramEnd&) {
    return 0;
  } catch (const std::exception& e) {
    fail(e.what());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> a(argv + 1, argv + argc);
  auto number = [&](std::size_t i) { return i < a.size() ? std::atoi(a[i].c_str()) : 0; };
  const std::string mode = a.empty() ? "" : a[0];
  if (mode == "grab" && a.size() == 3) return grab(a[1].c_str(), a[2]);
  if (mode == "same" && a.size() == 5) return changes(readPng(a[1]), readPng(a[2]), number(3), number(4), true);
  if (mode == "changes" && a.size() == 5) return changes(readPng(a[1]), readPng(a[2]), number(3), number(4), false);
  if (mode == "outside" && a.size() == 6) return outside(readPng(a[1]), number(2), number(3), number(4), number(5));
  if (mode == "text" && a.size() == 5) {
    const Picture p = readPng(a[1]);
    std::printf("%s\n", vurn::readText(p.pixels, p.width, number(2), number(3), number(4), 0xFF000000u).c_str());
    return 0;
  }
  if (mode == "find" && a.size() == 3) return find(readPng(a[1]), a[2]);
  if (mode == "event" && a.size() == 3) return event(a[1], a[2]);
  fail("usage: see the top of window_probe.cpp");
}
