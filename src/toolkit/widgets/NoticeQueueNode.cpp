/*
 * Turns bursts of port activations into a calm sequence of notices. Each accepted text joins a
 * queue, and one running task drains it, driving the two outputs and waiting between them in
 * unscaled time. The showing flag ties the two halves together: it is set when the task starts and
 * cleared once the queue is empty.
 */
#include "toolkit/widgets/NoticeQueueNode.h"

#include "engine/tasks/Waits.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

void NoticeQueueNode::Describe(TypeBuilder<NoticeQueueNode>& type) {
    type.Field("Text", &NoticeQueueNode::Text);
    type.Field("Leaving", &NoticeQueueNode::Leaving);
    type.Field("FadeSeconds", &NoticeQueueNode::FadeSeconds);
}

float NoticeQueueNode::ReadingSeconds(std::string_view text) {
    constexpr float LettersPerSecond = 14, SecondsToFind = 1, Least = 3;
    // Markup and invisible characters do not count. 70 letters give 1 + 70 / 14 = 6 s, while 14
    // give 2 s, which is raised to 3.
    const std::u32string characters = Engine::DecodeUtf8(Engine::StripRichText(text));
    const auto letters = std::ranges::count_if(characters, [](char32_t c) { return !Engine::IsInvisible(c); });
    return std::max(Least, SecondsToFind + static_cast<float>(letters) / LettersPerSecond);
}

void NoticeQueueNode::Initialize() {
    _waiting.clear();
    _shown.clear();
    _isShowing = false;
}

void NoticeQueueNode::OnPortActivated(const Board::Scope&, int, const Value& arg) {
    const std::string* text = arg.Stored<std::string>();
    // The text on show has already left the queue, so it is compared separately.
    if (!text || text->empty() || *text == _shown || std::ranges::find(_waiting, *text) != _waiting.end())
        return;
    _waiting.push_back(*text);
    // A running task picks up the new text by itself; a second one would show two notices at once.
    if (!std::exchange(_isShowing, true))
        ShowAll();
}

Task<> NoticeQueueNode::ShowAll() {
    const Lifetime lifetime = GetLifetime();
    while (!_waiting.empty()) {
        _shown = _waiting.front();
        _waiting.pop_front();
        Text.ActivateGlobal(_shown);
        co_await DelayUnscaled(FadeSeconds + ReadingSeconds(_shown));
        // The node may be gone after a wait, so the local lifetime is asked before any member is
        // touched.
        if (!lifetime.IsAlive())
            co_return;
        Leaving.ActivateGlobal();
        co_await DelayUnscaled(FadeSeconds);
        if (!lifetime.IsAlive())
            co_return;
        // With another text waiting, Text stays on and the next round replaces its value.
        if (_waiting.empty())
            Text.DeactivateGlobal();
        Leaving.DeactivateGlobal();
    }
    _shown.clear();
    _isShowing = false;
}
