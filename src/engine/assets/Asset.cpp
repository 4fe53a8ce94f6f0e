/*
 * Names, tears down and copies assets.
 */
#include "engine/assets/Asset.h"

#include "base/Log.h"
#include "engine/assets/DataReader.h"

void Asset::SetPath(std::string path) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0: the name is the whole path. It
    // must be cut before `path` is moved from.
    _name = path.substr(path.rfind('/') + 1);
    _path = std::move(path);
}

void Asset::TearDown() {
    // Set before OnDestroy runs, so a nested call returns at once.
    if (std::exchange(_dying, true))
        return;
    Log::Guard(this, [&] { OnDestroy(); });
    Retire();
}

Handle<Asset> CloneAsset(const Handle<Asset>& original) {
    const TypeInfo& type = original->Type();
    if (!type.Create)
        throw InvalidOperationError(Format("A {} cannot be copied", type.Name));
    auto& copy = static_cast<Asset&>(ObjectStore::Instance().Adopt(type.Create(), type));
    copy.SetPath(original->Path());
    copy.SetLocation(original->Location());
    // Casting to void* yields the address of the most derived object, whatever the position of the
    // Asset base.
    type.CopyFields(dynamic_cast<void*>(&copy), dynamic_cast<const void*>(original.Get()), CloneMap());
    copy.OnFieldsChanged();
    copy.OnLoaded();
    return copy;
}
