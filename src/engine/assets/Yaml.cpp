/*
 * Turns the parser's events into a tree of `DataNode`, refusing nulls and aliases as they arrive.
 * Inside a map a scalar is first held as the pending key, and the next value takes it as its name.
 * `_open` is the path from the root to the innermost open map or list, and new nodes are added to
 * its last entry. Each node is paid for from the budget before it joins the tree.
 */
#include "base/CopyBudget.h"
#include "base/Quote.h"
#include "engine/assets/DataNode.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <sstream>
#include <unordered_map>

namespace {

class TreeBuilder final : public YAML::EventHandler {
public:
    TreeBuilder(const std::string* file, const DataScope* scope, CopyBudget& budget)
        : _file(file), _scope(scope), _budget(budget) {
        // An empty document adds no node, so it reads as this empty map.
        Root = {.Kind = DataNode::Kinds::Map, .Location = {file, 1}, .Scope = scope};
    }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    // After a key, the mistake names that key; elsewhere inside a map or list it is told at the
    // mark. With nothing open the document itself is empty, and `Root` stays as it was set.
    void OnNull(const YAML::Mark& mark, YAML::anchor_t) override {
        if (_key)
            _key->Fail("{} has no value: write {{}} for an empty map or none for nothing, and quote a colour",
                       Quote(_key->Scalar));
        if (!_open.empty())
            throw DataError(At(mark), "a value is missing");
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override {
        throw DataError(At(mark), "aliases are not supported: write a $constant or 'use'");
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t, const std::string& text) override {
        // yaml-cpp gives quoted scalars the tag "!", so a quoted "none" stays text while a plain
        // none becomes the kind `None`.
        const bool isQuoted = tag == "!";
        if (ExpectsKey()) {
            // For `a: 5`, the first scalar stops here as the key `a`; the second finds a key
            // pending and goes on to become the value.
            _key = DataNode{.Scalar = text, .Location = At(mark)};
            return;
        }
        DataNode& node =
            Add(mark, text == "none" && !isQuoted ? DataNode::Kinds::None : DataNode::Kinds::Scalar, text.size());
        node.Scalar = text;
        node.IsQuoted = isQuoted;
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                         YAML::EmitterStyle::value) override {
        Open(mark, DataNode::Kinds::List);
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
        Open(mark, DataNode::Kinds::Map);
    }

    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    DataNode Root;

private:
    DataLocation At(const YAML::Mark& mark) const { return {_file, mark.line + 1}; }
    bool ExpectsKey() const { return !_open.empty() && _open.back()->IsMap() && !_key; }

    void Open(const YAML::Mark& mark, DataNode::Kinds kind) {
        if (_open.size() >= MostDataNesting)
            throw DataError(At(mark), Format("maps and lists nest more than {} deep here", MostDataNesting));
        // The pointer stays good while the node is open: siblings are added to the vector that
        // holds it only after it has closed.
        _open.push_back(&Add(mark, kind));
        // Lists get an entry too, though they have no keys, so that the last of `_lines` belongs
        // to the last of `_open`.
        _lines.emplace_back();
    }

    void Close() {
        _open.pop_back();
        _lines.pop_back();
    }

    /// What is read spends from the budget as it comes, so that the tree stops growing at the bound.
    DataNode& Add(const YAML::Mark& mark, DataNode::Kinds kind, std::size_t textSize = 0) {
        // Reached when a map or list begins where a key is due, since a scalar there is kept by
        // `OnScalar` and does not come here.
        if (ExpectsKey())
            throw DataError(At(mark), "a key must be a single value");
        // `name: abc` costs `PerValue` + 4 + 3. `passed` separates the value that goes over the
        // bound, which gets the full refusal, from values met after the budget was already spent.
        if (bool passed = false;
            !_budget.Spend(CopyBudget::PerValue + (_key ? _key->Scalar.size() : 0) + textSize, &passed)) {
            const DataLocation where = _key ? _key->Location : At(mark);
            if (passed)
                throw DataBoundError(where, _budget.ReadingRefusal());
            throw DataError(where, "the load stopped at the bound that another file passed");
        }
        DataNode node{.Kind = kind, .Location = At(mark), .Scope = _scope};
        if (_open.empty())
            return Root = std::move(node);
        if (_key) {
            // The key's text is copied into the table here, before it is moved into the node
            // below.
            if (const auto [earlier, isNew] = _lines.back().try_emplace(_key->Scalar, _key->Location.Line); !isNew)
                _key->Fail("{} is already given on line {}", Quote(_key->Scalar), earlier->second);
            node.Key = std::move(_key->Scalar);
            // A value is placed at its key's line, even when the value itself starts further down.
            node.Location = _key->Location;
            _key.reset();
        }
        return _open.back()->Children.emplace_back(std::move(node));
    }

    const std::string* _file;
    const DataScope* _scope;
    CopyBudget& _budget;
    std::vector<DataNode*> _open;
    /// The line of each key of each open map, so that a key given twice is found at once.
    std::vector<std::unordered_map<std::string, int>> _lines;
    std::optional<DataNode> _key;
};

/// The reader's own words. Some end in a piece of the data ("unknown escape character: x"), which is quoted.
std::string Described(const std::string& message) {
    // Splits at the first colon and space; a message without them is told unchanged.
    const auto colon = message.find(": ");
    return colon == std::string::npos ? message : message.substr(0, colon + 2) + Quote(message.substr(colon + 2));
}

} // namespace

DataNode ParseYaml(std::string text, const std::string* file, CopyBudget& budget, const DataScope* scope) {
    std::istringstream stream(std::move(text));
    TreeBuilder builder(file, scope, budget);
    try {
        // Reads one document; the call is not repeated for any that follow it in the text.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw DataError({file, error.mark.line + 1}, Described(error.msg));
    }
    return std::move(builder.Root);
}
