#pragma once

#include "engine/text/Font.h"

namespace Engine {

/// Turns coverage into signed distances at 1/`reduction` of its resolution, with `spread` texels of room on each side.
/// A texel is 128 on the outline, 255 at `spread` texels inside it and 0 as far outside.
/// The rows of the result run from the bottom up, as those of a texture do.
GlyphCoverage MakeDistanceField(const GlyphCoverage& coverage, int reduction, int spread);

} // namespace Engine
