/*
 * Checks which screens the service shows and hides, in what order it says so, and how a presenter
 * and board nodes follow it. Do makes one change, written as "+A" or "-A", and returns the events
 * it caused in the same notation. The screens are named by one letter, which keeps whole histories
 * readable as short strings.
 */
#include "base/Strings.h"
#include "support/BoardTest.h"
#include "toolkit/ToolkitTypes.h"
#include "toolkit/screens/ScreenService.h"

using namespace ScreenManagement;

namespace {

const std::string Screens = R"(
service: { type: ScreenService }
screen:
  params: { kind: required, order: 0 }
  type: Screen
  Type: $kind
  Order: $order
  Template: { RectTransform: {} }
A: { use: screen, with: { kind: base } }
B: { use: screen, with: { kind: base } }
O: { use: screen, with: { kind: overlay, order: 2 } }
P: { use: screen, with: { kind: overlay, order: 2 } }
X: { use: screen, with: { kind: exclusive-overlay, order: 2 } }
S: { use: screen, with: { kind: always-present, order: 1 } }
)";

class ScreenTest : public BoardTest, public Trackable {
protected:
    ScreenTest() { RegisterToolkitTypes(Types()); }

    static ScreenService& Service() { return *Assets::Get<ScreenService>("service"); }
    static Handle<Screen> Named(std::string_view name) { return Assets::Get<Screen>(name); }

    void Record() {
        Service().ScreenShow.Subscribe(
            {this, [this](const Handle<IScreen>& s) { _events.push_back("+" + s->Name()); }});
        Service().ScreenHide.Subscribe(
            {this, [this](const Handle<IScreen>& s) { _events.push_back("-" + s->Name()); }});
    }

    /// Shows "+A" or hides "-A", and returns the events in the same form.
    std::string Do(std::string_view call) {
        call[0] == '+' ? Service().Show(Named(call.substr(1))) : Service().Hide(Named(call.substr(1)));
        // Taking the events also empties the list, so each call reports only its own. If Show or
        // Hide throws, this line is not reached and the events stay for the next call.
        return Strings::Join(std::exchange(_events, {}), " ");
    }

private:
    List<std::string> _events;
};

TEST_F(ScreenTest, EventsComeInTheOrderOfTheChange) {
    Start(Screens);
    Record();
    // Each step builds on the state left by the one before, so the order matters. A new base
    // closes the overlay first ("-P -B +A"). An exclusive overlay hides the base after showing
    // itself ("+X -A"), and the base returns when it goes. In "-X +B" there is no "-A", because A
    // was already hidden. Showing what is shown, or hiding what is not, brings no event.
    const std::pair<const char*, const char*> steps[] = {
        {"+A", "+A"},       {"+A", ""},      {"+B", "-A +B"},    {"+O", "+O"},       {"+P", "-O +P"}, {"-O", ""},
        {"+A", "-P -B +A"}, {"+X", "+X -A"}, {"+P", "-X +P +A"}, {"+X", "-P +X -A"}, {"-X", "-X +A"}, {"+X", "+X -A"},
        {"+B", "-X +B"},    {"+S", "+S"},    {"+S", ""},         {"-S", "-S"},       {"-S", ""},
    };
    for (const auto& [call, events] : steps)
        EXPECT_EQ(Do(call), events) << call;
    // B is the current base screen, and the service refuses to hide it without a replacement.
    EXPECT_THROW(Do("-B"), InvalidOperationError);
}

TEST_F(ScreenTest, AChangeMadeByAHandlerWaitsItsTurnAndOutlastsAFailure) {
    Start(Screens);
    Record();
    Do("+A");
    Service().ScreenHide.Subscribe([](const Handle<IScreen>& screen) {
        if (screen->Name() == "A")
            Service().Show(Named("O"));
        if (screen->Name() == "O")
            throw Exception("jammed");
    });
    // The handler asks for O while A is being hidden, yet "+O" comes after "+B": the running
    // change is finished before the next one starts.
    EXPECT_EQ(Do("+B"), "-A +B +O");
    EXPECT_THROW(Do("+P"), Exception);
    // The exception left Do before it could empty the list, so "-O" is returned here, ahead of
    // "-P". "+P" between them shows that the change was carried out in spite of the failing
    // handler.
    EXPECT_EQ(Do("-P"), "-O +P -P");
}

TEST_F(ScreenTest, ThePresenterCatchesUpAndKeepsItsObjectsInOrder) {
    Load(Screens + "scene: { type: Template, RectTransform: {}, UIScreenPresenter: { ScreenService: service } }");
    for (const char* call : {"+A", "+X", "+S"})
        Do(call);
    // The screens are shown before the presenter exists, so it has to read the service's present
    // state rather than wait for events.
    Runtime.OpenScene("scene");
    const auto shown = [&root = Scene::Find("scene")->GetTransform()] {
        std::string screens;
        for (int i = 0; i < root.ChildCount(); ++i)
            if (root.GetChild(i).GetGameObject().IsActiveSelf())
                screens += root.GetChild(i).Name().front();
        return screens;
    };
    // A is missing because X hides the base. S has order 1 and X order 2, hence "SX". Showing O
    // closes X and brings A back with order 0, in front of both: "ASO".
    EXPECT_EQ(shown(), "SX");
    Do("+O");
    EXPECT_EQ(shown(), "ASO");
}

TEST_F(ScreenTest, StatusNodesStartFromWhatIsReallyShown) {
    Start(Screens + R"(
early: { type: InitNode, Output: [{ use: show, Screen: A }, { use: show, Screen: X }, { use: show, Screen: S }] }
show: { params: {}, type: ShowScreenNode, ScreenService: service }
a: { type: ScreenIsActiveNode, ScreenService: service, Screen: A, ScreenIsActive: active }
b: { type: ScreenIsVisibleNode, ScreenService: service, Screen: A, ScreenIsActive: visible }
c: { type: ScreenIsVisibleNode, ScreenService: service, Screen: S, ScreenIsActive: present }
close: { type: HideOverlayNode, ScreenService: service }
active: { type: ProbeNode }
visible: { type: ProbeNode }
present: { type: ProbeNode }
)");
    // A is the current base and so active, but X covers it, so "visible" stays silent until the
    // overlay is closed. S is not affected by X.
    EXPECT_EQ(Trace(), "active+ present+");
    EXPECT_EQ(On("close"), "visible+");
    Do("+B");
    EXPECT_EQ(Trace(), "active- visible-");
}

} // namespace
