#pragma once

#include "base/CopyBudget.h"
#include "engine/assets/DataNode.h"

#include <deque>
#include <unordered_map>

/// Turns the entries of the data files into plain trees: `$constants`, parameters and `use` are written out, and a
/// group becomes its members. What it makes spends from the load's budget. See docs/data.md.
class DataExpander {
public:
    /// How many entries, constants and patterns may stand inside one another while one is written out.
    static constexpr int MostEntered = 100;
    /// How deep an entry may nest once it is written out.
    static constexpr int MostDepth = 200;

    explicit DataExpander(CopyBudget& budget) : _budget(budget) {}

    struct Entry {
        std::string Path;
        /// Belongs to the expander.
        const DataNode* Node;
    };

    /// Makes a top-level entry known by its name. It must outlive the expander.
    void Define(const DataNode& entry);

    /// Appends the assets that a defined entry stands for: none for a constant or a pattern. They hold what the
    /// expander made, so it must outlive them.
    void ExpandDefinition(const DataNode& entry, std::deque<Entry>& assets);

    /// True once data went past a bound: the load stops there, with that one mistake.
    bool IsStopped() const { return _isStopped; }

    /// The arguments that a `with` gives, by name.
    using Given = std::unordered_map<std::string_view, const DataNode*>;

private:
    /// The values of a pattern's parameters, in their order.
    struct BoundArguments {
        void Add(DataNode value);
        /// Null when there is none of that name.
        const DataNode* Find(std::string_view name) const;

        std::vector<DataNode> Values;
        std::unordered_map<std::string, std::size_t> Positions;
    };

    /// What is in force inside a pattern.
    struct Context {
        const BoundArguments* Arguments = nullptr;
        /// The folder of the group being expanded, if there is one.
        const DataScope* Scope = nullptr;
    };

    void ExpandEntry(const DataNode& entry, const std::string& path, const Context& context, std::deque<Entry>& assets);
    DataNode Expand(const DataNode& node, const Context& context);
    DataNode ExpandMap(const DataNode& node, const Context& context);
    DataNode Interpolate(const std::string& text, const DataNode& node, const Context& context);
    DataNode ValueOf(std::string_view name, const DataNode& node, const Context& context);
    BoundArguments BindArguments(const DataNode& definition, const DataNode& user, const Given& given,
                                 const Context& context);
    void CheckArguments(const DataNode& user, std::span<const DataNode* const> definitions) const;
    const DataNode& Lookup(std::string_view name, const DataNode& from) const;

    /// Runs `expand`, unless `definition` is being expanded already or too many are.
    template <class Action>
    std::invoke_result_t<Action> Enter(const DataNode& definition, const DataNode& user, Action expand);

    /// What a definition that takes no arguments comes to: it is written out once, and each use copies it.
    DataNode& Resolve(const DataNode& definition, const DataNode& user, bool isEntered = false);
    /// A copy of what was made already, paid for at `user`.
    DataNode Copy(const DataNode& made, const DataNode& user);
    /// Refuses what nests too deep, at `where`.
    DataNode&& Checked(DataNode&& made, const DataNode& where);
    void CheckDepth(int depth, const DataNode& where);
    void Spend(std::size_t bytes, const DataNode& where);
    [[noreturn]] void Stop(const DataNode& where, const std::string& mistake);
    std::string KeyOf(const DataNode& node, const Context& context);

    struct Resolved {
        DataNode Node;
        std::exception_ptr Error;
    };

    CopyBudget& _budget;
    std::unordered_map<std::string, const DataNode*> _definitions;
    std::unordered_map<const DataNode*, Resolved> _resolved;
    std::vector<const DataNode*> _entered;
    std::deque<DataScope> _groupScopes;
    /// What assets are made from, but for the entries that `_resolved` holds.
    std::deque<DataNode> _made;
    bool _isStopped = false;
    /// How many expansions are under way, one inside the other.
    int _depth = 0;
};
