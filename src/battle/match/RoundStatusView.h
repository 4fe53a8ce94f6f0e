#pragma once

#include "board/ScopedController.h"
#include "model/TypedNodes.h"

/// One side's standing as a row of markers: a background for each round needed to win, and a foreground for each round
/// that the side has not lost yet. Markers go from the front of the lists.
class UIRoundStatusView final : public Component {
public:
    static void Describe(TypeBuilder<UIRoundStatusView>& type) {
        type.Field("Backgrounds", &UIRoundStatusView::Backgrounds);
        type.Field("Foregrounds", &UIRoundStatusView::Foregrounds);
    }

    void SetTotal(int total, int lost) {
        ShowLast(Backgrounds, total);
        ShowLast(Foregrounds, std::int64_t{total} - lost);
    }

    List<Handle<GameObject>> Backgrounds;
    List<Handle<GameObject>> Foregrounds;

private:
    static void ShowLast(const List<Handle<GameObject>>& markers, std::int64_t count) {
        for (int i = 0; i < markers.Count(); ++i)
            markers[i]->SetActive(markers.Count() - i <= count);
    }
};

class RoundStatusController final : public Board::ElementController<Nodes::RoundStatusReceiver, UIRoundStatusView> {
    void OnSet(const RoundStatus& status) override { Element().SetTotal(status.RoundRequiredToWin, status.RoundsLost); }
    void OnReset() override { Element().SetTotal(0, 0); }
};
