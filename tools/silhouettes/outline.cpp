// Tracing and straightening the outline of a side view.
#include "outline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace vurn {
namespace {

// Directions in turning order: up, right (east), down, left (west).
constexpr std::array<Point2, 4> kSteps = {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

// Whether the edge leaving vertex v in direction d has solid on its right and open on its left.
bool edgeLeaves(const Grid& g, Point2 v, int d) {
  switch (d) {
    case 0: return g.filled(v.x, v.z) && !g.filled(v.x - 1, v.z);             // up a west wall
    case 1: return g.filled(v.x, v.z - 1) && !g.filled(v.x, v.z);             // along a top
    case 2: return g.filled(v.x - 1, v.z - 1) && !g.filled(v.x, v.z - 1);     // down an east wall
    default: return g.filled(v.x - 1, v.z) && !g.filled(v.x - 1, v.z - 1);    // along a bottom
  }
}

double distanceToSegment(double px, double pz, Point2 a, Point2 b, double& t) {
  const double dx = b.x - a.x, dz = b.z - a.z;
  const double lengthSquared = dx * dx + dz * dz;
  t = lengthSquared == 0 ? 0 : std::clamp(((px - a.x) * dx + (pz - a.z) * dz) / lengthSquared, 0.0, 1.0);
  return std::hypot(a.x + t * dx - px, a.z + t * dz - pz);
}

void straightenRange(const Polyline& path, std::size_t first, std::size_t last, double tolerance,
                     std::vector<bool>& keep) {
  if (last <= first + 1) return;
  double worst = -1;
  std::size_t worstAt = first;
  for (std::size_t i = first + 1; i < last; ++i) {
    double t = 0;
    const double d = distanceToSegment(path[i].x, path[i].z, path[first], path[last], t);
    if (d > worst) {
      worst = d;
      worstAt = i;
    }
  }
  if (worst <= tolerance) return;
  keep[worstAt] = true;
  straightenRange(path, first, worstAt, tolerance, keep);
  straightenRange(path, worstAt, last, tolerance, keep);
}

}  // namespace

Polyline traceOutline(const Grid& grid) {
  int start = grid.colMin();
  while (start <= grid.colMax() && !grid.filled(start, 0)) ++start;
  if (start > grid.colMax()) throw std::runtime_error("the solids do not reach the waterline");
  Polyline path{{start, 0}};
  int heading = 0;
  const int limit = 4 * (grid.colMax() - grid.colMin() + 2) * (grid.rows() + 1);
  for (int step = 0; step < limit; ++step) {
    const Point2 v = path.back();
    int next = -1;
    for (int turn : {1, 0, 3}) {  // right, straight on, left: hug the solid
      const int d = (heading + turn) % 4;
      if (edgeLeaves(grid, v, d)) {
        next = d;
        break;
      }
    }
    if (next < 0) throw std::runtime_error("the outline breaks off");
    if (next == 3 && v.z == 0) return path;  // back on the waterline at the right
    heading = next;
    path.push_back({v.x + kSteps[next].x, v.z + kSteps[next].z});
  }
  throw std::runtime_error("the outline does not come back to the waterline");
}

Polyline straighten(const Polyline& path, double tolerance) {
  if (path.size() < 3) return path;
  std::vector<bool> keep(path.size(), false);
  keep.front() = keep.back() = true;
  straightenRange(path, 0, path.size() - 1, tolerance, keep);
  Polyline out;
  for (std::size_t i = 0; i < path.size(); ++i)
    if (keep[i]) out.push_back(path[i]);
  return out;
}

std::size_t anchorAt(Polyline& path, Point2 p) {
  auto distance = [&](Point2 q) { return std::hypot(q.x - p.x, q.z - p.z); };
  std::size_t best = 0;
  for (std::size_t i = 1; i < path.size(); ++i)
    if (distance(path[i]) < distance(path[best])) best = i;
  // A point inside a segment, if one lies nearer than every vertex.
  std::size_t splitAfter = path.size();
  Point2 split{};
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    double t = 0;
    distanceToSegment(p.x, p.z, path[i], path[i + 1], t);
    const Point2 on{static_cast<int>(std::lround(path[i].x + t * (path[i + 1].x - path[i].x))),
                    static_cast<int>(std::lround(path[i].z + t * (path[i + 1].z - path[i].z)))};
    const double bar = splitAfter < path.size() ? distance(split) : distance(path[best]);
    if (distance(on) < bar && !(on == path[i]) && !(on == path[i + 1])) {
      splitAfter = i;
      split = on;
    }
  }
  if (splitAfter == path.size()) return best;
  path.insert(path.begin() + static_cast<std::ptrdiff_t>(splitAfter + 1), split);
  return splitAfter + 1;
}

}  // namespace vurn
