/*
 * Keeps a table from path to object for the current run and looks objects up by exact path or by
 * folder.
 */
#include "engine/assets/Assets.h"

#include "base/OrderedMap.h"
#include "base/PerRun.h"

namespace Assets {
namespace {

struct Table {
    OrderedMap<std::string, Handle<Object>> ByPath;
};

} // namespace

Handle<Object> FindObject(std::string_view path) {
    const Handle<Object>* object = PerRun<Table>().ByPath.Find(std::string(path));
    return object ? *object : nullptr;
}

List<Handle<Object>> ObjectsIn(std::string_view folder) {
    // The slash keeps "shop" from matching "shopping/bag". An empty folder gives an empty prefix,
    // which fits all paths.
    const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
    List<Handle<Object>> objects;
    for (const auto& [path, object] : PerRun<Table>().ByPath)
        if (object && path.starts_with(prefix))
            objects.push_back(object);
    return objects;
}

void Add(std::string path, Object& object) {
    PerRun<Table>().ByPath.Add(path, object);
}

} // namespace Assets
