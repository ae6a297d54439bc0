// The outline of a side view: the edge of the solid cells traced from the waterline at the
// viewer's left, over the top, down to the waterline at the right; then straightened.
#pragma once

#include "projection.h"

namespace vurn {

// Unit steps along the cells' edge, solid on the right-hand side. Throws when the solids do
// not touch the waterline.
Polyline traceOutline(const Grid& grid);

// Drops corners that lie within `tolerance` of a straight line through their neighbours, so
// 45-degree staircases become diagonals while one-unit steps stay.
Polyline straighten(const Polyline& path, double tolerance);

// The index of the path's vertex nearest to p, inserting the nearest point of a segment as a
// new vertex when that is nearer than every vertex.
std::size_t anchorAt(Polyline& path, Point2 p);

}  // namespace vurn
