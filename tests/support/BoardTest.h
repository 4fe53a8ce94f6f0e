#pragma once

#include "board/NodeBases.h"
#include "support/EngineTest.h"

/// A target that writes down what reaches it: "name+" or "name=value" for an activation and "name-" for a deactivation,
/// with the scope behind unless that is global, as in "gold=5@1/2".
class ProbeNode final : public Board::Node {
public:
    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Board::Scope& scope, int port) override;

    Value LastValue;
    /// Runs after an activation is written down: the place to throw or to re-enter.
    std::function<void()> OnActivated;
};

/// Tests nodes as data wires them. The board's own types and `ProbeNode` are registered; add those of your layer.
class BoardTest : public EngineTest {
protected:
    BoardTest();

    /// Loads YAML and starts every node. A template "scene" is opened afterwards, if there is one.
    void Start(const std::string& yaml);

    /// Starts one node called "node", given as a YAML map, with a probe on each output that is named after the output.
    void StartProbed(const std::string& node, const std::string& otherYaml = {});

    /// `input` is a target as data writes it: "node" or "node.Port". Both return `Trace()`.
    std::string On(const std::string& input, const Value& value = {}, const Board::Scope& scope = {});
    std::string Off(const std::string& input, const Board::Scope& scope = {});

    /// What the probes have seen since the last call, with spaces between.
    static std::string Trace();

    static Board::Scope ScopeOf(std::initializer_list<int> keys);

private:
    Board::NodePortTarget Input(const std::string& name);
    void StartLoaded();

    std::map<std::string, Board::NodePortTarget> _inputs;
};
