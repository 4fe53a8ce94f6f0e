#pragma once

namespace HVUtils::Debugger {

struct ILineChart {
    virtual ~ILineChart() = default;

    /// Appends one sample.
    virtual void Track(float point) = 0;
};

} // namespace HVUtils::Debugger
