#include "framework/debugger/Debugger.h"

// The overlay needs the renderer's GUI pass; until it has one, what it is given is dropped.
namespace HVUtils::Debugger {

void Display(std::string_view, Callback<>) {}
void Display(std::string_view, std::optional<std::string_view>) {}
void Display(std::string_view, float) {}
void Display(std::string_view, Vec2, Callback<Rect>) {}
void DrawCircleSphere(Vec3, float, Color, float) {}

Logger CreateLogger(std::string_view, int, bool) {
    return {};
}

Ref<ILineChart> GetChart(std::string_view, unsigned, Vec2Int) {
    struct UnseenChart final : ILineChart {
        void Track(float) override {}
    };
    return MakeRef<UnseenChart>();
}

} // namespace HVUtils::Debugger
