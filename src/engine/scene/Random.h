#pragma once

#include "base/Geometry.h"

/// Random numbers for presentation. Seeded anew for each run unless `Seed` is called.
namespace Random {

void Seed(unsigned seed);

/// From 0 to 1.
float Fraction();

float Range(float min, float max);

// Each axis is drawn by itself, x first.
Vec2 Range(Vec2 min, Vec2 max);
Vec3 Range(Vec3 min, Vec3 max);

/// `max` is excluded; an empty range gives `min`.
int Range(int min, int max);

/// From -1 to 1 on each axis.
Vec3 InsideUnitCube();
Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();

} // namespace Random
