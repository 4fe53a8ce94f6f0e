/*
 * Turns parsed data into live objects in passes. `Create` and `AddImported` make or take in
 * objects, publish them by path and list them in `_made`; `ReadAllFields` then fills their fields,
 * and `FinishAndValidate` runs the delayed checks and the hooks. The passes have to come in that
 * order, because references need the objects to exist and hooks need the fields. `_made` keeps
 * pointers to the `DataNode`s, which must stay in place until they are read. `_current` is the
 * object at work, on which references and messages rely. `Try` turns exceptions into notes, so one
 * run can tell many mistakes.
 */
#include "engine/assets/ObjectReader.h"

#include "base/Quote.h"
#include "base/ScopeExit.h"
#include "base/Strings.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/SceneBuilder.h"

#include <bit>

namespace {

// Only an ASCII capital marks a component, so keys such as `layer` and `children` cannot clash
// with a type name.
bool IsComponentEntry(const DataNode& entry) {
    return !entry.IsNone() && !entry.Key.empty() && entry.Key[0] >= 'A' && entry.Key[0] <= 'Z';
}

/// "Image#2" is a second Image.
std::string_view ComponentTypeName(const DataNode& entry) {
    return std::string_view(entry.Key).substr(0, entry.Key.find('#'));
}

} // namespace

/// The objects of one tree by name, so that each `^` path of its components is looked up in time that does not grow
/// with the tree.
class ObjectReader::NameIndex {
public:
    // Take a root R with children A and B2, and B1 below A, where B1 and B2 are both named `B`.
    // The ranks are R 0, A 1, B2 2, B1 3; the numbers are R 0, A 1, B1 2, B2 3, with `End` at 4,
    // 3, 3, 4. `B` then has `Numbers` {2, 3} and `Runs[0]` {3, 2}. From R both are in range and
    // the least rank, 2, gives B2; from A only number 2 lies within 1 up to 3, which gives B1.
    explicit NameIndex(Transform& root) {
        // Breadth first, as the search goes: an object's rank is its place in that order.
        std::vector<Transform*> queue{&root};
        for (std::size_t i = 0; i < queue.size(); ++i) {
            _places[queue[i]].Rank = static_cast<int>(i);
            for (int child = 0; child < queue[i]->ChildCount(); ++child)
                queue.push_back(&queue[i]->GetChild(child));
        }
        _byRank = std::move(queue);
        // Depth first, so that the objects below one are numbered from its own number up to its `End`.
        std::vector<std::pair<Transform*, int>> open{{&root, 0}};
        int next = 0;
        while (!open.empty()) {
            auto& [object, child] = open.back();
            Place& place = _places[object];
            // `child` is raised before the walk goes down, so it is 0 on the first visit alone and
            // each object is numbered once. `Numbers` therefore fills in rising order, which the
            // binary searches rely on.
            if (child == 0) {
                place.Number = next++;
                _byName[object->Name()].Add(place);
            }
            if (child == object->ChildCount()) {
                place.End = next;
                open.pop_back();
                continue;
            }
            // `object` and `child` refer into `open`, whose elements `emplace_back` may move, so
            // both are used before it.
            Transform* inner = &object->GetChild(child++);
            open.emplace_back(inner, 0);
        }
        for (auto& [name, named] : _byName)
            named.MakeRuns();
    }

    /// What a breadth-first search from `top`, starting with `top` itself, meets first of that name.
    Transform* FindShallowest(Transform& top, std::string_view name) const {
        const auto named = _byName.find(std::string(name));
        if (named == _byName.end())
            return nullptr;
        // `top` must belong to the indexed tree, as `at` throws otherwise.
        const Place& place = _places.at(&top);
        const std::vector<int>& numbers = named->second.Numbers;
        // Ranks come from a search of the whole tree, but a search from `top` meets the objects
        // below it in the same relative order. The least rank among them is thus the one it would
        // meet first.
        const auto first = std::ranges::lower_bound(numbers, place.Number) - numbers.begin();
        const auto end = std::ranges::lower_bound(numbers, place.End) - numbers.begin();
        return first == end ? nullptr : _byRank[named->second.Least(first, end)];
    }

private:
    struct Place {
        int Rank = 0;
        int Number = 0;
        int End = 0;
    };

    /// The objects of one name in depth-first order, and the least rank of each run of them that is a power of two
    /// long, so that the least of any run is the lesser of two.
    struct Named {
        void Add(const Place& place) {
            Numbers.push_back(place.Number);
            if (Runs.empty())
                Runs.emplace_back();
            Runs[0].push_back(place.Rank);
        }

        void MakeRuns() {
            // Each level comes from the one before: ranks {3, 2, 5} give {2, 2} for length 2, and
            // length 4 is more than there are, so the loop ends.
            for (std::size_t length = 2; length <= Numbers.size(); length *= 2) {
                const std::vector<int>& halves = Runs.back();
                std::vector<int> least(Numbers.size() - length + 1);
                for (std::size_t i = 0; i < least.size(); ++i)
                    least[i] = std::min(halves[i], halves[i + length / 2]);
                Runs.push_back(std::move(least));
            }
        }

        /// Of those from `first` up to `end`, which is more.
        int Least(std::ptrdiff_t first, std::ptrdiff_t end) const {
            // The run must not be empty, which the caller checks. For 0 up to 3 the level is 1,
            // and the runs of two at 0 and at 1 cover it; that they overlap does not matter to a
            // minimum.
            const int level = std::bit_width(static_cast<std::size_t>(end - first)) - 1;
            return std::min(Runs[level][first], Runs[level][end - (std::ptrdiff_t(1) << level)]);
        }

        std::vector<int> Numbers;
        std::vector<std::vector<int>> Runs;
    };

    std::vector<Transform*> _byRank;
    std::unordered_map<const Transform*, Place> _places;
    std::unordered_map<std::string, Named> _byName;
};

// Defined here, where `NameIndex` is complete, since the `unique_ptr`s in `_names` must be able to
// delete one.
ObjectReader::~ObjectReader() = default;

// Searches below `from`, then below its parent and so on up to the root, so a match close by wins
// over a shallower one elsewhere in the tree. The index is built at the first lookup in a tree and
// then reused, so names and parents must not change while it is kept.
Transform* ObjectReader::FindNearest(Transform& from, std::string_view path) {
    Transform* root = &from;
    while (Transform* parent = root->Parent().Get())
        root = parent;
    std::unique_ptr<NameIndex>& index = _names[root];
    if (!index)
        index = std::make_unique<NameIndex>(*root);
    const std::vector<std::string_view> names = Strings::Split(path, '/');
    for (Transform* top = &from; top; top = top->Parent().Get()) {
        Transform* found = top;
        // Only the shallowest match of each name is followed: if the first `a` has no `b`, then
        // `a/b` fails from this `top`, and the search goes on one level up.
        for (const std::string_view name : names)
            found = found ? index->FindShallowest(*found, name) : nullptr;
        if (found)
            return found;
    }
    return nullptr;
}

ObjectReader::ObjectReader(const TypeRegistry& types, std::filesystem::path folder, bool thorough)
    : _types(types), _folder(std::move(folder)), _thorough(thorough) {}

void ObjectReader::Create(const std::string& path, const DataNode& node) {
    // The object joins `_made` before it is published, so when its path is already taken, its
    // fields are still read and their mistakes told.
    Try(node.Location, [&] { Publish(path, CreateObject(path, node, nullptr)); });
}

// The location is set first because `Publish` puts it in its mistake. A path already taken throws
// to the caller, as there is no `Try` here. With no node, `Read` skips the asset, but the hooks
// and `Validate` still reach it.
void ObjectReader::AddImported(const std::string& path, Object& asset, const DataLocation& where) {
    asset.SetLocation(where);
    Publish(path, asset);
    _made.push_back({&asset, nullptr});
}

void ObjectReader::Publish(const std::string& path, Object& object) {
    if (const Handle<Object> earlier = Assets::FindObject(path))
        throw DataError(object.Location(), Format("{} is already defined at {}", Quote(path), earlier->Location()));
    Assets::Add(path, object);
}

Object& ObjectReader::CreateObject(const std::string& path, const DataNode& node, const TypeInfo* expected) {
    // A written `type` wins over `expected`; with neither, `At` fails.
    const TypeInfo& type = expected && !node.Find("type") ? *expected : FindType(node.At("type").Text(), node);
    // `ui/Button` makes an object called `Button`. Without a slash, `npos` + 1 wraps to 0 and the
    // whole path is the name.
    if (&type == &TypeOf<GameObject>())
        return CreateHierarchy(path.substr(path.rfind('/') + 1), node, nullptr);
    if (!type.Create || type.Is(TypeOf<Component>()))
        node.Fail("{} cannot be made as a {}", Quote(node.Key), type.Name);

    auto& asset = static_cast<Asset&>(ObjectStore::Instance().Adopt(type.Create(), type));
    asset.SetPath(path);
    asset.SetLocation(node.Location);
    _made.push_back({&asset, &node});
    return asset;
}

GameObject& ObjectReader::CreateHierarchy(std::string name, const DataNode& node, Transform* parent) {
    const TypeInfo* transformType = nullptr;
    // An object is created together with its transform, so that type must be known before the
    // entries are handled. `exchange` returns the type found earlier, so a second transform fails.
    // An unknown type passes here and is told by `FindType` in the later loop.
    for (const DataNode& entry : node.Entries()) {
        const TypeInfo* type = IsComponentEntry(entry) ? _types.Find(ComponentTypeName(entry)) : nullptr;
        if (type && type->Is(TypeOf<Transform>()) && std::exchange(transformType, type))
            entry.Fail("{} has two transforms", Quote(name));
    }
    if (!transformType)
        transformType = parent ? &parent->Type() : &TypeOf<Transform>();

    GameObject& object = SceneBuilder::CreateObject(std::move(name), parent, *transformType, true);
    object.SetLocation(node.Location);
    const DataNode* layer = node.Find("layer");
    // Set before the children are made, since they take their parent's layer by default: below an
    // object on layer 3, a child without `layer` is on 3 too. A mistake here gives up the rest of
    // the object, while one in the loop below costs a single entry.
    object.SetLayer(layer ? ReadAs<int>(*layer, *this) : parent ? parent->GetGameObject().Layer() : 0);

    for (const DataNode& entry : node.Entries()) {
        Try(entry.Location, [&] {
            if (IsComponentEntry(entry)) {
                const TypeInfo& type = FindType(ComponentTypeName(entry), entry);
                // The transform is there already, so its entry only supplies fields; creating it
                // again would give the object two.
                Component& component =
                    &type == transformType ? object.GetTransform() : SceneBuilder::CreateComponent(object, type);
                component.SetLocation(entry.Location);
                _made.push_back({&component, &entry});
            } else if (entry.IsNone() || entry.Key == "type" || entry.Key == "layer") {
                return;
            } else if (entry.Key == "active") {
                SceneBuilder::SetActiveSelf(object, ReadAs<bool>(entry, *this));
            } else if (entry.Key == "children") {
                for (const DataNode& child : entry.Entries())
                    if (!child.IsNone())
                        Try(child.Location, [&] { CreateHierarchy(child.Key, child, &object.GetTransform()); });
            } else {
                entry.Fail("{} is neither a component nor active, layer or children", Quote(entry.Key));
            }
        });
    }
    return object;
}

const TypeInfo& ObjectReader::FindType(std::string_view name, const DataNode& where) const {
    const TypeInfo* type = _types.Find(name);
    if (!type)
        where.Fail("unknown type {}", Quote(name));
    return *type;
}

void ObjectReader::ReadAllFields() {
    for (std::size_t i = 0; i < _made.size(); ++i) // Inline objects join the list on the way.
        Read(_made[i]);
}

// Taking `Fields` out makes sure that a node is read once: what `ReadInline` has read comes up
// again in `ReadAllFields` and is skipped. Reading may add to `_made`, so `made` is not used once
// `ReadFields` has begun. `_current` is put back afterwards because an inline object is read in
// the middle of its owner.
void ObjectReader::Read(Made& made) {
    const DataNode* fields = std::exchange(made.Fields, nullptr);
    if (!fields)
        return;
    Object* outer = std::exchange(_current, made.Target);
    // The cast to `void*` gives the address of the whole object, whichever base `Target` points
    // to.
    Try(fields->Location, [&] { ReadFields(dynamic_cast<void*>(made.Target), made.Target->Type(), *fields); });
    _current = outer;
}

void ObjectReader::ReadFields(void* instance, const TypeInfo& type, const DataNode& node) {
    for (const DataNode& entry : node.Entries()) {
        // `type` has done its work in choosing what to make, unless the type has a field of that
        // name.
        if (entry.Key == "type" && !type.FindField(instance, "type"))
            continue;
        Try(entry.Location, [&] {
            const BoundField field = type.FindField(instance, entry.Key);
            if (!field) {
                std::vector<std::string_view> names;
                for (const BoundField& known : type.BindFields(instance))
                    names.push_back(known.Info->Name);
                entry.Fail("{} has no field {} (it has: {})", type.Name, Quote(entry.Key), Strings::Join(names, ", "));
            }
            // The field keeps the value it has. If it is required, it still counts as missing
            // below, as `Find` returns null for `none`.
            if (entry.IsNone())
                return;
            field.Info->Kind->Read(field.Address, entry, *this);
            if (const auto most = field.Info->Most; most && field.Info->Kind->Size(field.Address) > *most)
                entry.Fail("{} may be at most {}, not {}", Quote(entry.Key), *most,
                           field.Info->Kind->Size(field.Address));
        });
    }
    // Required fields of base types count as well. They are noted, not thrown, so that each
    // missing one is told. The last text leaves out the object's name, which makes the same gap in
    // other copies one mistake.
    for (const TypeInfo* level = &type; level; level = level->Base)
        for (const FieldInfo& field : level->Fields)
            if (field.IsRequired && !node.Find(field.Name))
                Note(node.Location,
                     Format("{}: {} needs {} in {}", node.Location, type.Name, Quote(field.Name), Quote(*_current)),
                     Format("{}: {} needs {}", node.Location, type.Name, Quote(field.Name)));
}

Object& ObjectReader::Resolve(const DataNode& reference) {
    const std::string_view name = reference.Text();
    if (!name.starts_with('^')) {
        Object* asset = FindAsset(name, reference);
        if (!asset)
            reference.Fail("nothing is called {}", Quote(name));
        return *asset;
    }

    const auto* component = dynamic_cast<Component*>(_current);
    if (!component)
        reference.Fail("{} names a scene object, which only a component can do", Quote(name));
    Transform* found =
        name == "^" ? &component->GetTransform() : FindNearest(component->GetTransform(), name.substr(1));
    // The second message leaves out the component's object, so copies of one template do not each
    // repeat the mistake.
    if (!found)
        throw DataError(
            reference.Location,
            Format("there is no object {} near {}", Quote(name.substr(1)), Quote(component->GetGameObject())),
            Format("there is no object {}", Quote(name.substr(1))));
    return found->GetGameObject();
}

Object* ObjectReader::FindAsset(std::string_view name, const DataNode& from) {
    // The innermost scope wins. With the folders `ui/menu` and then `ui`, `Button` is tried as
    // `ui/menu/Button` before `ui/Button`.
    for (const DataScope* scope = from.Scope; scope; scope = scope->Outer)
        if (const Handle<Object> asset = Assets::FindObject(scope->PathOf(name)))
            return asset.Get();
    return nullptr;
}

Object& ObjectReader::ReadInline(const DataNode& node, const TypeInfo* expected) {
    const auto* owner = dynamic_cast<Asset*>(_current);
    const std::string path = Format("{}.{}", owner ? owner->Path() : _current->Name(),
                                    node.Key.empty() ? ToText(node.Location.Line) : node.Key);
    const std::size_t first = _made.size();
    Object& object = CreateObject(path, node, expected);
    // Reads all that this node has made, components of child objects included, so the caller gets
    // it with its fields filled. The size is asked for on each turn, as reading may add more.
    for (std::size_t i = first; i < _made.size(); ++i)
        Read(_made[i]);
    return object;
}

std::filesystem::path ObjectReader::ResolveFile(const DataNode& name) {
    // A name in `ui/menu.yaml` is looked up from `ui`. `File` is dereferenced, so the node must
    // come from a file.
    const auto file = _folder / std::filesystem::path(*name.Location.File).parent_path() / name.Text();
    if (!std::filesystem::is_regular_file(file))
        name.Fail("there is no file {}", Quote(name.Scalar));
    return file;
}

void ObjectReader::AfterReading(const DataNode& node, std::function<void()> check) {
    _laterChecks.emplace_back(node.Location, std::move(check));
}

// Each delayed check runs even when an earlier one failed, but a single mistake from any pass so
// far keeps the hooks from running.
void ObjectReader::FinishAndValidate() {
    for (const auto& [where, check] : _laterChecks)
        Try(where, check);
    // Hooks and checks may count on the fields being complete.
    if (!_mistakes.empty())
        return;
    _names.clear(); // Hooks may change the trees.
    const auto forEach = [&](const std::function<void()>& step) {
        for (const Made& made : _made) {
            _current = made.Target;
            Try(_current->Location(), step);
        }
    };
    // Each round reaches every object before the next begins, so `OnLoaded` finds that all have
    // had `OnFieldsChanged`, and `Validate` comes after both. A mistake in one round does not hold
    // back the later ones.
    forEach([&] { _current->OnFieldsChanged(); });
    forEach([&] {
        if (auto* asset = dynamic_cast<Asset*>(_current))
            asset->OnLoaded();
    });
    forEach([&] { _current->Validate(*this); });
}

// A `DataError` already starts with its own place, often more exact than `where`, and is noted as
// it stands. Other exceptions know no place and get `where` in front.
void ObjectReader::Try(const DataLocation& where, const std::function<void()>& step) {
    try {
        step();
    } catch (const DataError& error) {
        Note(error.Where, error.what(), error.Same);
    } catch (const std::exception& error) {
        Note(where, Format("{}: {}", where, error.what()));
    }
}

// Needs `_current` to be set, as it is while `Validate` runs. The excerpt that tells copies apart
// is kept out of the text by which they are compared.
void ObjectReader::Report(const std::string& message) {
    Note(_current->Location(), Format("{}: {} [{}]", _current->Location(), message, Excerpt(ToText(*_current))),
         Format("{}: {}", _current->Location(), message));
}

void ObjectReader::Note(const DataLocation& where, const std::string& mistake, const std::string& same) {
    // A mistake in what others use comes up in every copy, each with its own name: it is told for the first.
    if (!_noted.insert(same.empty() ? mistake : same).second)
        return;
    // Counting goes on after the lines stop: the 21st mistake leaves only its place, for
    // `Mistakes` to point to.
    if (++_mistakes.Count <= DataMistakes::MostTold)
        _mistakes.Lines.push_back(mistake);
    else if (_mistakes.Count == DataMistakes::MostTold + 1)
        _firstUntold = where;
}

DataMistakes ObjectReader::Mistakes() const {
    // The closing line goes into a copy, so a second call does not add it twice. With 25 mistakes,
    // 20 lines are followed by one that tells of 5 more.
    DataMistakes told = _mistakes;
    if (const int untold = _mistakes.Count - DataMistakes::MostTold; untold > 0)
        told.Lines.push_back(Format("{}: and {} more mistakes, the first of them here", _firstUntold, untold));
    return told;
}
