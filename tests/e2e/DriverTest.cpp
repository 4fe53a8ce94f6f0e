/*
 * Drives a small scene and a socket thread through the helpers of GameTest. One case builds a
 * scrolling list and a text field from an inline description, then scrolls, taps, reads and types
 * in it; the other waits on a server thread that keeps the processor busy before it answers.
 */
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "support/GameTest.h"

#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace Engine;

using DriverTest = GameTest;

TEST_F(DriverTest, ScrollsToTapsReadsAndTypes) {
    StartScene(R"(
row:
  params: {text: required}
  type: Template
  RectTransform: {Size: [800, 400]}
  Button: {}
  children:
    face: {RectTransform: {}, Image: {Sprite: ui/button-green}}
    caption: {RectTransform: {}, Label: {Text: $text, Size: 90}}
test-scene:
  type: Template
  RectTransform: {}
  Canvas: {}
  children:
    list:
      RectTransform: {Size: [800, 600]}
      ScrollView: {Content: ^rows}
      Animator: {Clip: drop-in}
      children:
        rows:
          RectTransform: {Anchor: fill-top}
          ColumnLayout: {}
          ContentFitter: {Height: true}
          children:
            a: {use: row, with: {text: Apple}}
            b: {use: row, with: {text: Bean}}
            c: {use: row, with: {text: Cress}}
            d: {use: row, with: {text: Dill}}
    name:
      RectTransform: {Anchor: bottom, Size: [800, 150]}
      Image: {Sprite: ui/field}
      TextInput: {Label: ^typed}
      Animator: {Clip: pop-in, Delay: 2}
      children: {typed: {RectTransform: {}, Label: {Color: "#000000"}}}
)");
    List<std::string> clicked;
    for (const char* name : {"a", "d"})
        Find<Button>(name)->Clicked.Subscribe([&clicked, name] { clicked.push_back(name); });
    // The field pops in after a delay of 2, so this must be asked before the steps below let time
    // go by.
    EXPECT_FALSE(IsVisible("name"));

    Tap("face[0]");
    // Four rows of 400 make 1600 in a list 600 high, so Dill starts out of sight.
    ScrollTo(Target::Text("Dill"));
    Tap(Target::Text("Dill", "list"));
    EXPECT_THAT(clicked, testing::ElementsAre("a", "d"));
    EXPECT_EQ(TextOf("rows/caption[3]"), "Dill");

    Tap("name");
    Type("Дыня!");
    HitKey(Key::Backspace);
    EXPECT_EQ(TextOf("name"), "Дыня");
    Screenshot("driver");
}

TEST_F(DriverTest, ABusySocketThreadKeepsUpWithTheClock) {
    StartScene("test-scene: {type: Template}");
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    std::atomic<bool> isAnswered = false;
    // Declared after the flag and the sockets, so it is destroyed first and joins while both still
    // exist.
    const std::jthread server([&] {
        char request = 0;
        const bool isAsked = read(ends[1], &request, 1) == 1;
        for (const double done = Clock::System().Monotonic() + 0.05; Clock::System().Monotonic() < done;)
            continue;
        isAnswered = isAsked;
        close(ends[1]);
    });

    EXPECT_EQ(write(ends[0], "?", 1), 1);
    // The byte already sent can still be read after this; had the write failed, the close would
    // end the server's read.
    close(ends[0]);
    WaitUntil([&] { return isAnswered.load(); }, 0.5);
}
