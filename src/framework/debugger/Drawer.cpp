/*
 * Keeps a queue of coloured line shapes, each with the time at which it ends. Every shape comes
 * down to one of two shared unit meshes, a line or a circle, placed by a transform and coloured by
 * a material shared per colour. The owner draws the queue and expires it in separate calls, so
 * shapes can run out without being shown.
 */
#include "framework/debugger/Drawer.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Time.h"

using namespace Engine;

namespace HVUtils::Debugger {
namespace {

constexpr int CircleSegments = 50;
constexpr int AfterEverythingElse = 10000;

} // namespace

Handle<Mesh> MeshUtils::LineMesh(Vec3 from, Vec3 to) {
    return Mesh::Create({{{from, Math::Up, {0, 0}}, {to, Math::Up, {1, 1}}}, {0, 1}, Topology::Lines});
}

// The circle lies in the plane z = 0 and starts at its top. Indices come in pairs, one for each
// segment; the remainder closes the ring, so with 50 segments the last pair is 49 and 0.
Handle<Mesh> MeshUtils::CircleMesh(float radius, int segments) {
    MeshData circle{.Topology = Topology::Lines};
    for (int i = 0; i < segments; ++i) {
        const float angle = 2 * Math::Pi * static_cast<float>(i) / static_cast<float>(segments);
        circle.Vertices.push_back({radius * Vec3(std::sin(angle), std::cos(angle), 0), -Math::Forward});
        circle.Indices.push_back(i);
        circle.Indices.push_back((i + 1) % segments);
    }
    return Mesh::Create(std::move(circle));
}

Drawer::Drawer()
    : _circleMesh(MeshUtils::CircleMesh(1, CircleSegments)), _lineMesh(MeshUtils::LineMesh(Vec3(0), Math::Forward)) {}

// Meshes and materials are shared between pieces, so they live as long as the drawer and are not
// released when a piece expires.
Drawer::~Drawer() {
    for (const auto& [color, material] : _materials)
        Destroy(material);
    Destroy(_circleMesh);
    Destroy(_lineMesh);
}

void Drawer::DrawLine(Vec3 from, Vec3 to, Color color, float duration) {
    QueueRenderData(_lineMesh, GetLineTransform(from, to), color, duration);
}

void Drawer::DrawRay(const Ray& ray, Color color, float maxRange, float duration) {
    DrawLine(ray.Origin, ray.At(maxRange), color, duration);
}

void Drawer::DrawCircle(Vec3 center, Vec3 normal, float radius, Color color, float duration) {
    // The shared circle has radius 1, so the scale is the radius itself, and the rotation turns
    // its axis to the normal.
    QueueRenderData(_circleMesh, Math::Compose(center, Math::LookRotation(normal), Vec3(radius)), color, duration);
}

void Drawer::DrawCircleSphere(Vec3 center, float radius, Color color, float duration) {
    for (const Vec3 normal : {Math::Up, Math::Right, Math::Forward})
        DrawCircle(center, normal, radius, color, duration);
}

// The size is both the circle's radius and the length of the rays, whatever the length of the
// direction. The rays turn about the up axis: an angle of 60 gives turns of 0, -30 and 30.
void Drawer::DrawCone(Vec3 origin, Vec3 direction, float sphereSize, float angle, Color color, float duration) {
    DrawCircle(origin, Math::Up, sphereSize, color, duration);
    for (const float turn : {0.0f, -angle / 2, angle / 2})
        DrawRay({origin, Math::AngleAxis(turn, Math::Up) * Math::Normalized(direction)}, color, sphereSize, duration);
}

void Drawer::DrawAxis(Vec3 position, Quat rotation, float duration) {
    DrawLine(position, position + rotation * Math::Forward, {0, 0, 1, 1}, duration);
    DrawLine(position, position + rotation * Math::Right, {1, 0, 0, 1}, duration);
    DrawLine(position, position + rotation * Math::Up, {0, 1, 0, 1}, duration);
}

void Drawer::DrawQueuedMeshes() const {
    for (const RenderData& piece : _queuedMeshes)
        Graphics::DrawMesh(piece.Mesh, piece.Transform, piece.Material, 0);
}

void Drawer::ProcessQueue() {
    // A piece queued at 10 for 2 seconds is still kept at 12 and goes at the first call after
    // that. A duration of 0 therefore survives a call made at the same time.
    _queuedMeshes.RemoveAll([now = Time::Now()](const RenderData& piece) { return piece.Until < now; });
}

Mat4 Drawer::GetLineTransform(Vec3 from, Vec3 to) {
    // The shared line is one unit long from its origin, so the distance serves as the scale: ends
    // 5 apart scale it by 5.
    return Math::Compose(from, Math::LookRotation(to - from), Vec3(glm::distance(from, to)));
}

Handle<Material> Drawer::GetMaterial(Color color) {
    // Colours must match exactly, and a material stays until the drawer is destroyed. A few fixed
    // colours keep this search short; a colour that changes in every frame would add a material
    // each time.
    for (const auto& [known, material] : _materials)
        if (known == color)
            return material;
    const Handle<Material> material = Material::Create(Shading::Unlit);
    material->SetColor(PropertyId("_Color"), color);
    material->Queue = AfterEverythingElse;
    _materials.emplace_back(color, material);
    return material;
}

void Drawer::QueueRenderData(const Handle<Mesh>& mesh, const Mat4& transform, Color color, float duration) {
    _queuedMeshes.push_back({mesh, GetMaterial(color), transform, Time::Now() + duration});
}

} // namespace HVUtils::Debugger
