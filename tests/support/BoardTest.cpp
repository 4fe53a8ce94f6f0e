/*
 * Wires board nodes from YAML, drives their input ports and reads the outcome as a line of text.
 * Start and StartProbed load the data and then start the nodes; On and Off push one event into a
 * named input and return what the probes noted. The notes live in per-run storage, so a probe
 * needs no link to the test.
 */
#include "support/BoardTest.h"

#include "base/Strings.h"
#include "board/BoardTypes.h"
#include "board/NodeGraph.h"

namespace {

struct Seen {
    List<std::string> Lines;
};

void Note(const std::string& what, const Board::Scope& scope) {
    // "GLOBAL/1/2" shrinks to "@1/2", so gold activated with 5 there reads "gold=5@1/2".
    PerRun<Seen>().Lines.push_back(scope.IsGlobal() ? what : what + Strings::Replace(scope.ToString(), "GLOBAL/", "@"));
}

} // namespace

void ProbeNode::OnPortActivated(const Board::Scope& scope, int, const Value& arg) {
    LastValue = arg;
    Note(Name() + (arg.HasValue() ? "=" + arg.ToString() : "+"), scope);
    // Runs a copy, so the callback may replace OnActivated while it runs. The note is already
    // written, and stays if the callback throws.
    if (const auto action = OnActivated)
        action();
}

void ProbeNode::OnPortDeactivated(const Board::Scope& scope, int) {
    Note(Name() + "-", scope);
}

BoardTest::BoardTest() {
    Board::RegisterBoardTypes(Types());
    Types().Add<ProbeNode>();
}

void BoardTest::Start(const std::string& yaml) {
    Load(yaml);
    StartLoaded();
}

void BoardTest::StartProbed(const std::string& node, const std::string& otherYaml) {
    Load("node: " + node + "\n" + otherYaml);
    Board::Node& probed = *Assets::Get<Board::Node>("node");
    // The cast to void* yields the address of the most derived object, which can differ from that
    // of its Board::Node part.
    for (const BoundField& field : probed.Type().BindFields(dynamic_cast<void*>(&probed))) {
        if (auto* output = field.As<Board::Output>()) {
            const auto probe = CreateAsset<ProbeNode>(std::string(field.Info->Name));
            Assets::Add(probe->Path(), *probe);
            output->Targets.push_back({probe});
        }
    }
    // Starting comes last, so that whatever the node sends as it starts already finds the probes.
    StartLoaded();
}

void BoardTest::StartLoaded() {
    Board::StartNodes(Board::InStartOrder(Assets::All<Board::Node>()), "BoardTest");
    if (Assets::Find<GameObject>("scene"))
        Runtime.OpenScene("scene");
}

std::string BoardTest::On(const std::string& input, const Value& value, const Board::Scope& scope) {
    const auto [node, port] = Input(input);
    node->OnPortActivated(scope, port, value);
    return Trace();
}

std::string BoardTest::Off(const std::string& input, const Board::Scope& scope) {
    const auto [node, port] = Input(input);
    node->OnPortDeactivated(scope, port);
    return Trace();
}

Board::NodePortTarget BoardTest::Input(const std::string& name) {
    // Each name is connected once and stays bound to the node and port it first found.
    if (!_inputs.contains(name)) {
        const auto parts = Strings::Split(name, '.');
        const auto node = Assets::Get<Board::Node>(parts[0]);
        _inputs[name] = {node, node->ConnectPort(std::string(parts.size() > 1 ? parts[1] : ""), {})};
    }
    return _inputs[name];
}

std::string BoardTest::Trace() {
    return Strings::Join(std::exchange(PerRun<Seen>().Lines, {}), " ");
}

Board::Scope BoardTest::ScopeOf(std::initializer_list<int> keys) {
    Board::Scope scope;
    // Each key goes one level deeper: {1, 2} gives child 2 of child 1.
    for (const int key : keys)
        scope = scope.Child(key);
    return scope;
}
