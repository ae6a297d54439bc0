// Slicing the solids into unit cells and clipping the strokes against them, for one side.
#include "projection.h"

#include <cmath>

namespace vurn {
namespace {

// Spacing of the slices taken along the keel; the slack in rasterize depends on it to close the
// gaps between them.
constexpr double kKeelStep = 0.02;
constexpr double kStrokeStep = 0.05;

struct Flat {
  double x, z;
};

// The view turns with the bearing: at 0 the horizontal is the model's y, at a quarter turn its x,
// at a half turn y mirrored. Height passes through unchanged.
Flat project(const Point3& p, double bearing) {
  return {p.x * std::sin(bearing) + p.y * std::cos(bearing), p.z};
}

Point2 lattice(Flat p) { return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.z))}; }

// Splits the segment a-b into the pieces that lie outside (or, for details, inside) the solids.
void clipSegment(const Grid& grid, Flat a, Flat b, bool inside, std::vector<Polyline>& out) {
  const double length = std::hypot(b.x - a.x, b.z - a.z);
  // At least one step, so a segment of no length does not divide by zero below.
  const int steps = std::max(1, static_cast<int>(std::ceil(length / kStrokeStep)));
  bool open = false;
  Flat first{}, last{};
  // Ends the current piece at its last matching sample. One whose ends round to the same lattice
  // point would draw nothing and is dropped.
  auto close = [&]() {
    const Point2 from = lattice(first), to = lattice(last);
    if (open && !(from == to)) out.push_back({from, to});
    open = false;
  };
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const Flat p{a.x + (b.x - a.x) * t, a.z + (b.z - a.z) * t};
    // Floor, not a plain cast: -0.3 belongs to cell -1, where a cast would give 0.
    const bool solid = grid.filled(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.z)));
    if (solid == inside) {
      if (!open) first = p;
      open = true;
      last = p;
    } else {
      close();
    }
  }
  // A piece still open at the far end of the segment has no mismatching sample to close it.
  close();
}

// The stretches of the line at height z that have solid above and below them.
std::vector<Polyline> hatchRuns(const Grid& grid, int z) {
  std::vector<Polyline> runs;
  int start = 0;
  bool open = false;
  // One column past the grid, where filled is false, so a run reaching the last column is still
  // closed. Cells 3 to 7 give a run from 3 to 8.
  for (int c = grid.colMin(); c <= grid.colMax() + 1; ++c) {
    const bool covered = grid.filled(c, z - 1) && grid.filled(c, z);
    if (covered && !open) start = c;
    if (!covered && open) runs.push_back({{start, z}, {c, z}});
    open = covered;
  }
  return runs;
}

}  // namespace

Grid::Grid(int colMin, int colMax, int rows)
    : colMin_(colMin), colMax_(colMax), rows_(rows),
      cells_(static_cast<std::size_t>((colMax - colMin + 1) * rows), 0) {}

// Cells outside the grid count as open; the outline tracing and both clippers query past the edges
// and rely on this.
bool Grid::filled(int c, int r) const {
  if (c < colMin_ || c > colMax_ || r < 0 || r >= rows_) return false;
  return cells_[static_cast<std::size_t>((r * (colMax_ - colMin_ + 1)) + (c - colMin_))] != 0;
}

void Grid::fill(int c, int r) {
  if (c < colMin_ || c > colMax_ || r < 0 || r >= rows_) return;
  cells_[static_cast<std::size_t>((r * (colMax_ - colMin_ + 1)) + (c - colMin_))] = 1;
}

Grid rasterize(const ShapeModel& model, double bearing) {
  const auto [keelLow, keelHigh] = model.keelRange();
  const int reach = static_cast<int>(std::ceil(std::max(-keelLow, keelHigh))) + 12;
  Grid grid(-reach, reach, static_cast<int>(std::ceil(model.topHeight())) + 1);
  const double along = std::sin(bearing), across = std::cos(bearing);
  std::vector<Span> spans;
  for (int r = 0; r < grid.rows(); ++r) {
    const double z = r + 0.5;  // a cell is solid where the solid covers its centre
    for (double x = keelLow; x <= keelHigh; x += kKeelStep) {
      model.spans(x, z, spans);
      for (const auto& s : spans) {
        const double p1 = x * along + s.low * across, p2 = x * along + s.high * across;
        // Half a slice's projected spacing on each side makes neighbouring slices meet. Seen from
        // abeam a slice has almost no width and could otherwise miss every cell centre.
        const double slack = kKeelStep / 2 * std::abs(along);
        const double low = std::min(p1, p2) - slack, high = std::max(p1, p2) + slack;
        // Columns whose centre c + 0.5 lies within the span: 1.2 to 3.6 fills 1, 2 and 3.
        for (int c = static_cast<int>(std::ceil(low - 0.5)); c <= static_cast<int>(std::floor(high - 0.5)); ++c)
          grid.fill(c, r);
      }
    }
  }
  return grid;
}

std::vector<LineGroup> projectStrokes(const ShapeModel& model, const Grid& grid, double bearing) {
  std::vector<LineGroup> groups;
  for (const auto& band : model.hatches)
    for (int z = band.z0; z <= band.z1; ++z)
      for (const auto& run : hatchRuns(grid, z))
        groups.push_back({band.colour < 0 ? model.colour : band.colour, {run}, true});
  for (const auto& group : model.strokes) {
    LineGroup out{model.colour, {}, false};
    // Each segment is clipped alone, so every piece has just two points, as the duplicate check in
    // writeMacro needs.
    for (const auto& line : group.lines)
      for (std::size_t i = 0; i + 1 < line.size(); ++i)
        clipSegment(grid, project(line[i], bearing), project(line[i + 1], bearing), group.detail, out.pieces);
    // May hold no pieces when everything was clipped away; writeMacro skips such groups.
    groups.push_back(out);
  }
  return groups;
}

}  // namespace vurn
