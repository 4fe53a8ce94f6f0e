#pragma once

#include <glm/vec2.hpp>
#include <span>
#include <vector>

/// Fits a rise, a plateau and a fall to a curve such as a loudness envelope. A trapezoid spans 0 to 1 and has the
/// height h, the rising share l and the falling share r.
namespace HVUtils::Sounds::Editor::TrapezoidFitting {

float SampleTrapezoid(float h, float l, float r, float x);
/// The mean squared difference.
float FitErrorToCurve(float h, float l, float r, std::span<const float> curve);
/// Gradient descent from the given values, for a curve between 0 and 1.
void Optimize(float& h, float& l, float& r, std::span<const float> curve, float learningRate, int maxIterations,
              float tolerance);
/// Returns the four corners, or none for a curve of fewer than three values.
std::vector<glm::vec2> FitToCurve(std::span<const float> curve, float& h, float& l, float& r);

} // namespace HVUtils::Sounds::Editor::TrapezoidFitting
