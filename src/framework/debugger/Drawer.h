#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Handle.h"
#include "base/List.h"

namespace Engine {
class Material;
class Mesh;
} // namespace Engine

namespace HVUtils::Debugger {

namespace MeshUtils {

Handle<Engine::Mesh> LineMesh(Vec3 from, Vec3 to);

/// A closed loop about the z axis.
Handle<Engine::Mesh> CircleMesh(float radius, int segments);

} // namespace MeshUtils

/// Queues line shapes that mark places in the scene for some seconds. Its meshes and materials go when it does.
class Drawer {
public:
    struct RenderData {
        Handle<Engine::Mesh> Mesh;
        Handle<Engine::Material> Material;
        Mat4 Transform;
        float Until;
    };

    Drawer();
    Drawer(const Drawer&) = delete;
    Drawer& operator=(const Drawer&) = delete;
    ~Drawer();

    void DrawLine(Vec3 from, Vec3 to, Color color, float duration);
    void DrawRay(const Ray& ray, Color color, float maxRange, float duration);
    void DrawCircle(Vec3 center, Vec3 normal, float radius, Color color, float duration);
    void DrawCircleSphere(Vec3 center, float radius, Color color, float duration);

    /// A level circle about the apex, the axis, and the two edges to its left and right. `angle` is the whole opening.
    void DrawCone(Vec3 origin, Vec3 direction, float sphereSize, float angle, Color color, float duration);

    /// Forward in blue, right in red and up in green.
    void DrawAxis(Vec3 position, Quat rotation, float duration);

    /// Submits the queue to every camera, for this frame.
    void DrawQueuedMeshes() const;

    /// Drops what has expired.
    void ProcessQueue();

    const List<RenderData>& Queue() const { return _queuedMeshes; }

private:
    static Mat4 GetLineTransform(Vec3 from, Vec3 to);
    Handle<Engine::Material> GetMaterial(Color color);
    void QueueRenderData(const Handle<Engine::Mesh>& mesh, const Mat4& transform, Color color, float duration);

    List<std::pair<Color, Handle<Engine::Material>>> _materials;
    List<RenderData> _queuedMeshes;
    Handle<Engine::Mesh> _circleMesh;
    Handle<Engine::Mesh> _lineMesh;
};

} // namespace HVUtils::Debugger
