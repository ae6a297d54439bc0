// Makes the silhouette files "OB 1", "OB 3" ... "OB 8" from the shape models: for each class
// the sixteen side views, aspect 0 seen from astern, 4 crossing from left to right, 8 bow-on,
// 12 crossing from right to left.
//
//   make_silhouettes <models.txt> <data folder>           writes the files
//   make_silhouettes <models.txt> <data folder> --check   fails if the files differ
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "macro_writer.h"
#include "outline.h"
#include "projection.h"
#include "shape_model.h"

namespace {

constexpr int kAspects = 16;
constexpr std::size_t kLongestItem = 255;  // the field reader ends an item at its 255th character
constexpr double kStraightening = 0.45;

std::string sideView(const vurn::ShapeModel& model, int aspect) {
  const double bearing = aspect * 3.14159265358979 / 8;
  const vurn::Grid grid = vurn::rasterize(model, bearing);
  const vurn::Polyline outline = vurn::straighten(vurn::traceOutline(grid), kStraightening);
  return vurn::writeMacro(model.colour, outline, vurn::projectStrokes(model, grid, bearing));
}

std::string silhouetteFile(const vurn::ShapeModel& model) {
  std::string out;
  for (int aspect = 0; aspect < kAspects; ++aspect) {
    const std::string macro = sideView(model, aspect);
    if (macro.size() > kLongestItem)
      throw std::runtime_error("class " + std::to_string(model.shipClass) + " aspect " + std::to_string(aspect) +
                               " needs " + std::to_string(macro.size()) + " characters, more than " +
                               std::to_string(kLongestItem));
    out += macro + "\n";
  }
  out += "\n" + model.name + ": the sixteen aspects above, 0 seen from astern, 4 crossing from left to right,\n";
  out += "8 bow-on, 12 crossing from right to left; made by make_silhouettes from data/ship_shapes.txt.\n";
  return out;
}

std::string readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 4 && std::string(argv[3]) == "--check";
  if (argc != 3 && !check) {
    std::cerr << "usage: make_silhouettes <models.txt> <data folder> [--check]\n";
    return 2;
  }
  try {
    int differing = 0;
    for (const auto& model : vurn::readShapeModels(argv[1])) {
      const std::string path = std::string(argv[2]) + "/OB " + std::to_string(model.shipClass);
      const std::string text = silhouetteFile(model);
      if (check) {
        if (readWhole(path) != text) {
          std::cerr << "make_silhouettes: \"" << path << "\" differs from what the models give\n";
          ++differing;
        }
        continue;
      }
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out << text;
      if (!out) throw std::runtime_error(path + ": cannot be written");
    }
    return differing == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "make_silhouettes: " << error.what() << "\n";
    return 1;
  }
}
