// Every field of the game state by its name, for the state dump and for setting a field by
// name in a scripted run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/sprite.h"

namespace vurn {

struct GameState;

enum class FieldKind { number, text, sprite };

// One named field. A table has one size per index, each counting index 0, which the game
// leaves unused where it numbers from 1.
struct StateField {
  std::string_view name;
  FieldKind kind = FieldKind::number;
  std::vector<int> sizes;
  float& (*number)(GameState&, const int* index) = nullptr;
  std::string& (*text)(GameState&, const int* index) = nullptr;
  Sprite& (*sprite)(GameState&, const int* index) = nullptr;
};

// The fields record by record, in the order the records are kept.
const std::vector<StateField>& stateFields();

// A numeric field and its indices, from "boatX", "damage[6]" or "route[3][2][1]".
struct FieldRef {
  const StateField* field = nullptr;
  std::vector<int> index;
};

// Throws ConsoleError naming the reference when it names no numeric field, has the wrong
// number of indices or an index out of range.
FieldRef parseFieldRef(std::string_view text);
float& fieldValue(GameState& state, const FieldRef& ref);

}  // namespace vurn
