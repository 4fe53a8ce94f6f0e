#pragma once

#include "engine/assets/DataNode.h"

#include <deque>
#include <unordered_map>

/// Turns the entries of the data files into plain trees: `$constants`, parameters and `use` are written out, and a
/// group becomes its members. See docs/data.md.
class DataExpander {
public:
    struct Entry {
        std::string Path;
        DataNode Node;
    };

    /// Makes a top-level entry known by its name. It must outlive the expander.
    void Define(const DataNode& entry);

    /// Appends the assets that a defined entry stands for: none for a constant or a pattern.
    void ExpandDefinition(const DataNode& entry, std::deque<Entry>& assets);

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
    BoundArguments BindArguments(const DataNode& definition, const DataNode& user, const Context& context);
    void CheckArguments(const DataNode& user, std::span<const DataNode* const> definitions) const;
    const DataNode& Lookup(std::string_view name, const DataNode& from) const;

    /// Runs `expand`, unless `definition` is being expanded already.
    template <class Action>
    std::invoke_result_t<Action> Enter(const DataNode& definition, const DataNode& user, Action expand);

    std::unordered_map<std::string, const DataNode*> _definitions;
    std::vector<const DataNode*> _entered;
    std::deque<DataScope> _groupScopes;
};
