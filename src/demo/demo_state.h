// The fixed state the tour's screens are drawn from.
#pragma once

namespace vurn {

struct Demo;

// Reads "M P" and sets the boat in the south-east corner of quadrant 5, on the surface under
// diesel, fully supplied, by day, with the periscope trained forward and the quadrant's
// island looked up.
void setDemoState(Demo& demo);

}  // namespace vurn
