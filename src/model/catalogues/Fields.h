#pragma once

#include "model/catalogues/EnumNamedCollectionData.h"
#include "protocol/records/Fields.h"

namespace Data {

/// One layout of a side's battle field.
class FieldData final : public Asset {
public:
    static void Describe(TypeBuilder<FieldData>& type) { type.Field("Prefab", &FieldData::Prefab); }

    void SetMeta(const Ref<Protocol::FieldMeta>& meta) { Meta = meta; }

    /// Empty while there is no meta.
    Ref<List<Ref<Protocol::SlotMeta>>> Slots() const { return Meta ? Meta->slots : nullptr; }

    Handle<GameObject> Prefab;
    Ref<Protocol::FieldMeta> Meta;
};

class FieldCollectionData final : public EnumNamedCollectionData<Protocol::FieldMetaId, FieldData> {};

} // namespace Data
