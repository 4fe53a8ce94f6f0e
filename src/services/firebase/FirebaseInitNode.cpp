/*
 * Checks the Firebase dependencies on activation and, when they are available, opens Ready to the
 * board. InProgress covers the wait, and the readiness flag kept per run ends later activations
 * early.
 */
#include "services/firebase/FirebaseInitNode.h"

#include "framework/debugger/Debugger.h"
#include "services/sdk/Firebase.h"

namespace Integration::Firebase {
namespace {

struct Readiness {
    bool _isReady = false;
};

// An exception from the check is logged and becomes UnavailableOther, so the caller has only a
// status to test.
Task<Sdk::DependencyStatus> CheckDependencies() {
    try {
        co_return co_await Sdk::Get<Sdk::IFirebaseApp>()->CheckAndFixDependenciesAsync();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    co_return Sdk::DependencyStatus::UnavailableOther;
}

} // namespace

void FirebaseInitNode::Describe(TypeBuilder<FirebaseInitNode>& type) {
    type.Field("Ready", &FirebaseInitNode::Ready);
    type.Field("InProgress", &FirebaseInitNode::InProgress);
}

Task<> FirebaseInitNode::InitializeFirebase() {
    if (PerRun<Readiness>()._isReady)
        co_return;
    Log::Info("[Firebase] Calling FirebaseApp.CheckAndFixDependenciesAsync");
    InProgress.ActivateGlobal();

    const Sdk::DependencyStatus status = co_await CheckDependencies();
    Log::Info("[Firebase] Updated Firebase dependencies: {0}", status);
    // InProgress is turned off after this branch, outside the guard, whichever way the check went.
    if (status == Sdk::DependencyStatus::Available)
        Log::Guard(this, [this] { OnAvailable(); });
    else
        Log::Warning("[Firebase] Could not resolve all Firebase dependencies: {0}", status);
    InProgress.DeactivateGlobal();
}

void FirebaseInitNode::OnAvailable() {
    Log::Info("[Firebase] Available");
    Sdk::Get<Sdk::IFirebaseApp>()->ReportUncaughtExceptionsAsFatal(true);
    HVUtils::Debugger::Display("Firebase/Test Exception", [] { throw Exception("test exception please ignore"); });
    Ready.ActivateGlobal();
    // Set last, so an exception in a step above leaves the flag false and the next activation
    // checks again.
    PerRun<Readiness>()._isReady = true;
}

} // namespace Integration::Firebase
