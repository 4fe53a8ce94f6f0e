/*
 * Checks the way from marked-up text to lines and glyphs: parsing rich text, shaping and breaking
 * it, choosing a font face, and turning outlines into a distance field. The layout tests share one
 * font and one layout. A test shapes a text, breaks it at a width and then reads the lines, and
 * the widths are measured with the same font instead of being written as numbers.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/DistanceField.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

namespace {

std::vector<StyledCharacter> Parse(std::string_view text) {
    std::vector<StyledCharacter> characters;
    ParseRichText(text, {}, characters);
    return characters;
}

class TextLayoutTest : public testing::Test {
protected:
    // Measures by shaping into the shared `Layout`, which replaces the text held there. Call it
    // before shaping the text under test. The width of 1000 is meant to keep the sample on one
    // line.
    float WidthOf(std::string_view text) {
        Layout.Shape(Typeface, Parse(text));
        Layout.Break(1000);
        return Layout.Size().x;
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : Layout.Lines()) {
            std::u32string codes;
            for (size_t at = line.Begin; at < line.End; ++at)
                codes += Layout.Characters()[at].Code;
            // The ellipsis is not among the laid-out characters. A truncated line carries it as a
            // flag, so it is added here to make it visible to the expectations.
            lines.push_back(EncodeUtf8(codes) + (line.Truncated ? "…" : ""));
        }
        return lines;
    }

    Font Typeface;
    TextLayout Layout;
};

} // namespace

TEST(RichText, TagsNestAndEverythingElseIsText) {
    // The tags close out of order on purpose. At "d" the blue has ended and the red beneath it is
    // back, while the size still holds although `</b>` came before its end. The spare `</color>`
    // yields no character, hence five in all.
    const auto text = Parse("a<b><color=#f00>b<size=150%><color=#00f>c</color></b>d</size></color></color>e");
    ASSERT_EQ(text.size(), 5u);
    EXPECT_TRUE(text[1].Style.Bold);
    EXPECT_EQ(text[2].Style.Tint, (Color{0, 0, 1, 1}));
    EXPECT_EQ(text[3].Style.Tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(text[3].Style.Scale, 1.5f);
    EXPECT_FALSE(text[4].Style.Bold || text[4].Style.Tint);

    for (const char* plain : {"1 < 2 > 0", "<3", "<bold>", "<size=big>", "<color=#zz>", "<>"})
        EXPECT_EQ(StripRichText(plain), plain);
    EXPECT_EQ(StripRichText("a\xFF<br>я"), "a\uFFFD\nя");
}

TEST(RichText, EscapedTextShowsAsGiven) {
    for (const char* name : {"<size=900%>Bob", "<lt>", "<<b>>", "</color>"})
        EXPECT_EQ(StripRichText(EscapeRichText(name)), name);
}

TEST_F(TextLayoutTest, BreaksBetweenWordsAndSplitsOnlyWhatCannotFit) {
    const float width = WidthOf("спелая дыня");
    Layout.Shape(Typeface, Parse("спелая дыня  and a\n\nfig"));
    EXPECT_TRUE(Layout.Break(width));
    EXPECT_THAT(Lines(), ElementsAre("спелая дыня", "and a", "", "fig"));

    const float narrow = WidthOf("ooo");
    Layout.Shape(Typeface, Parse("o ooooo"));
    // `Break` returns false when it had to split a word: "ooooo" is wider than three letters, so
    // it becomes "ooo" and "oo".
    EXPECT_FALSE(Layout.Break(narrow));
    EXPECT_THAT(Lines(), ElementsAre("o", "ooo", "oo"));
    // Even at no width a line takes one character, so breaking ends. The six letters give six
    // lines, and the space gets none of its own.
    Layout.Break(0);
    EXPECT_EQ(Lines().size(), 6u);

    const float path = WidthOf("ooo/");
    // A zero-width space allows a break after the slash. It stays in its line but adds no width,
    // so "ooo/" with it still fits the width measured without it.
    Layout.Shape(Typeface, Parse("o/\u200Booo/\u200Bo"));
    EXPECT_TRUE(Layout.Break(path));
    EXPECT_THAT(Lines(), ElementsAre("o/\u200B", "ooo/\u200B", "o"));
}

// A number and the word after it, as in "5 tokens" or "+1,000 gold", share a line; other words break as before.
TEST_F(TextLayoutTest, ANumberStaysOnTheLineOfItsWord) {
    const struct {
        const char* Text;
        const char* Fits;
        std::vector<std::string> Lines;
    } cases[] = {
        {"приносит команде 5 жетонов", "приносит команде 5", {"приносит команде", "5 жетонов"}},
        {"pays +1,000 gold", "pays +1,000", {"pays", "+1,000 gold"}},
        {"won 3 of 5", "won 3 of", {"won 3 of", "5"}},
        {"won 3 of 5", "won 3", {"won", "3 of 5"}},
        {"from 150", "from", {"from", "150"}},
        {"day 5x5 now", "day 5x5", {"day 5x5", "now"}},
    };
    for (const auto& [text, fits, lines] : cases) {
        // The width is that of the line with the number still on it. "приносит команде 5" would
        // fit, so the 5 moves down because of the rule and not for lack of room.
        const float width = WidthOf(fits);
        Layout.Shape(Typeface, Parse(text));
        EXPECT_TRUE(Layout.Break(width)) << text;
        EXPECT_EQ(Lines(), lines) << text;
    }
}

TEST_F(TextLayoutTest, WhatOverflowsEndsInAnEllipsis) {
    const Vec2 box(WidthOf("one two…"), Font::LineHeight);
    Layout.Shape(Typeface, Parse("one two three"));
    // Breaking comes first and leaves "three" on a second line, which the box of one line height
    // cannot hold. Truncating then works on those lines.
    Layout.Break(box.x);
    EXPECT_FALSE(Layout.Fits(box));
    Layout.Truncate(box);
    EXPECT_THAT(Lines(), ElementsAre("one two…"));
    EXPECT_TRUE(Layout.Fits(box));
}

TEST_F(TextLayoutTest, FallsBackToTheSecondFace) {
    EXPECT_EQ(Typeface.Find(U'Ж').Face, 0);
    EXPECT_EQ(Typeface.Find(U'★').Face, 1);
    EXPECT_NE(Typeface.Find(U'★').Index, 0u);
}

// Neither face has a melon, a face that melts, or a character of private use. Each draws as the sign that a character
// stands there, and not as an empty box.
TEST_F(TextLayoutTest, ACharacterThatNoFaceHasDrawsAsTheReplacementCharacter) {
    const Glyph& replacement = Typeface.Find(U'\uFFFD');
    ASSERT_NE(replacement.Index, 0u);
    for (const char32_t missing : {U'\U0001F349', U'\U0001FAE0', U'\uE000'}) {
        EXPECT_FALSE(Typeface.Draws(missing)) << EncodeUtf8(std::u32string(1, missing));
        EXPECT_EQ(Typeface.Find(missing).Face, replacement.Face);
        EXPECT_EQ(Typeface.Find(missing).Index, replacement.Index);
        EXPECT_EQ(Typeface.Find(missing).Advance, replacement.Advance);
    }
    for (const char32_t drawn : {U'A', U'Ж', U'★', U'\U0001F600', U'\uFFFD'})
        EXPECT_TRUE(Typeface.Draws(drawn)) << EncodeUtf8(std::u32string(1, drawn));
}

TEST(DistanceField, MeasuresFromTheVisibleOutlineOnly) {
    std::vector<OutlineEdge> outline;
    for (const Rect& box : {Rect{{0, 0}, {1, 1}}, Rect{{0.5f, 0.25f}, {0.25f, 0.5f}}}) {
        const Vec2 corners[] = {box.Min, {box.Min.x, box.Max().y}, box.Max(), {box.Max().x, box.Min.y}};
        for (int i = 0; i < 4; ++i)
            outline.push_back({corners[i], corners[(i + 1) % 4]});
    }
    // The unit box becomes 16 texels wide with a margin of 4 on each side: 16 + 2 * 4 = 24,
    // starting at -4.
    const DistanceField field(outline, 16, 4);
    ASSERT_EQ(field.Size, Vec2Int(24));
    EXPECT_EQ(field.Origin, Vec2Int(-4));
    const uint8_t* row = &field.Texels[12 * 24];
    // Texel centres lie half a texel off the grid. Column 2 is at 2.5 - 4 = -1.5 from the left
    // edge, and a texel of distance is worth 255 / 8, so it holds 127.5 - 1.5 * 31.875, rounded to
    // 80.
    EXPECT_THAT(std::vector(row + 2, row + 6), ElementsAre(80, 112, 143, 175));
    // Column 12 lies half a texel inside the inner box's left edge. Measured from that edge it
    // would hold 143; measured from the outer one, 7.5 texels away, it reaches the cap.
    EXPECT_EQ(row[12], 255) << "the inner box leaves no seam";
}
