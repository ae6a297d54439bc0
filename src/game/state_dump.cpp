// Writing the game state as one JSON object.
#include "game/state_dump.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "console/shortest_float.h"
#include "state/state_fields.h"

namespace vurn {

namespace {

// The shortest text that reads back as the same single-precision number.
void appendNumber(std::string& out, float v) {
  // JSON has no notation for infinity or NaN, so both become null and the dump stays parseable.
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  out += shortestText(v);
}

void appendString(std::string& out, const std::string& s) {
  out += '"';
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7f) {
      // An escape takes six characters and the closing zero, so seven of the eight bytes are used.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
}

// A sprite as its size and one string of pixel values per row.
void appendSprite(std::string& out, const Sprite& sprite) {
  out += "{\"width\":" + std::to_string(sprite.width) + ",\"height\":" + std::to_string(sprite.height) +
         ",\"rows\":[";
  for (int y = 0; y < sprite.height; ++y) {
    if (y) out += ',';
    out += '"';
    // Pixels lie row after row: with width 3, x 2 of row 1 is pixels[5]. Adding the value to '0'
    // turns 0 to 9 into one digit each, so a column in the string is a column of the sprite.
    for (int x = 0; x < sprite.width; ++x) out += static_cast<char>('0' + sprite.pixels[y * sprite.width + x]);
    out += '"';
  }
  out += "]}";
}

// The index array must hold one entry for each size of the field, which appendTable has filled by
// the time it calls this.
void appendValue(std::string& out, GameState& state, const StateField& field, const int* index) {
  switch (field.kind) {
    case FieldKind::number: appendNumber(out, field.number(state, index)); break;
    case FieldKind::text: appendString(out, field.text(state, index)); break;
    case FieldKind::sprite: appendSprite(out, field.sprite(state, index)); break;
  }
}

// Nested arrays over the field's indices, from index 0.
void appendTable(std::string& out, GameState& state, const StateField& field, std::vector<int>& index,
                 std::size_t depth) {
  // Each level of the recursion fixes one index. Sizes {2, 3} give [[a,b,c],[d,e,f]], and a field
  // without sizes is at full depth at once, so it is written as a bare value without brackets.
  if (depth == field.sizes.size()) {
    appendValue(out, state, field, index.data());
    return;
  }
  out += '[';
  for (int i = 0; i < field.sizes[depth]; ++i) {
    if (i) out += ',';
    index[depth] = i;
    appendTable(out, state, field, index, depth + 1);
  }
  out += ']';
}

}  // namespace

std::string stateJson(Game& game) {
  std::string out = "{\n";
  for (const auto& field : stateFields()) {
    out += "  \"" + std::string(field.name) + "\": ";
    std::vector<int> index(field.sizes.size());
    appendTable(out, game.state, field, index, 0);
    // The comma can follow every field, the last one too, because screen, steps and passes come
    // after the loop.
    out += ",\n";
  }
  out += "  \"screen\": \"" + std::string(screenName(game.screen)) + "\",\n";
  out += "  \"steps\": " + std::to_string(game.steps) + ",\n";
  out += "  \"passes\": " + std::to_string(game.passes) + "\n}\n";
  return out;
}

void writeStateJson(Game& game, const std::string& path) {
  std::ofstream file(path, std::ios::binary);
  file << stateJson(game);
  // A failed open leaves the stream in a failed state, so this one test after the output also
  // covers a path that could not be opened.
  if (!file) throw ConsoleError("cannot write the state file \"" + path + "\"");
}

}  // namespace vurn
