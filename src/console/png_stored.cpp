// Writes the screen as a PNG without libpng, for the browser build: RGB rows kept in
// "stored" (uncompressed) deflate blocks, so the file needs no compressor, only two checksums.
#include "console/png.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

#include "console/console.h"
#include "console/cursor_overlay.h"
#include "console/screen.h"

namespace vurn {

namespace {

using Bytes = std::vector<std::uint8_t>;

void put32(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::uint32_t adler32(const Bytes& data) {
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

void chunk(Bytes& out, const char* type, const Bytes& body) {
  put32(out, static_cast<std::uint32_t>(body.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  put32(out, crc32(out.data() + start, out.size() - start));
}

// Each row starts with filter 0 (none), then its pixels as the screenshot shows them.
Bytes rawRows(const Screen& screen) {
  Bytes raw;
  const std::optional<CursorBar> cursor = cursorBar(screen);  // steady on in a picture
  for (int y = 0; y < screen.height(); ++y) {
    raw.push_back(0);
    for (int x = 0; x < screen.width(); ++x) {
      const Rgb c = shownRgb(screen, cursor, x, y);
      raw.insert(raw.end(), {c.r, c.g, c.b});
    }
  }
  return raw;
}

// A zlib stream of stored blocks of at most 65535 bytes each.
Bytes storedZlib(const Bytes& raw) {
  Bytes z{0x78, 0x01};
  for (std::size_t at = 0; at == 0 || at < raw.size();) {
    const std::size_t size = std::min<std::size_t>(65535, raw.size() - at);
    const bool last = at + size == raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(static_cast<std::uint8_t>(size));
    z.push_back(static_cast<std::uint8_t>(size >> 8));
    z.push_back(static_cast<std::uint8_t>(~size));
    z.push_back(static_cast<std::uint8_t>(~size >> 8));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at), raw.begin() + static_cast<std::ptrdiff_t>(at + size));
    at += size;
    if (last) break;
  }
  put32(z, adler32(raw));
  return z;
}

}  // namespace

void writePng(const Screen& screen, const std::string& path) {
  Bytes header;
  put32(header, static_cast<std::uint32_t>(screen.width()));
  put32(header, static_cast<std::uint32_t>(screen.height()));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, no filter choice, no interlace
  Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  chunk(file, "IHDR", header);
  chunk(file, "IDAT", storedZlib(rawRows(screen)));
  chunk(file, "IEND", {});
  std::ofstream out(path, std::ios::binary);
  if (!out) throw ConsoleError("cannot write picture " + path + ": " + std::strerror(errno));
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  if (!out.flush()) throw ConsoleError("cannot write picture " + path + ": write failed");
}

}  // namespace vurn
