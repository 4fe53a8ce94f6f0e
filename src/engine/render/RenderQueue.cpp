/*
 * Gathers what one camera sees as items, sorts them, and draws neighbours that are alike in one
 * call. Begin must come first, since culling, detail and sorting all depend on the view it sets.
 * Meshes keep their own geometry, while loose geometry is appended to shared arrays and referred
 * to by index range. Draw puts the items, their instances and their indices into the same order,
 * which is what allows a run of items to become one range.
 */
#include "engine/render/RenderQueue.h"

#include "base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"

#include <glm/gtc/matrix_access.hpp>

namespace Engine {

float CameraView::PixelsPerUnitAt(Vec3 point, float nearerBy) const {
    const Vec4 toW = glm::row(ViewProjection, 3);
    const float distance = glm::dot(toW, Vec4(point, 1));
    return PixelsPerUnit / std::max({distance - nearerBy * glm::length(Vec3(toW)), distance * 0.5f, 0.1f});
}

// Adding or subtracting an axis row from the w row gives the six planes of the view volume,
// positive inside. The planes are not normalised, so the radius is scaled by the normal's length
// instead. A sphere just outside a corner can still pass, which costs a draw but loses nothing.
bool CameraView::Sees(Vec3 center, float radius) const {
    const Vec4 toW = glm::row(ViewProjection, 3);
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {-1.0f, 1.0f}) {
            const Vec4 plane = toW + glm::row(ViewProjection, axis) * side;
            if (glm::dot(plane, Vec4(center, 1)) < -radius * glm::length(Vec3(plane)))
                return false;
        }
    return true;
}

void RenderQueue::Begin(const CameraView& view) {
    View = view;
    _items.clear();
    _vertices.clear();
    _indices.clear();
}

void RenderQueue::Add(Renderer& renderer) {
    _order = renderer.SortingOrder;
    _origin = renderer.GetTransform().Position();
    // Push and AddGeometry read these while the renderer submits. Clearing _canExtend on both
    // sides keeps the loose geometry of two renderers in separate items, so that each is sorted by
    // its own position.
    _canExtend = false;
    Log::Guard(&renderer, [&] { renderer.Submit(*this); });
    _order = 0;
    _canExtend = false;
}

void RenderQueue::Push(Item item, Vec3 center, float size) {
    item.Queue = item.Look.Material->QueueInUse();
    item.Order = _order;
    // For transparent things at distances 10 and 3 the ranks are -10 and -3, so the farther one is
    // drawn first.
    item.Rank = item.Queue >= Material::TransparentQueue ? -glm::dot(center - View.Position, View.Forward) : size;
    item.Sequence = static_cast<int>(_items.size());
    // A NaN compares false with everything and would break the sort, so such an item is dropped.
    // Nothing may extend it either, since the last item would then be an unrelated one.
    if (!std::isnan(item.Rank))
        _items.push_back(item);
    _canExtend = !std::isnan(item.Rank) && !item.Geometry;
}

void RenderQueue::AddMesh(const Mesh& mesh, const Mat4& matrix, Color32 color, const Material* material) {
    const glm::mat3 axes(matrix);
    // The longest axis, so that the sphere still encloses a mesh that is scaled unevenly.
    const float scale = std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
    const BoundingSphere bounds = mesh.Bounds();
    const Vec3 center = matrix * Vec4(bounds.Center, 1);
    // Phrased as a negation so that a NaN scale is rejected along with zero.
    if (!(scale > 0) || !View.Sees(center, bounds.Radius * scale))
        return;

    // Multiplying by the scale turns pixels per world unit into pixels per unit of the mesh.
    const Mesh::Detail& detail = mesh.DetailFor(View.PixelsPerUnitAt(center, bounds.Radius * scale * 0.5f) * scale);
    if (!material)
        material = &Material::Builtin(Shading::Lit);
    // A mirroring matrix, such as a scale of (-1, 1, 1) with determinant -1, reverses the winding,
    // so the other side has to be culled.
    const Gpu::Cull cull = material->TwoSided           ? Gpu::Cull::None
                           : glm::determinant(axes) < 0 ? Gpu::Cull::Front
                                                        : Gpu::Cull::Back;
    // The radius goes in unscaled: opaque copies of one mesh then tie in rank whatever their
    // scale, and end up side by side as instances.
    Push({.Look = {material},
          .Geometry = detail.Geometry.get(),
          .Topology = detail.Topology,
          .Cull = cull,
          .Indices = {0, detail.IndexCount},
          .Instance = {matrix, color}},
         center, bounds.Radius);
}

void RenderQueue::AddGeometry(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices, Look look) {
    if (!look.Material)
        look.Material = &Material::Builtin(Shading::Unlit);
    const Gpu::Range added{static_cast<int>(_indices.size()), static_cast<int>(indices.size())};
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    // Indices are rebased onto the shared array: with 100 vertices already stored, index 2 becomes
    // 102.
    for (const std::uint16_t index : indices)
        _indices.push_back(first + index);

    // The new indices directly follow those of the last item, so a larger count is enough to take
    // them in.
    if (_canExtend && _items.back().Look == look)
        _items.back().Indices.Count += added.Count;
    else
        Push({.Look = look, .Indices = added, .Instance = {Mat4(1), Color::White}}, _origin, 0);
}

void RenderQueue::AddQuad(Vec3 center, Vec3 halfRight, Vec3 halfUp, const Rect& uv, Color32 color, Look look) {
    const auto corner = [&](Vec2 at) {
        // Maps 0 to 1 onto -1 to 1, so the corners lie a full halfRight and halfUp from the
        // centre.
        const Vec3 position = center + halfRight * (at.x * 2 - 1) + halfUp * (at.y * 2 - 1);
        return Vertex{position, -View.Forward, uv.Min + uv.Size * at, color};
    };
    AddGeometry(std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}, QuadIndices, look);
}

AtlasRegion RenderQueue::RegionOf(const Sprite& sprite, Vec3 position, float width) const {
    // Things in the world change size all the time: whole octaves keep them from filling the atlas.
    const float pixels = Math::Clamp(std::abs(width) * View.PixelsPerUnitAt(position), 16.0f, 1024.0f);
    // A width of 150 pixels is rounded up to 256. The clamp above also keeps the logarithm away
    // from 0.
    return sprite.Region({std::exp2(std::ceil(std::log2(pixels))), 0});
}

void RenderQueue::KeepOpaque() {
    std::erase_if(_items, [](const Item& item) { return item.Look.Material->BlendInUse() != BlendMode::Opaque; });
}

bool RenderQueue::Item::SharesDrawWith(const Item& other) const {
    return Look == other.Look && Geometry == other.Geometry && Cull == other.Cull;
}

void RenderQueue::Sort() {
    // Transparent items of equal rank keep the order in which they were added, while opaque ones
    // are grouped by material and geometry. The final Sequence settles remaining ties, as this
    // sort is not stable.
    std::ranges::sort(_items, {}, [](const Item& item) {
        const bool keepsOrder = item.Queue >= Material::TransparentQueue;
        return std::tuple(item.Queue, item.Order, item.Rank, keepsOrder ? item.Sequence : 0,
                          item.Look.Material->InstanceId(), reinterpret_cast<std::uintptr_t>(item.Geometry), item.Cull,
                          item.Sequence);
    });

    _instances.clear();
    _sortedIndices.clear();
    for (Item& item : _items) {
        _instances.push_back(item.Instance);
        if (item.Geometry)
            continue;
        // Copies the loose indices in drawing order, so that merged items cover one unbroken
        // range. If ranges {0, 6} and {6, 3} swap places, they become {3, 6} and {0, 3}. The
        // exchange reads the old start while storing the new one.
        const auto first =
            _indices.begin() + std::exchange(item.Indices.First, static_cast<int>(_sortedIndices.size()));
        _sortedIndices.insert(_sortedIndices.end(), first, first + item.Indices.Count);
    }
    std::swap(_indices, _sortedIndices);
}

void RenderQueue::Draw(Painter& painter, const Material* replacement, int pass) {
    if (_items.empty())
        return;
    Sort();
    painter.Instances.Upload(_instances);
    if (!_indices.empty())
        painter.LooseGeometry.Upload(_vertices, _indices);

    for (std::size_t first = 0, end = 0; first < _items.size(); first = end) {
        const Item& item = _items[first];
        Gpu::Range indices = item.Indices, instances{static_cast<int>(first), 1};
        // Instances lie in item order, so a run of meshes is a range of instances. Loose geometry
        // is already in world space with identical instances, so a run of it only needs more
        // indices and a single instance.
        for (end = first + 1; end < _items.size() && _items[end].SharesDrawWith(item); ++end)
            item.Geometry ? ++instances.Count : indices.Count += _items[end].Indices.Count;

        const Material& material = replacement ? *replacement : *item.Look.Material;
        if (painter.UseInWorld(material, pass, item.Look.Texture, item.Cull, View.ViewProjection))
            (item.Geometry ? *item.Geometry : painter.LooseGeometry)
                .Draw(item.Topology, indices, painter.Instances, instances);
    }
}

} // namespace Engine
