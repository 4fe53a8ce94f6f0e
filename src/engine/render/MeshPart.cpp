/*
 * Expands one part of a mesh into vertices. BuildOne makes and colours the shape or nested mesh
 * once, Placements lists a matrix for each copy, and AppendTo adds the geometry under each matrix.
 * Copies predicts the number of matrices without building them, so a change to one of the
 * repetitions must be made in both.
 */
#include "engine/render/MeshPart.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/render/Mesh.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace Engine {

namespace {

/// The same on every machine, and in every level of detail. From 0 to 1.
float Noise(float seed) {
    // Seeds are told apart in steps of 1/64. The rest is unsigned arithmetic, which wraps the same
    // way everywhere.
    std::uint32_t bits = static_cast<std::uint32_t>(Math::RoundToInt(seed * 64)) * 0x9e3779b1u;
    bits = (bits ^ bits >> 15) * 0x85ebca6bu;
    return static_cast<float>((bits ^ bits >> 13) & 0xffff) / 0xffff;
}

Mat4 TurnAboutY(float degrees, Vec3 position = {}, float scale = 1) {
    return Math::Compose(position, Math::AngleAxis(degrees, Math::Up), Vec3(scale));
}

template <class Placement>
void Repeat(std::vector<Mat4>& placements, int count, Placement placement) {
    // Takes the list out, so a count of 0 or less leaves no placements at all. The new matrix
    // multiplies from the left and so acts after the earlier ones: a row of 3 in a ring of 4 gives
    // 12 copies, with the whole row turned.
    const std::vector<Mat4> originals = std::exchange(placements, {});
    for (int i = 0; i < count; ++i)
        for (const Mat4& original : originals)
            placements.push_back(placement(static_cast<float>(i)) * original);
}

void Append(MeshData& whole, const MeshData& part, const Mat4& placement) {
    // Taken before the vertices are added, since the part's indices count from its own first
    // vertex.
    const auto first = static_cast<std::uint32_t>(whole.Vertices.size());
    // The inverse transpose keeps normals at right angles to surfaces that are scaled unevenly.
    const glm::mat3 forNormals = glm::inverseTranspose(glm::mat3(placement));
    for (Vertex vertex : part.Vertices) {
        vertex.Position = placement * Vec4(vertex.Position, 1);
        vertex.Normal = Math::Normalized(forNormals * vertex.Normal);
        whole.Vertices.push_back(vertex);
    }

    const auto offset = [&](std::uint32_t index) { return first + index; };
    // A mirroring placement turns the winding of triangles round. Reading the indices backwards
    // turns it back: 0, 1, 2 becomes 2, 1, 0.
    if (glm::determinant(forNormals) < 0)
        std::transform(part.Indices.rbegin(), part.Indices.rend(), std::back_inserter(whole.Indices), offset);
    else
        std::ranges::transform(part.Indices, std::back_inserter(whole.Indices), offset);
}

} // namespace

void MeshPart::Describe(TypeBuilder<MeshPart>& type) {
    type.Field("Shape", &MeshPart::Shape);
    type.Field("Mesh", &MeshPart::Mesh);
    type.Field("Size", &MeshPart::Size);
    type.Field("Round", &MeshPart::Round);
    type.Field("Taper", &MeshPart::Taper);
    type.Field("Bend", &MeshPart::Bend);
    type.Field("Arc", &MeshPart::Arc);
    type.Field("Sides", &MeshPart::Sides).AtMost(64);
    type.Field("Color", &MeshPart::Color);
    type.Field("Top", &MeshPart::Top);
    type.Field("Glow", &MeshPart::Glow);
    type.Field("At", &MeshPart::At);
    type.Field("Turn", &MeshPart::Turn);
    type.Field("Row", &MeshPart::Row).AtMost(100);
    type.Field("Step", &MeshPart::Step);
    type.Field("Ring", &MeshPart::Ring).AtMost(100);
    type.Field("Scatter", &MeshPart::Scatter).AtMost(1000);
    type.Field("Spread", &MeshPart::Spread);
    type.Field("Mirror", &MeshPart::Mirror);
}

MeshData MeshPart::BuildOne(float pixelsPerUnit) const {
    const float scale = std::max({std::abs(Size.x), std::abs(Size.y), std::abs(Size.z)});
    // A nested mesh is enlarged by Size afterwards, so it is baked for the pixels it will then
    // cover: 32 for each unit and a Size of (2, 1, 1) ask for 64.
    MeshData one = Mesh ? Mesh->Bake(pixelsPerUnit * scale) : BuildShape(*this, pixelsPerUnit);
    // minmax must not be given an empty range.
    if (one.Vertices.empty())
        return one;

    const auto [lowest, highest] = std::ranges::minmax(one.Vertices, {}, [](const Vertex& v) { return v.Position.y; });
    for (Vertex& vertex : one.Vertices) {
        const float height = Math::InverseLerp(lowest.Position.y, highest.Position.y, vertex.Position.y);
        // Multiplying keeps the colours that a nested mesh already has, merely tinted. The height
        // is measured before Turn, along the part's own y axis.
        vertex.Color = vertex.Color.ToColor() * Math::Lerp(Color, Top.value_or(Color), height);
        vertex.Glow = std::max(vertex.Glow, Glow);
    }
    return one;
}

std::vector<Mat4> MeshPart::Placements() const {
    // BuildShape receives Size with the rest of the form, so only a nested mesh is scaled here.
    std::vector placements{Math::Compose(At, Turn, Mesh ? Size : Vec3(1))};
    Repeat(placements, Row, [&](float i) { return TurnAboutY(0, Step * i); });
    Repeat(placements, Ring, [&](float i) { return TurnAboutY(360 * i / static_cast<float>(Ring)); });
    if (Scatter > 0) {
        // A sunflower's spiral, shaken a little, leaves neither clumps nor gaps.
        const float seed = glm::dot(At + Spread, Vec3(3, 5, 7)) + Color.r * 11 + Color.b * 13;
        Repeat(placements, Scatter, [&](float i) {
            // Each copy has 8 seeds to itself, of which 0 to 4 are used.
            const auto noise = [&](float which) { return Noise(seed + i * 8 + which); };
            const float angle = seed + i * 2.4f + noise(0) * 0.7f;
            // The root keeps the density even, since area grows with the square of the reach: of
            // 100 copies, number 25 lies about halfway out.
            const float reach = std::sqrt((i + noise(1)) / static_cast<float>(Scatter));
            const Vec3 offset{std::cos(angle) * reach, noise(2) * 2 - 1, std::sin(angle) * reach};
            // The rightmost matrix first moves At to the origin, so that each copy turns and
            // scales about At and not about the mesh's axis.
            return TurnAboutY(noise(3) * 360, At + offset * Spread * 0.5f, 0.75f + noise(4) * 0.5f) *
                   TurnAboutY(0, -At);
        });
    }
    if (Mirror)
        Repeat(placements, 2, [](float i) { return Math::Compose({}, Math::NoRotation, {1 - 2 * i, 1, 1}); });
    return placements;
}

double MeshPart::Copies() const {
    // Negative counts become 0, as the loop in Repeat does not run for them, while a Scatter of 0
    // skips its step and so counts as 1. At their maxima the counts give 100 * 100 * 1000 * 2, or
    // 20 million, and nesting multiplies that further, hence double.
    return std::max(Row, 0) * std::max(Ring, 0) * (Scatter > 0 ? static_cast<double>(Scatter) : 1) * (Mirror ? 2 : 1);
}

void MeshPart::AppendTo(MeshData& whole, float pixelsPerUnit) const {
    const MeshData one = BuildOne(pixelsPerUnit);
    for (const Mat4& placement : Placements())
        Append(whole, one, placement);
}

} // namespace Engine
