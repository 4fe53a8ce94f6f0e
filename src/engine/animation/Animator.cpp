/*
 * Plays clips on an object as a state machine. Awake lists the states and binds their clips to
 * _player; while the animator is enabled, Advance runs in the Animation phase, takes the waiting
 * transitions, moves the clock, shows the pose, calls events and follows Next. SetTrigger and
 * SetBool just store a request, which TakeTransitions carries out later. States are entered
 * through Enter, which resets the clock, blend and event counter and raises _entries, so that
 * Advance can tell when an event's method has changed the state.
 */
#include "engine/animation/Animator.h"

#include "base/Quote.h"
#include "base/Strings.h"
#include "engine/Core.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Random.h"

namespace Engine {

namespace {

using NamedState = std::pair<std::string, Animator::State>;

bool IsMet(std::string_view condition, AnimatorId flag, bool value) {
    constexpr std::string_view negation = "not ";
    const bool isNegated = condition.starts_with(negation);
    // A plain condition is met when its flag turns true, a negated one when it turns false: "not
    // Walking" fits the flag Walking with the value false.
    return isNegated != value && AnimatorId(condition.substr(isNegated ? negation.size() : 0)) == flag;
}

} // namespace

void AnimatorId::ReadData(const DataNode& node, DataReader&) {
    *this = node.Text();
}

void Animator::State::Describe(TypeBuilder<State>& type) {
    type.Field("Clip", &State::Clip);
    type.Field("Speed", &State::Speed);
    type.Field("Blend", &State::Blend);
    type.Field("Next", &State::Next);
    type.Field("On", &State::On);
    type.Field("When", &State::When);
    type.Field("From", &State::From);
}

void Animator::State::ReadData(const DataNode& node, DataReader& reader) {
    if (node.IsMap())
        return reader.ReadFields(this, TypeOf<State>(), node);
    const std::string_view text = node.Text();
    // The short form "jump > idle" gives the clip jump and the next state idle. Without an arrow
    // the whole text is the clip.
    const std::size_t arrow = text.find('>');
    DataNode clipName = node;
    clipName.Scalar = Strings::Trim(text.substr(0, arrow));
    Clip = ReadAs<Handle<AnimationClip>>(clipName, reader);
    if (arrow != text.npos)
        Next = Strings::Trim(text.substr(arrow + 1));
}

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("Clip", &Animator::_clip);
    type.Field("States", &Animator::_states);
    type.Field("Speed", &Animator::Speed);
    type.Field("Delay", &Animator::_delay);
    type.Field("Blend", &Animator::_blend);
    type.Field("RandomStart", &Animator::_randomStart);
    type.Method("SetTrigger", &Animator::SetTrigger);
    // Its neighbours choose states as they are enabled.
    type.WakeOrder(-1);
}

void Animator::Validate(DataCheck& check) {
    // Binds to a throwaway player, so the check reports the same problems as Awake without
    // touching _player.
    ClipPlayer trial;
    for (const std::string& problem : Bind(trial))
        check.Error("{}", problem);

    if (_clip && _states.Contains(std::string(ClipStateName)))
        check.Error("the animator's Clip is its state {}, which States has too", Quote(ClipStateName));

    const auto require = [&](const std::string& name) {
        if (!_states.Contains(name) && !(_clip && name == ClipStateName))
            check.Error("the animator has no state {}", Quote(name));
    };
    for (const auto& [name, state] : _states) {
        if (!state.Next.empty())
            require(state.Next);
        std::ranges::for_each(state.From, require);
    }
}

List<std::string> Animator::Bind(ClipPlayer& player) const {
    List<std::string> problems = player.Bind(_clip, GetGameObject());
    for (const auto& [name, state] : _states)
        for (const std::string& problem : player.Bind(state.Clip, GetGameObject()))
            problems.push_back(problem);
    return problems;
}

void Animator::Awake() {
    // The clip's own state goes first, as Restart enters index 0. With neither a clip nor states,
    // an empty state is added so that this index exists.
    if (_clip || _states.empty())
        _machine.emplace_back(ClipStateName, State{_clip});
    _machine.insert(_machine.end(), _states.begin(), _states.end());
    for (const std::string& problem : Bind(_player))
        Log::Warning(*this, "[Animator] {}", problem);
}

void Animator::OnEnable() {
    FrameLoop::On(Phase::Animation).Subscribe({this, &Animator::Advance});
    Restart();
}

void Animator::OnDisable() {
    FrameLoop::On(Phase::Animation).Unsubscribe({this, &Animator::Advance});
    _triggers.clear();
    _current = -1;
    // Ends the event loop in Advance if one of its methods disabled the animator, before the loop
    // looks up a state at index -1.
    ++_entries;
    _player.Select(nullptr);
    _player.Show(0, 1);
}

void Animator::Restart() {
    if (!IsActiveAndEnabled())
        return;
    // A flag that is still true counts as changed again and can lead to its state once more; a
    // false one counts as seen.
    for (Flag& flag : _flags)
        flag.SeenValue = false;
    _hasAdvanced = false;
    Enter(0, _randomStart ? Random::Fraction() : 0);
    // The clock starts below 0 and no event is due until it gets there. The delay is scaled
    // because Advance scales the time too: 1 s at speed 2 starts at -2.
    _seconds -= _delay * Speed;
    Show();
}

void Animator::SetTrigger(AnimatorId trigger) {
    // Of several triggers in one frame the last one decides.
    _triggers.Remove(trigger);
    _triggers.push_back(trigger);
}

void Animator::SetBool(AnimatorId flag, bool value) {
    if (const auto known = std::ranges::find(_flags, flag, &Flag::Id); known != _flags.end())
        known->Value = value;
    else
        _flags.push_back({flag, value});
}

bool Animator::GetBool(AnimatorId flag) const {
    const auto known = std::ranges::find(_flags, flag, &Flag::Id);
    return known != _flags.end() && known->Value;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (!IsActiveAndEnabled())
        return;
    const int index = IndexOf(state);
    if (index < 0)
        return Log::Warning(*this, "[Animator] There is no state {}", Quote(state));
    // Jumps at once: Enter leaves the blend at 0, and the state's From list is not asked.
    Enter(index, normalizedTime);
    Show();
}

Animator::StateInfo Animator::CurrentState() {
    if (_current < 0)
        return {{}, 1};
    // Lets a caller that has just set a trigger or flag see the state it leads to, without waiting
    // for the next frame.
    TakeTransitions();
    // The time is not wrapped: 3 s into a loop of 2 s gives 1.5. A state without a clip counts as
    // finished.
    return {_machine[_current].first, Current().Clip ? static_cast<float>(_seconds / ClipLength()) : 1};
}

void Animator::Advance() {
    if (_current < 0)
        return;
    TakeTransitions();
    // Set after the transitions, so that those taken before the first frame do not blend.
    _hasAdvanced = true;
    _seconds += Time::Delta() * Speed * Current().Speed;
    // Blends run in plain time, whatever the speed of the animator or state.
    _blendSeconds += Time::Delta();

    const int entry = _entries;
    Show();
    CallEvents(entry);
    // Events come first, so those at the clip's end are still called. If one of them changed the
    // state, Next is not followed. A state without a clip has length 0 and moves on as soon as the
    // clock is at 0 or above.
    if (entry == _entries && _seconds >= ClipLength() && !Current().Next.empty())
        if (const int next = IndexOf(Current().Next); next >= 0)
            BlendTo(next);
}

void Animator::TakeTransitions() {
    // A flag that finds its way barred keeps its old SeenValue and is tried again next time.
    // Triggers come after the flags, so a trigger has the last word.
    for (Flag& flag : _flags)
        if (flag.Value != flag.SeenValue &&
            TryTransition([&](const NamedState& state) { return IsMet(state.second.When, flag.Id, flag.Value); }))
            flag.SeenValue = flag.Value;

    _triggers.RemoveAll([this](AnimatorId trigger) {
        return TryTransition([trigger](const NamedState& state) {
            return AnimatorId(state.first) == trigger || state.second.On.Contains(trigger);
        });
    });
}

// Returns true when the request is settled: a state was entered, or none answers to it at all. It
// returns false when states answer but their From lists exclude the current one. A trigger for a
// state with From idle thus waits during run until idle is current. The first fitting state in the
// list wins.
template <class Predicate>
bool Animator::TryTransition(Predicate leadsTo) {
    bool isAwaited = false;
    for (int index = 0; index < _machine.Count(); ++index) {
        if (!leadsTo(_machine[index]))
            continue;
        const List<std::string>& from = _machine[index].second.From;
        if (from.empty() || from.Contains(_machine[_current].first)) {
            BlendTo(index);
            return true;
        }
        isAwaited = true;
    }
    return !isAwaited;
}

void Animator::Enter(int index, float normalizedTime) {
    _current = index;
    ++_entries;
    _player.Select(Current().Clip);
    _blendLength = _blendSeconds = 0;
    _seconds = normalizedTime * ClipLength();
    _nextEvent = 0;
    // Skips the events before the starting point but keeps one exactly on it. Starting halfway
    // into a clip of 2 s with events at 0 and 1 leaves the one at 1 as the next.
    while (NextEventTime() < _seconds)
        ++_nextEvent;
}

void Animator::BlendTo(int index) {
    Enter(index, 0);
    // There is nothing to blend from before the first frame: an entrance must not start from the idle pose.
    if (_hasAdvanced)
        _blendLength = Current().Blend.value_or(_blend);
}

void Animator::Show() {
    // A clock below 0, during the delay, is passed on as it is and not wrapped.
    const bool wraps = Current().Clip && Current().Clip->IsLooping() && _seconds > 0;
    // With a blend length of 0 the comparison fails, so there is no division by zero and the pose
    // shows in full.
    const float blend = _blendSeconds < _blendLength ? Math::SmoothStep(0, 1, _blendSeconds / _blendLength) : 1;
    _player.Show(static_cast<float>(wraps ? std::fmod(_seconds, ClipLength()) : _seconds), blend);
}

void Animator::CallEvents(int entry) {
    // The counter moves on before the method runs. If the method enters another state, the counter
    // that Enter set for it stays untouched.
    while (entry == _entries && NextEventTime() <= _seconds)
        _player.Call(_nextEvent++ % Current().Clip->Events().Count());
}

double Animator::NextEventTime() const {
    const AnimationClip* clip = Current().Clip.Get();
    const int count = clip ? clip->Events().Count() : 0;
    // Infinity means that no event is left, which ends the loops in Enter and CallEvents.
    if (count == 0 || (_nextEvent >= count && !clip->IsLooping()))
        return std::numeric_limits<double>::infinity();
    // The counter runs on through the laps of a loop. With events at 0.5 and 1.5 in a clip of 2 s,
    // number 3 is the second event of lap 1, due at 2 + 1.5 = 3.5 s.
    return static_cast<double>(_nextEvent / count) * clip->Length() + clip->Events()[_nextEvent % count].Time;
}

int Animator::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(_machine, name, &NamedState::first);
    return found == _machine.end() ? -1 : static_cast<int>(found - _machine.begin());
}

float Animator::ClipLength() const {
    return Current().Clip ? Current().Clip->Length() : 0;
}

} // namespace Engine
