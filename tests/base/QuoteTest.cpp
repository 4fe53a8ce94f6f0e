#include "base/Quote.h"
#include "base/Log.h"
#include "base/Utf8.h"

#include <gtest/gtest.h>

namespace {

/// What a message shows of a long run of `letter`s: its first characters and the mark of the cut.
std::string Cut(char letter) {
    std::string cut(MostQuoted, letter);
    return cut.append("…");
}

// However long or broken a text is, what a message shows of it is short and valid, and none of its characters can
// drive a terminal, turn the line around or hide a part of it. A line of source keeps its tabs.
TEST(Quote, ShowsAShortValidAndPrintablePiece) {
    const std::string accents = [] {
        std::string text;
        for (std::size_t i = 0; i < MostQuoted; ++i)
            text += "é";
        return text;
    }();
    const struct {
        std::string Text;
        std::string Shown;
        std::string InSource;
    } cases[] = {
        {"jump", "jump", "jump"},
        {"", "", ""},
        {"Привет, ☺", "Привет, ☺", "Привет, ☺"},
        {"wait\t2\r\n", "wait?2??", "wait\t2??"},
        {"b\xff\xfe\xe2\x80", "b\uFFFD\uFFFD\uFFFD", "b\uFFFD\uFFFD\uFFFD"},
        {"\x1b[2J\x7f\u0085\u009b", "?[2J???", "?[2J???"},
        // Bidirectional controls: embeddings, overrides, isolates and marks.
        {"abc\u202Edef", "abc?def", "abc?def"},
        {"\u202A\u202B\u202C\u202D\u2066\u2067\u2068\u2069\u200E\u200F\u061C", "???????????", "???????????"},
        // Characters without width: spaces, joiners, the byte order mark, a soft hyphen, a vowel separator.
        {"a\u200Bb\u200C\u200D\u2060\uFEFF\u00AD\u180E", "a?b??????", "a?b??????"},
        {accents, accents, accents},
        {accents + "x", accents + "…", accents + "…"},
        {std::string(100000, 'n'), Cut('n'), Cut('n')},
        {std::string(MostQuoted, '\t') + "\xff", Cut('?'), Cut('\t')},
    };
    for (const auto& [text, shown, inSource] : cases) {
        EXPECT_EQ(Quote(text), "'" + shown + "'") << text;
        EXPECT_EQ(Excerpt(text), shown) << text;
        EXPECT_EQ(Excerpt(text, "\t"), inSource) << text;
    }
}

// A path is shown by its end, where the file's name is, cut after a slash; a name longer than all that is shown is cut
// within itself. What is shown is as printable as a quote.
TEST(Quote, ShowsTheEndOfALongPath) {
    // Each case is its pieces joined.
    const auto join = [](std::initializer_list<std::string> pieces) {
        std::string joined;
        for (const std::string& piece : pieces)
            joined += piece;
        return joined;
    };
    std::string deep;
    for (int i = 0; i < 1800; ++i)
        deep += "d/";
    std::string folders; // 17 folders of 10 letters: "…/" and the last seven of them fit.
    for (int i = 0; i < 17; ++i)
        folders += "dddddddddd/";
    const std::string lastSeven = folders.substr(folders.size() - 77);
    const std::string e(39, 'e'), f(37, 'f');
    const std::pair<std::string, std::string> cases[] = {
        {"data/shop/offers.yaml", "data/shop/offers.yaml"},
        {"", ""},
        {std::string(MostQuoted, 'p'), std::string(MostQuoted, 'p')},
        {join({deep, "p.yaml"}), join({"…/", deep.substr(deep.size() - 74), "p.yaml"})},
        {folders, join({"…/", lastSeven})},
        {join({folders, "p.yaml"}), join({"…/", lastSeven.substr(11), "p.yaml"})},
        {join({"/tmp/", std::string(100, 'n'), ".yaml"}), join({"…", std::string(75, 'n'), ".yaml"})},
        {join({std::string(100, 'a'), "/\xff\x1b[2J.yaml"}), "…/\uFFFD?[2J.yaml"},
        // 80 characters, and 81.
        {join({"é/", e, "/", f, "é"}), join({"é/", e, "/", f, "é"})},
        {join({"éé/", e, "/", f, "é"}), join({"…/", e, "/", f, "é"})},
    };
    for (const auto& [path, shown] : cases)
        EXPECT_EQ(ShortPath(path), shown) << path.substr(0, 200);
}

// A listener of the log, such as the debugger's view, keeps each message as it was written, only with malformed UTF-8
// repaired. What the terminal prints of it stays valid and in its own order, with only its own line breaks and tabs.
TEST(Log, ListenersGetTheMessageAsWrittenAndTheTerminalAPrintableLine) {
    struct Listener : Trackable {
        std::vector<LogEntry> Seen;
    } listener;
    Log::Written().Subscribe({&listener, [&](const LogEntry& entry) { listener.Seen.push_back(entry); }});
    const struct {
        std::string Written;
        std::string Kept;
        std::string Printed;
    } cases[] = {
        {"a\u202Eb\x1b[2J\r\n\tc\xff\u200B", "a\u202Eb\x1b[2J\r\n\tc\uFFFD\u200B", "a?b?[2J?\n\tc\uFFFD?"},
        {"line\rover", "line\rover", "line?over"},
        {"zero\u200Bwidth, soft\u00ADhyphen", "zero\u200Bwidth, soft\u00ADhyphen", "zero?width, soft?hyphen"},
        {"\U0001F468\u200D\U0001F469", "\U0001F468\u200D\U0001F469", "\U0001F468?\U0001F469"},
        {"cut \xe2\x80", "cut \uFFFD", "cut \uFFFD"},
    };
    for (const auto& [written, kept, printed] : cases) {
        listener.Seen.clear();
        testing::internal::CaptureStderr();
        Log::Warning("{}", written);
        const std::string echoed = testing::internal::GetCapturedStderr();
        ASSERT_EQ(listener.Seen.size(), 1u);
        EXPECT_EQ(listener.Seen[0].Message, kept) << written;
        EXPECT_EQ(echoed, "Warning: " + printed + "\n") << written;
    }
}

} // namespace
