// The solids of a shape model sliced across the keel, and the reader of the model file.
#include "shape_model.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vurn {
namespace {

// Heights between two deck points are interpolated linearly, so points (0,2) and (10,4) give 3 at
// x 5; beyond either end the end height holds. The points must run stern to bow. With no deck the
// height is 0, so hullSpan covers nothing from the waterline up.
double deckHeight(const Hull& hull, double x) {
  const auto& deck = hull.deck;
  if (deck.empty()) return 0;
  if (x <= deck.front().first) return deck.front().second;
  for (std::size_t i = 0; i + 1 < deck.size(); ++i) {
    const auto [x0, z0] = deck[i];
    const auto [x1, z1] = deck[i + 1];
    // The strict comparison settles a vertical step, written as two points with the same x: after
    // (0,2), (5,2), (5,4), (10,4), x 5 falls through to the last segment and gets 4.
    if (x < x1) return x1 == x0 ? z1 : z0 + (z1 - z0) * (x - x0) / (x1 - x0);
  }
  return deck.back().second;
}

// Both tapers are measured from the raked ends at this height, and the narrower one wins. The bow
// closes to a point, while the stern keeps sternWidth of the beam: with width 0.6 and taper 10,
// five units in from the stern the factor is 0.6 + 0.4 * 0.5 = 0.8.
std::optional<Span> hullSpan(const Hull& hull, double x, double z) {
  const double stern = hull.sternX - hull.sternRake * z;
  const double bow = hull.bowX + hull.stemRake * z;
  if (x < stern || x > bow || z >= deckHeight(hull, x)) return std::nullopt;
  const double bowFactor = std::min(1.0, (bow - x) / hull.bowTaper);
  const double sternFactor =
      hull.sternWidth + (1 - hull.sternWidth) * std::min(1.0, (x - stern) / hull.sternTaper);
  const double half = hull.halfBeam * std::min(bowFactor, sternFactor);
  return Span{-half, half};
}

// Each level slice is an ellipse about the shifted centre, so at 0.6 of the half length the half
// beam is 0.8 of its full value.
std::optional<Span> funnelSpan(const Funnel& f, double x, double z) {
  if (z < f.z0 || z >= f.z1) return std::nullopt;
  const double centre = f.x - f.rake * (z - f.z0);  // a raked funnel leans aft
  const double along = (x - centre) / f.halfLength;
  // Leaving here keeps the square root below from a negative argument.
  if (std::abs(along) > 1) return std::nullopt;
  const double half = f.halfBeam * std::sqrt(1 - along * along);
  return Span{-half, half};
}

// Each level slice is a circle whose radius shrinks with height. Steepness 1 gives a cone, 2 a
// dome, and larger values steeper sides under a flatter top: radius 10, height 10, steepness 2
// leaves radius 8 at z 6.
std::optional<Span> hillSpan(const Hill& h, double x, double z) {
  if (z >= h.height) return std::nullopt;
  const double r = h.radius * std::pow(1 - std::pow(z / h.height, h.steepness), 1 / h.steepness);
  const double dx = x - h.x;
  if (std::abs(dx) > r) return std::nullopt;
  const double half = std::sqrt(r * r - dx * dx);
  return Span{h.y - half, h.y + half};
}

[[noreturn]] void fail(const std::string& where, const std::string& fault) {
  throw std::runtime_error(where + ": " + fault);
}

std::vector<double> numbers(std::istringstream& in, const std::string& where) {
  std::vector<double> values;
  std::string word;
  while (in >> word) {
    if (word[0] == '#') break;
    try {
      std::size_t used = 0;
      values.push_back(std::stod(word, &used));
      // std::stod stops at the first character it can't use, so "12x" would pass as 12 without
      // this check. The throw lands in the handler below, which also takes stod's own errors.
      if (used != word.size()) throw std::invalid_argument(word);
    } catch (const std::exception&) {
      fail(where, "\"" + word + "\" is not a number");
    }
  }
  return values;
}

// The callers index v directly afterwards, so the count must match exactly.
void need(const std::vector<double>& v, std::size_t count, const std::string& where,
          const std::string& keyword) {
  if (v.size() != count)
    fail(where, keyword + " takes " + std::to_string(count) + " numbers, found " +
                    std::to_string(v.size()));
}

// One keyword line of a model. Rigging keywords add to the latest stroke group.
void readLine(ShapeModel& m, const std::string& keyword, std::istringstream& in,
              const std::string& where) {
  if (keyword == "rigging" || keyword == "detail") {
    m.strokes.push_back({keyword == "detail", {}});
    return;
  }
  const auto v = numbers(in, where);
  // The check runs only when a keyword asks for the group, so solids can come before any stroke
  // line.
  auto group = [&]() -> StrokeGroup& {
    if (m.strokes.empty()) fail(where, keyword + " needs a mast, rigging or detail line before it");
    return m.strokes.back();
  };
  if (keyword == "colour") {
    need(v, 1, where, keyword);
    m.colour = static_cast<int>(v[0]);
  } else if (keyword == "hull") {
    need(v, 8, where, keyword);
    // The numbers follow the field order of Hull. A second hull line replaces the first and drops
    // its deck points.
    m.hull = Hull{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], {}};
  } else if (keyword == "deck") {
    if (!m.hull || v.size() < 2 || v.size() % 2 != 0) fail(where, "deck needs a hull and x z pairs");
    // Points are appended, so a deck may continue over several lines.
    for (std::size_t i = 0; i < v.size(); i += 2) m.hull->deck.emplace_back(v[i], v[i + 1]);
  } else if (keyword == "box") {
    need(v, 5, where, keyword);
    m.boxes.push_back({v[0], v[1], v[2], v[3], v[4]});
  } else if (keyword == "funnel") {
    need(v, 6, where, keyword);
    m.funnels.push_back({v[0], v[1], v[2], v[3], v[4], v[5]});
  } else if (keyword == "hill") {
    need(v, 5, where, keyword);
    m.hills.push_back({v[0], v[1], v[2], v[3], v[4]});
  } else if (keyword == "hatch") {
    if (v.size() != 2 && v.size() != 3) fail(where, "hatch takes z0 z1 and an optional colour");
    m.hatches.push_back({static_cast<int>(v[0]), static_cast<int>(v[1]), v.size() == 3 ? static_cast<int>(v[2]) : -1});
  } else if (keyword == "mast") {
    need(v, 3, where, keyword);
    // A mast opens its own rigging group, and its x becomes the position for the yards that
    // follow.
    m.strokes.push_back({false, {{{v[0], 0, v[1]}, {v[0], 0, v[2]}}}});
  } else if (keyword == "yard") {
    need(v, 2, where, keyword);
    // After a mast at x 30, "yard 20 8" runs across the keel from y -8 to 8 at height 20.
    const double x = group().lines.at(0).front().x;
    group().lines.push_back({{x, -v[1], v[0]}, {x, v[1], v[0]}});
  } else if (keyword == "boom") {
    need(v, 4, where, keyword);
    group().lines.push_back({{v[0], 0, v[1]}, {v[2], 0, v[3]}});
  } else if (keyword == "line") {
    if (v.size() < 6 || v.size() % 3 != 0) fail(where, "line needs two or more x y z points");
    std::vector<Point3> points;
    for (std::size_t i = 0; i < v.size(); i += 3) points.push_back({v[i], v[i + 1], v[i + 2]});
    group().lines.push_back(points);
  } else {
    fail(where, "unknown keyword \"" + keyword + "\"");
  }
}

}  // namespace

// The spans come solid by solid, neither sorted nor merged, so they may overlap.
void ShapeModel::spans(double x, double z, std::vector<Span>& out) const {
  out.clear();
  auto add = [&](std::optional<Span> s) {
    if (s) out.push_back(*s);
  };
  if (hull) add(hullSpan(*hull, x, z));
  // The top is excluded, as for the other solids, so of two boxes stacked at z 4 only the upper
  // one answers there.
  for (const auto& b : boxes)
    if (x >= b.x0 && x <= b.x1 && z >= b.z0 && z < b.z1) out.push_back({-b.halfBeam, b.halfBeam});
  for (const auto& f : funnels) add(funnelSpan(f, x, z));
  for (const auto& h : hills) add(hillSpan(h, x, z));
}

// The range starts from 0 and so always contains it. The hull ends are taken at the height of the
// whole model, which can be above the deck.
std::pair<double, double> ShapeModel::keelRange() const {
  double low = 0, high = 0;
  auto take = [&](double a, double b) {
    low = std::min(low, a);
    high = std::max(high, b);
  };
  const double top = topHeight();
  if (hull) take(hull->sternX - hull->sternRake * top, hull->bowX + hull->stemRake * top);
  for (const auto& b : boxes) take(b.x0, b.x1);
  // The full lean is allowed on both sides, so either sign of rake fits: x 10, half length 3, rake
  // 0.2 and height 10 give 5 to 15.
  for (const auto& f : funnels)
    take(f.x - f.halfLength - std::abs(f.rake) * (f.z1 - f.z0), f.x + f.halfLength + std::abs(f.rake) * (f.z1 - f.z0));
  for (const auto& h : hills) take(h.x - h.radius, h.x + h.radius);
  return {low, high};
}

double ShapeModel::topHeight() const {
  double top = 0;
  if (hull)
    for (const auto& [x, z] : hull->deck) top = std::max(top, z);
  for (const auto& b : boxes) top = std::max(top, b.z1);
  for (const auto& f : funnels) top = std::max(top, f.z1);
  for (const auto& h : hills) top = std::max(top, h.height);
  return top;
}

// A class line opens a model and the lines up to the next one fill it. The first fault throws, so
// no partial list is returned.
std::vector<ShapeModel> readShapeModels(const std::string& path) {
  std::ifstream in(path);
  if (!in) fail(path, "cannot be opened");
  std::vector<ShapeModel> models;
  std::string text;
  for (int lineNumber = 1; std::getline(in, text); ++lineNumber) {
    const std::string where = path + " line " + std::to_string(lineNumber);
    std::istringstream line(text);
    std::string keyword;
    if (!(line >> keyword) || keyword[0] == '#') continue;
    if (keyword == "class") {
      int shipClass = 0;
      if (!(line >> shipClass)) fail(where, "class needs a class number");
      std::string name;
      // The name is the rest of the line, spaces and any # included.
      std::getline(line >> std::ws, name);
      models.push_back({});
      models.back().shipClass = shipClass;
      models.back().name = name;
      continue;
    }
    if (models.empty()) fail(where, "\"" + keyword + "\" comes before the first class line");
    readLine(models.back(), keyword, line, where);
  }
  return models;
}

}  // namespace vurn
