#pragma once

#include "framework/tags/TagReference.h"

namespace HVUtils::Tags {

/// Its scene object carries the tag for as long as this is enabled.
class TagThisGameObject final : public Component {
public:
    static void Describe(TypeBuilder<TagThisGameObject>& type) { type.Field("Tag", &TagThisGameObject::Tag); }

    void Validate(DataCheck& check) override {
        if (!Tag.Resolve())
            check.Error("[{0}] Unset tag in object {1}: {2}", "TagThisGameObject", Name(), Tag);
    }

    /// Call it after renaming the object, so that selectors which filter by name see the new one.
    void ReAdd() {
        Tag.RemoveGameObject(GetGameObject());
        Tag.AddGameObject(GetGameObject());
    }

    TagReference Tag;

private:
    void OnEnable() override { Tag.AddGameObject(GetGameObject()); }
    void OnDisable() override { Tag.RemoveGameObject(GetGameObject()); }
};

} // namespace HVUtils::Tags
