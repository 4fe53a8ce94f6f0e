#include "engine/audio/AudioListener.h"
#include "support/GameTest.h"

using namespace Engine;

namespace {

class ButtonSoundTest : public GameTest {
protected:
    /// The loudest sample heard over these frames, and the button's width relative to its size at rest afterwards.
    std::pair<float, float> Watch(int frames) {
        float peak = 0;
        const Callback<std::span<const float>> measure = [&](std::span<const float> mix) {
            for (const float sample : mix)
                peak = std::max(peak, std::abs(sample));
        };
        AudioListener::Heard().Subscribe(measure);
        Step(frames);
        AudioListener::Heard().Unsubscribe(measure);
        return {peak, Find<Transform>("go")->LocalScale().x};
    }
};

/// The game's own button, as every screen has it: it clicks as the finger lands, shrinks while it is held, and
/// springs back past its size when it is let go.
TEST_F(ButtonSoundTest, AButtonClicksAsItIsPressedAndSpringsBackWhenLetGo) {
    UsesTouch = true; // A mouse would leave the button hovered, and so swollen.
    StartScene(R"(
pressed: { type: ButtonSenderNode }
test-scene:
  type: Template
  RectTransform: {}
  Canvas: {}
  AudioListener: {}
  children: { go: { use: ui/button, with: { node: pressed } } }
)");
    Step(10);
    EXPECT_LT(Watch(10).first, 1e-3f);

    Press("go");
    const auto [click, pressedScale] = Watch(20);
    EXPECT_GT(click, 0.05f);
    EXPECT_NEAR(pressedScale, 0.9f, 0.01f);

    Release();
    float widest = 0;
    for (int frame = 0; frame < 30; ++frame)
        widest = std::max(widest, Watch(1).second);
    EXPECT_GT(widest, 1.005f);
    Advance(2);
    EXPECT_NEAR(Find<Transform>("go")->LocalScale().x, 1, 1e-3f);
}

} // namespace
