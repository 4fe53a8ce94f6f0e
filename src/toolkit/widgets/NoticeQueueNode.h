#pragma once

#include "board/Node.h"
#include "engine/tasks/Task.h"

#include <deque>

/// Shows the texts that it is given one at a time, each for as long as a player takes to read it, however quickly they
/// come. A text that is showing or waiting already is not taken again.
class NoticeQueueNode final : public Board::Node {
public:
    static void Describe(TypeBuilder<NoticeQueueNode>& type);

    /// How long a text that appears by itself must stay in full view: a second to find it and one for every 14
    /// letters, and never less than 3 s. The same in every language.
    static float ReadingSeconds(std::string_view text);

    void Initialize() override;
    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Board::Scope&, int) override {}

    /// The text being shown, globally, from the start of its fade-in to the end of its fade-out.
    Board::Output Text;
    /// On for the last `FadeSeconds` of each text, once it has been read.
    Board::Output Leaving;
    /// For coming in, and again for going.
    float FadeSeconds = 0.3f;

private:
    Task<> ShowAll();

    std::deque<std::string> _waiting;
    std::string _shown;
    bool _isShowing = false;
};
