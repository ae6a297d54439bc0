// The solid parts and line strokes a ship or island is modelled from, in ship units: x along
// the keel (bow positive), y across it (starboard positive), z up from the waterline.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vurn {

struct Point3 {
  double x = 0, y = 0, z = 0;
};

// A solid, asked slice by slice: at height z and keel position x, the span across the keel
// it covers, if any.
struct Span {
  double low = 0, high = 0;
};

struct Hull {
  double sternX = 0, bowX = 0;      // ends at the waterline
  double halfBeam = 0;
  double stemRake = 0, sternRake = 0;  // how far the ends reach out per unit of height
  double bowTaper = 1, sternTaper = 1; // lengths over which the beam narrows at each end
  double sternWidth = 0.6;             // beam at the stern, as a fraction of the full beam
  std::vector<std::pair<double, double>> deck;  // (x, deck height), stern to bow
};

struct Box {
  double x0 = 0, x1 = 0, halfBeam = 0, z0 = 0, z1 = 0;
};

struct Funnel {
  double x = 0, halfLength = 0, halfBeam = 0, z0 = 0, z1 = 0, rake = 0;
};

struct Hill {
  double x = 0, y = 0, radius = 0, height = 0, steepness = 1;
};

// Strokes drawn as lines. Rigging strokes show only where they stand clear of the solid
// outline; detail strokes show only inside it (deck lines, window rows).
struct StrokeGroup {
  bool detail = false;
  std::vector<std::vector<Point3>> lines;
};

// Horizontal lines at every whole height from z0 to z1 wherever the solids cover them: at
// scale 4 they fill the hull solid, at larger scales they show as strakes.
struct HatchBand {
  int z0 = 0, z1 = 0;
  int colour = -1;  // -1: the model's colour
};

struct ShapeModel {
  int shipClass = 0;
  std::string name;
  int colour = 0;
  std::optional<Hull> hull;
  std::vector<Box> boxes;
  std::vector<Funnel> funnels;
  std::vector<Hill> hills;
  std::vector<StrokeGroup> strokes;
  std::vector<HatchBand> hatches;

  // The spans across the keel that the solids cover at keel position x and height z.
  void spans(double x, double z, std::vector<Span>& out) const;
  // The keel range any solid may reach, for sampling.
  std::pair<double, double> keelRange() const;
  double topHeight() const;
};

// Reads every model of a model file; a fault names the file and line.
std::vector<ShapeModel> readShapeModels(const std::string& path);

}  // namespace vurn
