/*
 * Writes entries out by recursive descent: placeholders give way to arguments or constants, and a
 * map that uses others is merged over them. Entries have to be defined before they are expanded,
 * since one may refer to another that is written later. A definition without parameters is
 * expanded once and its result, or its error, is kept by address; one with parameters is expanded
 * anew for each use. A stack of what is being expanded catches cycles, while a depth counter and a
 * byte budget bound the growth.
 */
#include "engine/assets/DataExpander.h"

#include "base/Quote.h"
#include "base/ScopeExit.h"
#include "base/Strings.h"

#include <ranges>
#include <unordered_map>
#include <unordered_set>

namespace {

using Kinds = DataNode::Kinds;

/// The entries of a map by key, for a map that is searched for many keys. The first of a key counts.
DataExpander::Given KeysOf(const DataNode* map) {
    // The views point into the map's own nodes, so the table must not outlive them; a null map
    // gives an empty table.
    DataExpander::Given keys;
    for (const DataNode& entry : map ? std::span(map->Children) : std::span<const DataNode>())
        keys.try_emplace(entry.Key, &entry);
    return keys;
}

bool IsPlaceholder(const DataNode& node) {
    return node.IsScalar() && !node.IsQuoted && node.Scalar.starts_with('$') && !node.Scalar.starts_with("${");
}

bool IsGroup(const DataNode& definition) {
    const DataNode* type = definition.IsMap() ? definition.Find("type") : nullptr;
    return type && type->Scalar == "Group";
}

/// Lays each of `overs` on `base` in turn: maps merge key by key, anything else replaces. Each entry is moved once, so
/// the time is linear in what they hold, however many there are.
void Merge(DataNode& base, std::span<DataNode> overs) {
    // Whatever lies below the last one that is not a map is replaced, and so is that one by the map after it.
    const auto isMap = [](const DataNode& node) { return node.IsMap(); };
    // The search runs backwards, so `last.base()` is one past the last item that is not a map, or
    // the start if all are maps. With {map, 5, map, map}, `replacing` is 1: `base` becomes item 2,
    // and item 3 is left to lay on it. With {map, 5}, the 5 becomes `base` and nothing is left.
    if (const auto last = std::ranges::find_if_not(overs | std::views::reverse, isMap); last.base() != overs.begin()) {
        const auto replacing = last.base() - overs.begin() - 1;
        const bool isLast = static_cast<std::size_t>(replacing) + 1 == overs.size();
        base = std::move(overs[isLast ? replacing : replacing + 1]);
        overs = isLast ? std::span<DataNode>() : overs.subspan(replacing + 2);
    } else if (!base.IsMap() && !overs.empty()) {
        base = std::move(overs[0]);
        overs = overs.subspan(1);
    }
    if (overs.empty())
        return;

    // What is laid on each entry of the result, in order; an entry that is new comes first and the rest is laid on it.
    std::vector<std::vector<DataNode>> laid(base.Children.size());
    // Keys are copied, as `base.Children` may move its entries while it grows and views into them
    // would dangle.
    std::unordered_map<std::string, std::size_t> positions;
    for (std::size_t i = 0; i < base.Children.size(); ++i)
        positions.try_emplace(base.Children[i].Key, i);
    for (DataNode& over : overs) {
        for (DataNode& entry : over.Children) {
            // `base.Children.size()` is the index a new entry is about to take, and `laid` grows
            // along with it. On {a, b}, laying {b, c} and then {c} puts b in `laid[1]`, adds c as
            // entry 2 and puts the second c in `laid[2]`.
            if (const auto [position, isNew] = positions.try_emplace(entry.Key, base.Children.size()); !isNew) {
                laid[position->second].push_back(std::move(entry));
            } else {
                base.Children.push_back(std::move(entry));
                laid.emplace_back();
            }
        }
    }
    for (std::size_t i = 0; i < laid.size(); ++i)
        if (!laid[i].empty())
            Merge(base.Children[i], laid[i]);
}

} // namespace

void DataExpander::Define(const DataNode& entry) {
    // The entry's address is kept and later serves as its identity in `_resolved` and `_entered`,
    // so the node must not move.
    const auto [earlier, added] = _definitions.emplace(entry.Scope->PathOf(entry.Key), &entry);
    if (!added)
        entry.Fail("{} is already defined at {}", Quote(entry.Key), earlier->second->Location);
}

void DataExpander::ExpandDefinition(const DataNode& entry, std::deque<Entry>& assets) {
    // Constants, patterns and groups yield nothing by themselves. The entry is marked as entered
    // first, so that a use of itself further down is found.
    if (!entry.Key.starts_with('$') && !entry.Find("params") && !IsGroup(entry))
        Enter(entry, entry, [&] { ExpandEntry(entry, entry.Scope->PathOf(entry.Key), {}, assets); });
}

template <class Action>
std::invoke_result_t<Action> DataExpander::Enter(const DataNode& definition, const DataNode& user, Action expand) {
    // `_entered` is a stack, so the cycle runs from the earlier occurrence to the end, and what
    // stands before merely led into it. If A uses B, B uses C and C uses B, the members are B and
    // C; if C is written first, the message says that C contains itself, through B.
    if (const auto again = std::ranges::find(_entered, &definition); again != _entered.end()) {
        // However a cycle is come upon, it is told in the same words, from the member written first, so it is told
        // once.
        std::vector<const DataNode*> members(again, _entered.end());
        std::ranges::rotate(members, std::ranges::min_element(members, {}, [](const DataNode* member) {
                                return std::pair(std::string_view(*member->Location.File), member->Location.Line);
                            }));
        std::vector<std::string> others;
        for (const DataNode* member : std::span(members).subspan(1))
            others.push_back(Quote(member->Key));
        if (others.empty())
            members[0]->Fail("{} contains itself", Quote(members[0]->Key));
        members[0]->Fail("{} contains itself, through {}", Quote(members[0]->Key), NameSome(others));
    }
    if (_entered.size() >= MostEntered)
        Stop(user, Format("{} is too deep: entries, constants and patterns may stand inside one another at most {} "
                          "deep",
                          Quote(definition.Key), MostEntered));
    _entered.push_back(&definition);
    // This runs on an exception too; otherwise a failed entry would look like a cycle to the next
    // one that uses it.
    const ScopeExit leave([&] { _entered.pop_back(); });
    return expand();
}

DataNode& DataExpander::Resolve(const DataNode& definition, const DataNode& user, bool isEntered) {
    if (const auto found = _resolved.find(&definition); found != _resolved.end()) {
        if (found->second.Error)
            std::rethrow_exception(found->second.Error);
        return found->second.Node;
    }
    const auto expand = [&] {
        if (definition.Key.starts_with('$'))
            return Expand(definition, {});
        Spend(CopyBudget::PerValue + definition.Key.size(), definition); // The entry's own map, as `Expand` pays.
        return ExpandMap(definition, {});
    };
    Resolved resolved;
    try {
        // `ExpandEntry` already runs inside `Enter` for the same entry, and entering it a second
        // time would report a false cycle.
        resolved.Node = isEntered ? expand() : Enter(definition, user, expand);
    } catch (...) { // A broken definition is as broken for its next user.
        resolved.Error = std::current_exception();
    }
    // References to the elements of an `unordered_map` survive its growth, and the assets rely on
    // that for the nodes they point at.
    Resolved& stored = _resolved.emplace(&definition, std::move(resolved)).first->second;
    if (stored.Error)
        std::rethrow_exception(stored.Error);
    return stored.Node;
}

DataNode DataExpander::Copy(const DataNode& made, const DataNode& user) {
    const DataSize size = MeasureData(made);
    Spend(size.Bytes, user);
    CheckDepth(size.Depth, user);
    return made;
}

// Returns a reference to its own argument, so a caller has to move from it within the same
// expression.
DataNode&& DataExpander::Checked(DataNode&& made, const DataNode& where) {
    CheckDepth(MeasureData(made).Depth, where);
    return std::move(made);
}

void DataExpander::CheckDepth(int depth, const DataNode& where) {
    if (depth > MostDepth)
        Stop(where,
             Format("{} is too deep: written out, an entry may nest at most {} deep", Quote(where.Key), MostDepth));
}

void DataExpander::Spend(std::size_t bytes, const DataNode& where) {
    if (!_budget.Spend(bytes))
        Stop(where, _budget.Refusal());
}

void DataExpander::Stop(const DataNode& where, const std::string& mistake) {
    // The flag remains after the exception is caught, which is how `LoadData` knows to stop
    // instead of going on to the next entry.
    _isStopped = true;
    where.Fail("{}", mistake);
}

std::string DataExpander::KeyOf(const DataNode& node, const Context& context) {
    return node.Key.find("${") == std::string::npos ? node.Key : Interpolate(node.Key, node, context).Scalar;
}

void DataExpander::ExpandEntry(const DataNode& entry, const std::string& path, const Context& context,
                               std::deque<Entry>& assets) {
    const DataNode* use = entry.IsMap() ? entry.Find("use") : nullptr;
    // The name is expanded first, so an argument or a constant can supply it. A list of names is
    // not a scalar and so cannot name a group.
    const DataNode name = use ? Expand(*use, context) : DataNode();
    const DataNode* group = name.IsScalar() ? &Lookup(name.Scalar, name) : nullptr;
    if (!group || !IsGroup(*group)) {
        // An entry of its own is written out once, however many others use it too, and its asset is made from that.
        const bool isAlone = !context.Arguments && !context.Scope && entry.IsMap();
        const DataNode* node = nullptr;
        if (isAlone) {
            DataNode& made = Resolve(entry, entry, true);
            CheckDepth(MeasureData(made).Depth, entry);
            made.Key = KeyOf(entry, context);
            node = &made;
        } else {
            // A deque does not move its elements when it grows at the end, so pointers handed out
            // earlier stay valid.
            node = &_made.emplace_back(Checked(Expand(entry, context), entry));
        }
        if (!node->IsNone())
            assets.push_back({path, node});
        return;
    }

    for (const DataNode& extra : entry.Children)
        if (extra.Key != "use" && extra.Key != "with")
            extra.Fail("a group takes only 'with', not {}", Quote(extra.Key));
    CheckArguments(entry, {&group, 1});
    const BoundArguments arguments = BindArguments(*group, entry, KeysOf(entry.Find("with")), context);
    // Expanded nodes keep a pointer to this scope, so it lives in `_groupScopes` and not on the
    // stack.
    const Context inner{&arguments, &_groupScopes.emplace_back(DataScope{path, group->Scope})};
    Enter(*group, entry, [&] {
        for (const DataNode& member : group->At("assets").Entries())
            ExpandEntry(member, inner.Scope->PathOf(Interpolate(member.Key, member, inner).Scalar), inner, assets);
    });
}

DataNode DataExpander::Expand(const DataNode& node, const Context& context) {
    if (!IsPlaceholder(node)) // What stands for a value is paid for as the copy of that value.
        Spend(CopyBudget::PerValue + node.Key.size(), node);
    // What is written out nests at least as deep as this goes, so the stack stays within the bound of both.
    CheckDepth(++_depth, node);
    const ScopeExit leave([&] { --_depth; });
    DataNode result;
    if (IsPlaceholder(node)) {
        result = ValueOf(std::string_view(node.Scalar).substr(1), node, context);
    } else if (node.IsScalar()) {
        result = Interpolate(node.Scalar, node, context);
    } else if (node.IsMap()) {
        result = ExpandMap(node, context);
    } else {
        result = {.Kind = node.Kind, .Location = node.Location, .Scope = context.Scope ? context.Scope : node.Scope};
        result.Children.reserve(node.Children.size());
        for (const DataNode& item : node.Children) {
            // `$more...` spreads a list into this one; the `$` and the three dots are the 4
            // characters taken off. With `more` as [b, c], [a, $more..., d] becomes [a, b, c, d].
            // None adds nothing, and another value counts as one item.
            if (IsPlaceholder(item) && item.Scalar.ends_with("...")) {
                DataNode items = ValueOf(item.Scalar.substr(1, item.Scalar.size() - 4), item, context);
                if (items.IsList())
                    std::ranges::move(items.Children, std::back_inserter(result.Children));
                else if (!items.IsNone())
                    result.Children.push_back(std::move(items));
            } else {
                result.Children.push_back(Expand(item, context));
            }
        }
    }
    // A value that was copied in brings the key it was defined with, so the key written here
    // replaces it.
    result.Key = KeyOf(node, context);
    return result;
}

DataNode DataExpander::ExpandMap(const DataNode& node, const Context& context) {
    DataNode own{.Kind = Kinds::Map, .Location = node.Location, .Scope = context.Scope ? context.Scope : node.Scope};
    own.Children.reserve(node.Children.size());
    for (const DataNode& entry : node.Children)
        if (entry.Key != "use" && entry.Key != "with" && entry.Key != "params")
            own.Children.push_back(Expand(entry, context));

    const DataNode* use = node.Find("use");
    if (!use) {
        CheckArguments(node, {});
        return own;
    }

    // Everything is gathered first and laid on the result at once, so that many bases merge in linear time.
    std::vector<DataNode> layers;
    std::vector<const DataNode*> definitions;
    const auto given = KeysOf(node.Find("with"));
    DataNode bases = Expand(*use, context);
    for (DataNode& base : bases.IsList() ? std::span(bases.Children) : std::span(&bases, 1)) {
        if (base.IsMap()) {
            layers.push_back(std::move(base));
        } else if (!base.IsNone()) {
            const DataNode& definition = *definitions.emplace_back(&Lookup(base.Text(), base));
            if (!definition.Find("params")) {
                layers.push_back(Copy(Resolve(definition, node), node));
                continue;
            }
            // The context made from these leaves `Scope` null, so names inside the pattern are
            // looked up from where the pattern was written, not from its user.
            const BoundArguments arguments = BindArguments(definition, node, given, context);
            layers.push_back(
                Checked(Enter(definition, node, [&] { return ExpandMap(definition, {&arguments}); }), node));
        }
    }
    // Checked after the loop, since an argument is accepted when at least one of the bases has
    // that parameter.
    CheckArguments(node, definitions);
    // The map's own entries are laid on last and win. With bases {hp: 1, speed: 2} and {hp: 3} and
    // own entries {speed: 5}, the result is {hp: 3, speed: 5}.
    layers.push_back(std::move(own));
    DataNode result{.Kind = Kinds::Map, .Location = layers.back().Location, .Scope = layers.back().Scope};
    Merge(result, layers);
    return result;
}

DataNode DataExpander::Interpolate(const std::string& text, const DataNode& node, const Context& context) {
    Spend(text.size(), node);
    DataNode result{.Kind = Kinds::Scalar,
                    .IsQuoted = node.IsQuoted,
                    .Location = node.Location,
                    .Scope = context.Scope ? context.Scope : node.Scope};
    std::size_t done = 0;
    // `done` is one past the last character dealt with. In `a${x}b` with x as 1, `open` is 1 and
    // `close` is 4, so `a` and `1` are appended, `done` becomes 5 and `b` follows after the loop.
    // Inserted text is not searched again.
    for (auto open = text.find("${"); open != std::string::npos; open = text.find("${", done)) {
        const auto close = text.find('}', open);
        if (close == std::string::npos)
            node.Fail("{} lacks a closing brace", Quote(text));
        const DataNode value = ValueOf(text.substr(open + 2, close - open - 2), node, context);
        if (open == 0) // A name that starts with an argument is looked up where the argument was written.
            result.Scope = value.Scope;
        const std::string& piece = value.Text();
        Spend(piece.size(), node);
        result.Scalar.append(text, done, open - done).append(piece);
        done = close + 1;
    }
    result.Scalar.append(text, done);
    return result;
}

DataNode DataExpander::ValueOf(std::string_view name, const DataNode& node, const Context& context) {
    if (const DataNode* argument = context.Arguments ? context.Arguments->Find(name) : nullptr)
        return Copy(*argument, node);
    // Constants are defined with their `$`, which goes before the last part of a path: `ui/gap`
    // becomes `ui/$gap`. Without a slash, `npos + 1` wraps to 0 and `gap` becomes `$gap`.
    const auto nameStart = name.rfind('/') + 1;
    return Copy(Resolve(Lookup(std::string(name).insert(nameStart, "$"), node), node), node);
}

void DataExpander::BoundArguments::Add(DataNode value) {
    Positions.try_emplace(value.Key, Values.size());
    Values.push_back(std::move(value));
}

const DataNode* DataExpander::BoundArguments::Find(std::string_view name) const {
    const auto found = Positions.find(std::string(name));
    // The pointer holds until the next `Add`, which may move the values; `ValueOf` copies from it
    // at once.
    return found == Positions.end() ? nullptr : &Values[found->second];
}

DataExpander::BoundArguments DataExpander::BindArguments(const DataNode& definition, const DataNode& user,
                                                         const Given& given, const Context& context) {
    BoundArguments arguments;
    const DataNode* params = definition.Find("params");
    // Parameters are bound in the order they are declared, so a default can use those before it:
    // with {w: 10, h: $w} and w given as 4, h is 4 too.
    for (const DataNode& param : params ? params->Entries() : std::span<const DataNode>()) {
        // A given value is expanded in the user's context, a default in the pattern's. Unquoted
        // `required` means there is no default; in quotes it is ordinary text.
        if (const auto value = given.find(param.Key); value != given.end())
            arguments.Add(Expand(*value->second, context));
        else if (param.Scalar == "required" && !param.IsQuoted)
            user.Fail("{} needs the parameter {}", Quote(definition.Key), Quote(param.Key));
        else
            arguments.Add(Enter(definition, user, [&] { return Expand(param, {&arguments}); }));
    }
    return arguments;
}

void DataExpander::CheckArguments(const DataNode& user, std::span<const DataNode* const> definitions) const {
    const DataNode* with = user.Find("with");
    if (!with)
        return;
    std::unordered_set<std::string_view> taken;
    // The keys are views into the definitions' nodes, so they outlive the temporary tables.
    for (const DataNode* definition : definitions)
        for (const auto& [key, param] : KeysOf(definition->Find("params")))
            taken.insert(key);
    for (const DataNode& given : with->Entries())
        if (!taken.contains(given.Key))
            given.Fail("nothing that {} uses has the parameter {}", Quote(user.Key), Quote(given.Key));
}

const DataNode& DataExpander::Lookup(std::string_view name, const DataNode& from) const {
    // The search goes from the innermost folder outwards, and the nearest definition wins.
    for (const DataScope* scope = from.Scope; scope; scope = scope->Outer)
        if (const auto found = _definitions.find(scope->PathOf(name)); found != _definitions.end())
            return *found->second;
    from.Fail("nothing is called {}", Quote(name));
}
