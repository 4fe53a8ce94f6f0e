#pragma once

#include "engine/assets/TypeInfo.h"
#include "engine/scene/ObjectStore.h"

/// A named object that stands outside the scene. Those from data live for the whole run.
class Asset : public Object {
public:
    static void Describe(TypeBuilder<Asset>&) {}

    /// The last part of its path.
    const std::string& Name() const override { return _name; }

    /// Folder and name, as in "shop/gold".
    const std::string& Path() const { return _path; }
    void SetPath(std::string path);

    std::string ToString() const override { return _path; }

    /// The fields of all assets have been read. Called in load order, and on a new or copied asset.
    virtual void OnLoaded() {}

protected:
    virtual void OnDestroy() {}

private:
    void TearDown() final;

    std::string _name;
    std::string _path;
    bool _dying = false;
};

/// Makes an asset in code. It lives until it is destroyed or the run ends, and is not listed by `Assets`.
template <std::derived_from<Asset> T, class... Args>
Handle<T> CreateAsset(std::string name, Args&&... args) {
    T& asset = ObjectStore::Instance().Adopt(std::make_unique<T>(std::forward<Args>(args)...), TypeOf<T>());
    asset.SetPath(std::move(name));
    static_cast<Asset&>(asset).OnLoaded();
    return asset;
}

/// A new asset of the same type and name, with the same described fields.
Handle<Asset> CloneAsset(const Handle<Asset>& original);

template <std::derived_from<Asset> T>
Handle<T> CloneAsset(const Handle<T>& original) {
    return CloneAsset(Handle<Asset>(original)).template As<T>();
}
