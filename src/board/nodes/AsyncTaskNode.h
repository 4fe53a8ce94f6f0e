#pragma once

#include "board/NodeBases.h"
#include "engine/tasks/Task.h"

namespace HVUtils::Board::inline Nodes {

/// Runs its task once for each activation, and reports globally how that goes. Runs may overlap; none can be stopped.
template <class T>
class AsyncTaskNode : public ActionNode {
public:
    static void Describe(TypeBuilder<AsyncTaskNode>& type) {
        type.Field("Success", &AsyncTaskNode::Success);
        type.Field("InProgress", &AsyncTaskNode::InProgress);
        type.Field("Error", &AsyncTaskNode::Error);
    }

    void OnPortActivated(const Scope&, int, const Value&) override { StartTask(); }

    /// Pulsed with the result.
    Output Success;
    Output InProgress;
    /// Pulsed on a failure, but not on a cancellation.
    Output Error;

protected:
    virtual ::Task<T> Task() = 0;

    void StartTask() { TaskWrapper(); }

private:
    ::Task<> TaskWrapper() {
        try {
            InProgress.ActivateGlobal();
            const T result = co_await Task();
            Success.ActivateAndDeactivateInstantGlobal(result);
        } catch (const CancelledError&) {
            Log::Warning("[{}] Task cancelled", Name());
        } catch (const std::exception& error) {
            Log::Error("[{0}] Task failure: {1}", Name(), DescribeException(error));
            Log::Guard(this, [this] { Error.ActivateAndDeactivateInstantGlobal(); });
        }
        InProgress.DeactivateGlobal();
    }
};

} // namespace HVUtils::Board::inline Nodes
