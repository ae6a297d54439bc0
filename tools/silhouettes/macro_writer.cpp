// The graphics macro string of one side view: the hatching, then an outline walk with the
// stroke groups hung on it.
#include "macro_writer.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "outline.h"

namespace vurn {
namespace {

enum class Pen { draw, blank, back };  // back: drawn, then the pen returns (the N prefix)

struct Move {
  int dir = 0;  // index into kLetters
  int count = 0;
  Pen pen = Pen::draw;
};

constexpr char kLetters[8] = {'U', 'E', 'R', 'F', 'D', 'G', 'L', 'H'};
constexpr Point2 kVectors[8] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};

int direction(int dx, int dz) {
  for (int d = 0; d < 8; ++d)
    if (kVectors[d].x == dx && kVectors[d].z == dz) return d;
  return -1;
}

int sign(int v) { return (v > 0) - (v < 0); }

void push(std::vector<Move>& moves, int dir, int count, Pen pen, bool merge) {
  if (count == 0) return;
  if (merge && !moves.empty() && moves.back().dir == dir && moves.back().pen == pen)
    moves.back().count += count;
  else
    moves.push_back({dir, count, pen});
}

// A segment as straight and diagonal unit moves, the diagonals spread evenly along it.
void appendSegment(std::vector<Move>& moves, Point2 from, Point2 to, Pen pen, bool mergeFirst) {
  const int dx = to.x - from.x, dz = to.z - from.z;
  const int steps = std::max(std::abs(dx), std::abs(dz));
  const int diagonals = std::min(std::abs(dx), std::abs(dz));
  const int diagonal = direction(sign(dx), sign(dz));
  const int straight = std::abs(dx) >= std::abs(dz) ? direction(sign(dx), 0) : direction(0, sign(dz));
  if (pen == Pen::blank) {  // nothing shows, so the fewest moves: the diagonal, then the rest
    push(moves, diagonal, diagonals, pen, mergeFirst);
    push(moves, straight, steps - diagonals, pen, mergeFirst || diagonals > 0);
    return;
  }
  bool merge = mergeFirst;
  for (int i = 0; i < steps; ++i) {
    const bool isDiagonal = (2 * (i + 1) * diagonals + steps) / (2 * steps) > (2 * i * diagonals + steps) / (2 * steps);
    push(moves, isDiagonal ? diagonal : straight, 1, pen, merge);
    merge = true;
  }
}

// A group drawn from the anchor and walked back move by move: a move and its exact reverse
// land on the same pixel at every scale, where merged or shortened returns would not.
std::vector<Move> groupMoves(Point2 anchor, const std::vector<Polyline>& pieces) {
  std::vector<Move> moves;
  Point2 pen = anchor;
  for (const auto& piece : pieces) {
    appendSegment(moves, pen, piece.front(), Pen::blank, true);
    for (std::size_t i = 0; i + 1 < piece.size(); ++i)
      appendSegment(moves, piece[i], piece[i + 1], Pen::draw, true);
    pen = piece.back();
  }
  std::vector<Move> out = moves;
  for (auto it = moves.rbegin(); it != moves.rend(); ++it) out.push_back({(it->dir + 4) % 8, it->count, Pen::blank});
  // A drawn move followed by its reverse is the N prefix; a blank one followed by its reverse is nothing.
  std::vector<Move> folded;
  for (const auto& m : out) {
    const bool reverses = !folded.empty() && folded.back().pen != Pen::back && m.pen == Pen::blank &&
                          folded.back().count == m.count && (folded.back().dir + 4) % 8 == m.dir;
    if (!reverses) {
      folded.push_back(m);
    } else if (folded.back().pen == Pen::draw) {
      folded.back().pen = Pen::back;
    } else {
      folded.pop_back();
    }
  }
  return folded;
}

// A colour change rides on the move it comes before.
struct Emitted {
  std::vector<Move> moves;
  std::map<std::size_t, int> colourBefore;  // move index -> colour to select first

  void colour(int c, int& current) {
    if (c == current) return;
    colourBefore[moves.size()] = c;
    current = c;
  }
};

std::string text(const Emitted& out) {
  std::string s;
  for (std::size_t i = 0; i < out.moves.size(); ++i) {
    const auto colour = out.colourBefore.find(i);
    if (colour != out.colourBefore.end()) s += "C" + std::to_string(colour->second);
    const Move& m = out.moves[i];
    if (m.pen == Pen::blank) s += 'B';
    if (m.pen == Pen::back) s += 'N';
    s += kLetters[m.dir];
    if (m.count != 1) s += std::to_string(m.count);
  }
  return s;
}

using Segment = std::pair<std::pair<int, int>, std::pair<int, int>>;

// Drops pieces already drawn by an earlier group (masts in line seen from astern).
std::vector<Polyline> unseen(const std::vector<Polyline>& pieces, std::set<Segment>& drawn) {
  std::vector<Polyline> out;
  for (const auto& p : pieces) {
    const std::pair<int, int> a{p.front().x, p.front().z}, b{p.back().x, p.back().z};
    if (drawn.count({a, b}) || drawn.count({b, a})) continue;
    drawn.insert({a, b});
    out.push_back(p);
  }
  return out;
}

// The hatching, before the outline, in one pass from the outline's start on the waterline:
// row by row upward, each row taken the other way from the last, every climb a one-unit
// move. Climbing back down by the same one-unit moves lands exactly on the waterline at any
// scale, so no dark line ever shows below it. Rows stop a unit short of the outline at each
// end, so the truncation of scaled moves never lets them poke through it.
Point2 writeHatching(Emitted& out, int& current, Point2 pen, const std::vector<LineGroup>& groups) {
  if (groups.empty()) return pen;
  out.colour(groups.front().colour, current);  // the hatching is all in the first band's colour
  std::map<int, std::vector<Polyline>> rows;
  for (const auto& g : groups)
    for (const auto& p : g.pieces) {
      const int left = std::min(p.front().x, p.back().x) + 1, right = std::max(p.front().x, p.back().x) - 1;
      if (right > left) rows[p.front().z].push_back({{left, p.front().z}, {right, p.front().z}});
    }
  std::vector<int> climbs;  // the sign of each one-unit climb's horizontal part
  bool rightward = true;
  for (auto& [z, pieces] : rows) {
    std::sort(pieces.begin(), pieces.end(), [&](const Polyline& a, const Polyline& b) {
      return rightward ? a.front().x < b.front().x : a.front().x > b.front().x;
    });
    for (auto piece : pieces) {
      if (!rightward) std::reverse(piece.begin(), piece.end());
      while (pen.z < piece.front().z) {
        const int dx = sign(piece.front().x - pen.x);
        push(out.moves, direction(dx, 1), 1, Pen::blank, false);
        climbs.push_back(dx);
        pen = {pen.x + dx, pen.z + 1};
      }
      appendSegment(out.moves, pen, piece.front(), Pen::blank, false);
      appendSegment(out.moves, piece.front(), piece.back(), Pen::draw, false);
      pen = piece.back();
    }
    rightward = !rightward;
  }
  for (auto it = climbs.rbegin(); it != climbs.rend(); ++it) {
    push(out.moves, direction(-*it, -1), 1, Pen::blank, false);
    pen = {pen.x - *it, pen.z - 1};
  }
  return pen;
}

}  // namespace

std::string writeMacro(int colour, Polyline outline, const std::vector<LineGroup>& groups) {
  std::set<Segment> drawn;
  struct Hung {
    Point2 anchor;
    LineGroup lines;
  };
  std::vector<Hung> hung;
  std::vector<LineGroup> hatching;
  for (const auto& group : groups) {
    if (group.hatching) {
      hatching.push_back(group);
      continue;
    }
    LineGroup visible{group.colour, unseen(group.pieces, drawn)};
    if (visible.pieces.empty()) continue;
    const std::size_t at = anchorAt(outline, visible.pieces.front().front());
    hung.push_back({outline[at], std::move(visible)});
  }
  Emitted out;
  int current = -1;
  appendSegment(out.moves, {0, 0}, outline.front(), Pen::blank, false);
  const Point2 pen = writeHatching(out, current, outline.front(), hatching);
  out.colour(colour, current);
  appendSegment(out.moves, pen, outline.front(), Pen::blank, false);
  bool merge = false;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    for (auto& [anchor, lines] : hung) {
      if (!(anchor == outline[i]) || lines.pieces.empty()) continue;
      out.colour(lines.colour, current);
      for (const auto& m : groupMoves(anchor, lines.pieces)) out.moves.push_back(m);
      lines.pieces.clear();
      merge = false;
    }
    if (i + 1 < outline.size()) {
      out.colour(colour, current);
      appendSegment(out.moves, outline[i], outline[i + 1], Pen::draw, merge && out.colourBefore.count(out.moves.size()) == 0);
      merge = true;
    }
  }
  return text(out);
}

}  // namespace vurn
