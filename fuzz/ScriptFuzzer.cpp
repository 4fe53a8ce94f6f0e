/*
 * Takes arbitrary bytes through a script's whole life: parse, print, compile, enter, up to four
 * updates, exit. Leaves supplies the actions by name, and the Leaf behind them aborts when the
 * order of those calls is broken. Syntax and compile errors are expected and get formatted against
 * the source; an exception of another type escapes and ends the process.
 */
#include "script/actions/ControlActions.h"
#include "script/compiler/ActionExpressionCompiler.h"
#include "script/compiler/CompilerException.h"
#include "script/parsing/Formatter.h"
#include "script/parsing/ScriptParser.h"

#include <cstdlib>
#include <utility>

using namespace HVUtils::Scripting;

namespace {

/// Aborts when it is entered, updated or exited out of turn.
class Leaf final : public IExecutable {
public:
    explicit Leaf(ExecutionStatus status) : _status(status) {}
    // Whoever drops a running leaf must exit it first.
    ~Leaf() override { Require(!_entered); }

    void OnEnter() override { Require(!std::exchange(_entered, true)); }
    void OnExit() override { Require(std::exchange(_entered, false)); }

    ExecutionStatus Update() override {
        Require(_entered);
        return _status;
    }

private:
    static void Require(bool condition) {
        if (!condition)
            std::abort();
    }

    ExecutionStatus _status;
    bool _entered = false;
};

/// Knows every short name. The number of arguments picks the status.
struct Leaves final : IGenericActionFactory {
    Ref<IAction> Construct(const GenericActionExpression& expression) const override {
        // Longer names are refused, so that compile errors are reached too.
        if (expression.Name().size() > 8)
            throw CompilerException(expression, expression.ToString());
        // With 4 arguments the status is number 1, as 4 % 3 is 1.
        return MakeRef<ActionOf<Leaf, ExecutionStatus>>(static_cast<ExecutionStatus>(expression.Arguments.Count() % 3));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    try {
        const Ref<IActionExpression> root = ScriptParser(source).ReadScript();
        Formatter::FormatAst(*root);

        const Leaves leaves;
        ActionExpressionCompiler compiler(leaves);
        const Ref<IExecutable> script = root->AcceptVisitor(compiler)->CreateExecutable();
        script->OnEnter();
        // Stops at the first status other than InProgress, so a finished script is not updated
        // again.
        for (int frame = 0; frame < 4 && script->Update() == ExecutionStatus::InProgress; ++frame) {
        }
        // Also exits a script still in progress after its fourth update.
        script->OnExit();
    } catch (const HVUtils::Parsing::ParserException& error) {
        error.Format(source);
    } catch (const CompilerException& error) {
        error.Format(source);
    }
    return 0;
}
