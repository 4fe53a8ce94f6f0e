#pragma once

#include "base/Geometry.h"

/// Random numbers for presentation. Seeded anew for each run unless `Seed` is called.
namespace Random {

void Seed(unsigned seed);

/// From 0 to 1.
float Fraction();

float Range(float min, float max);

/// `max` is excluded; an empty range gives `min`.
int Range(int min, int max);

Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();

} // namespace Random
