/*
 * Keeps uniform values in unsorted lists of id and value, with at most one entry per id, so
 * setting an id again overwrites it. Numbers, colours and vectors share one list, which lets a
 * value set in one form be read in another. ReadData goes through the same setters as code does,
 * so its values replace earlier ones.
 */
#include "engine/render/Properties.h"

#include "base/Quote.h"
#include "base/Strings.h"
#include "engine/assets/DataCodec.h"

namespace Engine {

namespace {

// The pointer leads into the vector, so it holds only until the next new id is added.
template <class Entries>
auto Find(Entries& entries, PropertyId id) {
    const auto entry = std::ranges::find_if(entries, [&](const auto& candidate) { return candidate.first == id; });
    return entry == entries.end() ? nullptr : &entry->second;
}

template <class T>
void Set(std::vector<std::pair<PropertyId, T>>& entries, PropertyId id, const T& value) {
    if (T* stored = Find(entries, id))
        *stored = value;
    else
        entries.emplace_back(id, value);
}

} // namespace

void PropertyBlock::ReadData(const DataNode& node, DataReader& reader) {
    for (const DataNode& entry : node.Entries()) {
        const auto numbers = entry.OneOrMany();
        // The first element decides the form: a number starts a vector, while anything else, or an
        // empty list, is left to the colour reader.
        if (numbers.empty() || !Strings::Parse<float>(numbers.front().Text())) {
            SetColor(PropertyId(entry.Key), ReadAs<Color>(entry, reader));
            continue;
        }
        if (numbers.size() > 4)
            entry.Fail("{} has more than four numbers", Quote(entry.Key));
        // Components that are not given stay 0, so the numbers 2 and 3 become (2, 3, 0, 0).
        Vec4 vector{};
        for (std::size_t i = 0; i < numbers.size(); ++i)
            vector[static_cast<int>(i)] = ReadAs<float>(numbers[i], reader);
        SetVector(PropertyId(entry.Key), vector);
    }
}

void PropertyBlock::SetVector(PropertyId id, Vec4 value) {
    Set(_vectors, id, value);
}

void PropertyBlock::SetTexture(PropertyId id, Handle<Texture> value) {
    Set(_textures, id, value);
}

Color PropertyBlock::GetColor(PropertyId id) const {
    const Vec4 value = GetVector(id);
    return {value.r, value.g, value.b, value.a};
}

Vec4 PropertyBlock::GetVector(PropertyId id) const {
    const Vec4* value = FindVector(id);
    return value ? *value : Vec4(0);
}

Handle<Texture> PropertyBlock::GetTexture(PropertyId id) const {
    const Handle<Texture>* value = Find(_textures, id);
    return value ? *value : nullptr;
}

const Vec4* PropertyBlock::FindVector(PropertyId id) const {
    return Find(_vectors, id);
}

} // namespace Engine
