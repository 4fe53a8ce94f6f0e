/*
 * Checks where rectangles end up, by loading small scenes written as YAML and comparing
 * whole-number boxes measured from the bottom-left corner. Show has to run first in a test, since
 * it sets the root that Box updates before it looks a child up by name. Between boxes the tests
 * resize, move, hide or reparent objects, so later expectations build on the changes above them.
 * The last test loads faulty data instead and looks at the text of the mistake.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class LayoutTest : public EngineTest {
protected:
    /// Opens these children of a 1000x600 rectangle whose bottom-left corner is the world's origin.
    void Show(const std::string& children) {
        _root =
            Open("scene: {type: Template, RectTransform: {Size: [1000, 600], Pivot: 0}, children: {" + children + "}}")
                ->GetComponent<RectTransform>();
    }

    /// Left, bottom, width and height.
    std::array<int, 4> Box(std::string_view name) {
        // Brings pending layout up to date first, so a box read right after a change already shows
        // it.
        _root->UpdateLayout();
        const Rect rect = Find<RectTransform>(name)->WorldRect();
        return {Math::RoundToInt(rect.Min.x), Math::RoundToInt(rect.Min.y), Math::RoundToInt(rect.Size.x),
                Math::RoundToInt(rect.Size.y)};
    }

    Handle<RectTransform> _root;
};

using Is = std::array<int, 4>;

} // namespace

TEST_F(LayoutTest, AnchorsFollowTheParent) {
    Show(R"(
      bare: {},
      inset: {RectTransform: {Margin: [10, 20, 30, 40]}},
      centred: {RectTransform: {Size: [200, 100], Position: [0, -50]}},
      corner: {RectTransform: {Anchor: top-right, Margin: 24, Size: 96}, children: {inner: {}}},
      bar: {RectTransform: {Anchor: fill-bottom, Size: [0, 80], Margin: [20, 0]}})");
    EXPECT_EQ(Box("bare"), (Is{0, 0, 1000, 600}));
    // The margin reads left, top, right, bottom: the width is 1000 - 10 - 30 = 960, the height 600
    // - 20 - 40 = 540, and the bottom edge lies at 40.
    EXPECT_EQ(Box("inset"), (Is{10, 40, 960, 540}));
    EXPECT_EQ(Box("centred"), (Is{400, 200, 200, 100}));
    // The corner's right edge is 1000 - 24 = 976 and its top 576, so 96 units back give 880 and
    // 480; inner has no settings and fills it.
    EXPECT_EQ(Box("inner"), (Is{880, 480, 96, 96}));

    _root->SetSize({500, 300});
    EXPECT_EQ(Box("inner"), (Is{380, 180, 96, 96}));
    EXPECT_EQ(Box("bar"), (Is{20, 0, 460, 80}));
}

TEST_F(LayoutTest, CodeMovesResizesAndReparents) {
    Show("inset: {RectTransform: {Margin: 100}}, corner: {RectTransform: {Anchor: top-left, Size: 100}}");
    Find<RectTransform>("inset")->SetSize({400, 200});
    EXPECT_EQ(Box("inset"), (Is{300, 200, 400, 200}));
    // SizeDelta is the size relative to the parent: 400 - 1000 and 200 - 600.
    EXPECT_EQ(Find<RectTransform>("inset")->SizeDelta(), Vec2(-600, -400));

    const auto corner = Find<RectTransform>("corner");
    corner->SetPosition({50, 150, 0});
    corner->SetParent(Find<RectTransform>("inset"));
    // Reparenting without a second argument keeps the place in the world, so the box is not
    // shifted by the corner of inset at 300, 200.
    EXPECT_EQ(Box("corner"), (Is{50, 50, 100, 100}));
    corner->FillParent();
    EXPECT_EQ(Box("corner"), Box("inset"));
}

TEST_F(LayoutTest, ARowSharesItsRoomAndClosesGaps) {
    Show(R"(row: {RowLayout: {Padding: 10, Spacing: 20, Align: left}, children: {
      back: {LayoutElement: {Ignore: true}},
      a: {RectTransform: {Size: [100, 80]}},
      b: {LayoutElement: {Flex: 1}},
      c: {LayoutElement: {Flex: 3}}}})");
    EXPECT_EQ(Box("back"), (Is{0, 0, 1000, 600}));
    EXPECT_EQ(Box("a"), (Is{10, 260, 100, 80}));
    // Padding, two gaps and a leave 1000 - 20 - 40 - 100 = 840 to share 1 to 3, which is 210 and
    // 630. The ignored back takes neither room nor a gap.
    EXPECT_EQ(Box("b"), (Is{130, 10, 210, 580}));
    EXPECT_EQ(Box("c"), (Is{360, 10, 630, 580}));

    Scene::Find("b")->SetActive(false);
    Find<RectTransform>("a")->SetAsLastSibling();
    EXPECT_EQ(Box("c"), (Is{10, 10, 860, 580}));

    Find<RectTransform>("a")->SetParent(_root, false);
    // With false the local placement is kept instead of the world one, so a lands in the middle of
    // the root: (1000 - 100) / 2 = 450.
    EXPECT_EQ(Box("a"), (Is{450, 260, 100, 80}));
}

TEST_F(LayoutTest, WrappedTextGrowsTheLayoutsAroundIt) {
    Show(R"(list: {RectTransform: {Anchor: fill-top}, ColumnLayout: {}, ContentFitter: {Height: true}, children: {
      row: {RowLayout: {}, children: {icon: {RectTransform: {Size: [700, 10]}}, text: {Label: {Text: one, Size: 50}}}},
      grid: {GridLayout: {Cell: [300, 50], Spacing: 10}, children: {g1: {}, g2: {}, g3: {}, g4: {}}}}})");
    // One line of text is 62 high and the grid's two lines are 50 + 10 + 50 = 110, together 172.
    // Three cells fit a line, as a fourth would need 1230.
    EXPECT_EQ(Box("list"), (Is{0, 428, 1000, 172}));
    EXPECT_EQ(Box("g3"), (Is{620, 488, 300, 50}));

    Find<Label>("text")->SetText("ripe fig ripe fig");
    EXPECT_EQ(Box("text"), (Is{700, 476, 300, 124}));
    EXPECT_EQ(Box("g4"), (Is{0, 366, 300, 50}));
    EXPECT_EQ(Box("list")[3], 234);
}

TEST_F(LayoutTest, AStretchingGridWidensItsCellsToFillItsLines) {
    Show(R"(grid: {GridLayout: {Cell: [300, 50], Spacing: 10, Columns: 3, Stretch: true, Align: top},
                  children: {g1: {}, g2: {}, g3: {}, g4: {}}},
            narrow: {RectTransform: {Size: [800, 100], Position: [0, -200]},
                     GridLayout: {Cell: [300, 50], Columns: 3, Stretch: true}, children: {n1: {}}})");
    // Two gaps of 10 leave 980 for three columns, so a cell is 326.67 wide and g3 starts at
    // 673.33; Box rounds both.
    EXPECT_EQ(Box("g1"), (Is{0, 550, 327, 50}));
    EXPECT_EQ(Box("g3"), (Is{673, 550, 327, 50}));
    EXPECT_EQ(Box("g4"), (Is{0, 490, 327, 50}));
    // Never narrower than its cells.
    EXPECT_EQ(Box("n1")[2], 300);
}

TEST_F(LayoutTest, MistakesInDataAreNamed) {
    EXPECT_THAT(TryLoad({{"a.yaml", "a: {type: Template, RectTransform: {Anchor: middle}}"}}),
                testing::HasSubstr("'middle' is no known place"));
    EXPECT_THAT(TryLoad({{"b.yaml", "b: {type: Template, Image: {}}"}}),
                testing::HasSubstr("Image needs a RectTransform"));
    EXPECT_THAT(TryLoad({{"c.yaml", "c: {type: Template, RectTransform: {}, children: {d: {Image: {}, Label: {}}}}"}}),
                testing::HasSubstr("'d' can have only one graphic"));
}
