/*
 * Connects the board to the device: incoming links, the mail client, screen sleep and trouble with
 * saved files. The link and saved-state nodes subscribe in `PostInitialize` and publish globally
 * when the platform calls back. The mail and sleep nodes act when a port is activated. The sleep
 * state lives in one `ScreenSleep` per run, not in the nodes, so it outlasts any single
 * activation.
 */
#include "flow/nodes/DeviceNodes.h"

#include "base/Quote.h"
#include "base/Strings.h"
#include "engine/net/Url.h"
#include "engine/os/Files.h"
#include "engine/os/Platform.h"
#include "framework/debugger/Debugger.h"

namespace Nodes {

namespace Debugger = HVUtils::Debugger;
using namespace Engine;

namespace {

/// Empty when the link has no such parameter.
std::string QueryParameter(const std::string& link, const std::string& name) {
    // Names match in any case and the first match wins. Only the first `=` splits, so for `name` =
    // "screen" the query `a=1&Screen=x%3D1=2` gives `x=1=2`. A segment without `=` is skipped.
    const std::optional<Url> url = Url::TryParse(link);
    if (!url)
        return {};
    for (const std::string_view segment : Strings::Split(url->Query, '&')) {
        const std::size_t equals = segment.find('=');
        if (equals != std::string_view::npos && Strings::ToLower(segment.substr(0, equals)) == Strings::ToLower(name))
            return Url::Unescape(segment.substr(equals + 1));
    }
    return {};
}

// Shared by the sleep nodes through `PerRun`. `_wasAllowed` means something only while
// `_screenFadeIsDisabled` is true.
struct ScreenSleep {
    bool _screenFadeIsDisabled = false;
    bool _wasAllowed = false;
};

} // namespace

void DeepLinkParamNode::Describe(TypeBuilder<DeepLinkParamNode>& type) {
    type.Field("Param", &DeepLinkParamNode::Param).Required();
    type.Field("Scheme", &DeepLinkParamNode::Scheme);
    type.Field("Host", &DeepLinkParamNode::Host);
    type.Field("Value", &DeepLinkParamNode::Value);
}

void DeepLinkParamNode::PostInitialize() {
    Platform::DeepLinkActivated().Resubscribe({this, &DeepLinkParamNode::Evaluate});
    // The current link is evaluated at once, so the output does not have to wait for the next
    // event.
    Evaluate(Platform::DeepLink());
    Debugger::Display("DeepLink/Test", {this, [this] { Evaluate(Scheme + "://" + Host + "?screen=shop"); }});
}

bool DeepLinkParamNode::IsOwn(const std::string& url) const {
    const std::optional<Url> parsed = Url::TryParse(url);
    return parsed && Strings::ToLower(parsed->Scheme) == Strings::ToLower(Scheme) &&
           Strings::ToLower(parsed->Host) == Strings::ToLower(Host);
}

// Each link replaces the last result: a foreign link, or one without the parameter, switches
// `Value` off. An empty URL does so without a warning, as it only means that there is no link.
// `screen=` counts as missing, since its value is empty.
void DeepLinkParamNode::Evaluate(const std::string& url) {
    Debugger::Display("DeepLink/URL", url);
    const bool isOwn = IsOwn(url);
    const std::string value = isOwn ? QueryParameter(url, Param) : std::string();
    if (!url.empty() && !isOwn)
        Log::Warning("[DeepLinkParamNode] {} is not a link to {}://{}, so it is not followed", Quote(url), Scheme,
                     Host);
    else if (value.empty() && !url.empty())
        Log::Warning("[DeepLinkParamNode] missing deeplink param {} in url {}", Param, Excerpt(url));
    Debugger::Display("DeepLink/Param " + Param, value.empty() ? "<empty>" : value);
    Value.SetActive(Board::Scope::Global, !value.empty(), value);
}

void EmailFeedbackNode::Describe(TypeBuilder<EmailFeedbackNode>& type) {
    type.Base<Board::LinkNode>();
    type.Port("ProfileId", ProfileIdPort);
    type.Port("Email", EmailPort);
    type.Port("Send", SendPort);
    type.Field("DefaultEmail", &EmailFeedbackNode::DefaultEmail).Required();
    type.Field("Subject", &EmailFeedbackNode::Subject).Required();
    type.Field("ProfileLine", &EmailFeedbackNode::ProfileLine).Required();
}

// The scope is ignored and deactivation is not handled, so the last id and address stay in use for
// later sends. Values of another type are dropped.
void EmailFeedbackNode::OnPortActivated(const Board::Scope&, int port, const Value& arg) {
    if (port == ProfileIdPort && arg.Is<Protocol::ProfileId>())
        _profileId = arg.Get<Protocol::ProfileId>();
    else if (port == EmailPort && arg.Is<std::string>())
        _email = arg.Get<std::string>();
    else if (port == SendPort)
        Send();
}

void EmailFeedbackNode::Send() {
    const std::string id = _profileId.value.AsOptional().value_or("<missing>");
    // Both variables must be set before `Text()` is read below, or the mail would carry the old
    // id.
    Subject.SetVariable("Id", id);
    ProfileLine.SetVariable("Id", id);
    const std::string subject = Subject.Text();
    // Gives an empty line, `---`, the profile line and then, for version 1.2, `v1.2 (` with the
    // platform's name and `)`.
    const std::string body = Format("{0}---{1}{2}{3}v{4} ({5})", "\r\n", "\r\n", ProfileLine.Text(), "\r\n",
                                    Platform::Version(), Platform::Name());
    // Subject and body are escaped because a raw `&` or line break in them would cut the link
    // short.
    Open("mailto:" + _email.value_or(DefaultEmail) + "?subject=" + Url::Escape(subject) + "&body=" + Url::Escape(body));
}

void DisableScreenSleepNode::OnPortActivated(const Board::Scope&, int, const Value&) {
    auto& sleep = PerRun<ScreenSleep>();
    // `exchange` returns the old flag. A second activation stops here; otherwise it would read the
    // setting already changed below and store that as the one to restore.
    if (std::exchange(sleep._screenFadeIsDisabled, true))
        return;
    Log::Info(*this, "[DisableScreenSleepNode] Disabling screen sleep");
    sleep._wasAllowed = Platform::IsScreenSleepAllowed();
    Platform::SetScreenSleepAllowed(false);
}

void DisableScreenSleepNode::OnPortDeactivated(const Board::Scope&, int) {
    auto& sleep = PerRun<ScreenSleep>();
    // Without an activation before it there is nothing to restore, and `_wasAllowed` could still
    // be its default of false. The first deactivation restores the setting, even if other nodes
    // are still active.
    if (!std::exchange(sleep._screenFadeIsDisabled, false))
        return;
    Log::Info(*this, "[DisableScreenSleepNode] Restoring screen sleep");
    Platform::SetScreenSleepAllowed(sleep._wasAllowed);
}

void SavedStateNoticeNode::Describe(TypeBuilder<SavedStateNoticeNode>& type) {
    type.Field("Notice", &SavedStateNoticeNode::Notice);
    type.Field("ProgressReset", &SavedStateNoticeNode::ProgressReset).Required();
    type.Field("NotSaved", &SavedStateNoticeNode::NotSaved).Required();
    type.Field("DiskFull", &SavedStateNoticeNode::DiskFull).Required();
    type.Field("NoAccess", &SavedStateNoticeNode::NoAccess).Required();
    type.Field("FolderGone", &SavedStateNoticeNode::FolderGone).Required();
}

void SavedStateNoticeNode::PostInitialize() {
    // What happened before the board started is given again, so only the first start-up may watch.
    if (!std::exchange(_isWatching, true))
        Files::WatchTroubles({this, &SavedStateNoticeNode::OnTrouble});
}

void SavedStateNoticeNode::OnTrouble(const Files::Trouble& trouble) {
    std::string text;
    if (trouble.Kind == Files::Trouble::Kinds::SetAside) {
        // Works on a copy, since the inserted characters must not get into the real path.
        std::string file = trouble.File.string();
        // A path is one long word: it may break after each slash.
        for (size_t slash = file.find('/'); slash != std::string::npos; slash = file.find('/', slash + 4))
            file.insert(slash + 1, "\u200B");
        ProgressReset.SetVariable("File", file);
        text = ProgressReset.Text();
    } else {
        // The reason is itself a localized text, put into the sentence before that is read.
        NotSaved.SetVariable("Reason", ReasonFor(trouble.Error));
        text = NotSaved.Text();
    }
    // The preferences and the profile fail together on a full disk; the queue shows the same text once.
    Notice.ActivateGlobal(text);
    // Switched off at once, so the next trouble is an activation of its own.
    Notice.DeactivateGlobal();
}

// Several system errors share one text: a full disk and a file over the size limit both give
// `DiskFull`. Codes without a case use the system's own message, which need not be in the player's
// language.
std::string SavedStateNoticeNode::ReasonFor(const std::error_code& error) const {
    switch (static_cast<std::errc>(error.value())) {
    case std::errc::no_space_on_device:
    case std::errc::file_too_large:
        return DiskFull.Text();
    case std::errc::permission_denied:
    case std::errc::operation_not_permitted:
    case std::errc::read_only_file_system:
        return NoAccess.Text();
    case std::errc::no_such_file_or_directory:
    case std::errc::not_a_directory:
        return FolderGone.Text();
    default:
        return error.message();
    }
}

} // namespace Nodes
