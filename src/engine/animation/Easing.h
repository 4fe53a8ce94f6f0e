#pragma once

#include <optional>
#include <string_view>

class DataReader;
struct DataNode;

namespace Engine {

/// Reshapes progress: 0 stays 0 and 1 stays 1, and what lies between may overshoot.
class Easing {
public:
    /// Linear.
    Easing() = default;

    /// "linear", "smooth", "step", or one of "in", "out" and "in-out" with an optional "-quad", "-cubic", "-sine",
    /// "-back", "-elastic" or "-bounce".
    static std::optional<Easing> Parse(std::string_view name);

    /// Starts and ends at rest.
    static Easing Smooth();

    float operator()(float progress) const;

    void ReadData(const DataNode& node, DataReader&);

private:
    enum class Side { In, Out, InOut };

    Easing(float (*easeIn)(float), Side side) : _easeIn(easeIn), _side(side) {}

    float (*_easeIn)(float) = nullptr;
    Side _side = Side::In;
};

} // namespace Engine
