// Pictures tested as pictures: a screen compared pixel for pixel with a stored PNG that a
// person has looked at. VURN_REGENERATE_GOLDEN=1 writes the stored picture afresh instead.
#pragma once

#include <string>

namespace vurn {

class Screen;

// Writes the screen to `outPath` for a person to look at, then compares it with the stored
// picture at `goldenPath`. Returns "" when they agree, else how many pixels differ and
// where the first is. With VURN_REGENERATE_GOLDEN set, rewrites the stored picture and
// returns "regenerated".
std::string compareWithGolden(const Screen& screen, const std::string& goldenPath,
                              const std::string& outPath);

// The same for a picture a scripted run has written at `shotPath`.
std::string compareShotWithGolden(const std::string& shotPath, const std::string& goldenPath);

}  // namespace vurn
