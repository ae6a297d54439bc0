// A shape model seen from one side: its solids as a grid of unit cells, its strokes as
// lines on the unit lattice. x runs to the viewer's right, z up from the waterline.
#pragma once

#include <vector>

#include "shape_model.h"

namespace vurn {

struct Point2 {
  int x = 0, z = 0;
  bool operator==(const Point2&) const = default;
};
using Polyline = std::vector<Point2>;

// Unit cells; cell (c, r) covers x c..c+1 and z r..r+1.
class Grid {
 public:
  Grid(int colMin, int colMax, int rows);
  bool filled(int c, int r) const;
  void fill(int c, int r);
  int colMin() const { return colMin_; }
  int colMax() const { return colMax_; }
  int rows() const { return rows_; }

 private:
  int colMin_, colMax_, rows_;
  std::vector<char> cells_;
};

// `bearing` is the angle between the model's heading and the line of sight, radians:
// 0 seen from astern, pi/2 crossing from left to right, pi bow-on.
Grid rasterize(const ShapeModel& model, double bearing);

// The lines of one stroke group or hatch line as they show from this side, in one colour.
struct LineGroup {
  int colour = 0;
  std::vector<Polyline> pieces;
  bool hatching = false;  // drawn before the outline and kept inside it
};

// Each stroke group's visible pieces (rigging where it stands clear of the solids, detail
// where it lies on them), then each run of each hatch band.
std::vector<LineGroup> projectStrokes(const ShapeModel& model, const Grid& grid, double bearing);

}  // namespace vurn
