#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Handle.h"

#include <string_view>
#include <vector>

class DataReader;
struct DataNode;

namespace Engine {

class Texture;

/// The name of a shader property, such as "_TintColor", reduced to a number.
class PropertyId {
public:
    constexpr PropertyId() = default;
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    constexpr explicit PropertyId(std::string_view name) {
        for (const char letter : name)
            _hash = (_hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3u;
    }

    bool operator==(const PropertyId&) const = default;

private:
    std::uint64_t _hash = 0xcbf29ce484222325u;
};

/// Values for a shader's uniforms. A number is a vector's x, and a colour is a vector. What was never set reads as 0.
class PropertyBlock {
public:
    /// A map from names to numbers, vectors and colours.
    void ReadData(const DataNode& node, DataReader& reader);

    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
    void SetColor(PropertyId id, Color value) { SetVector(id, {value.r, value.g, value.b, value.a}); }
    void SetVector(PropertyId id, Vec4 value);
    void SetTexture(PropertyId id, Handle<Texture> value);

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Color GetColor(PropertyId id) const;
    Vec4 GetVector(PropertyId id) const;
    Handle<Texture> GetTexture(PropertyId id) const;

    /// Null when never set.
    const Vec4* FindVector(PropertyId id) const;

private:
    std::vector<std::pair<PropertyId, Vec4>> _vectors;
    std::vector<std::pair<PropertyId, Handle<Texture>>> _textures;
};

} // namespace Engine
