#pragma once

#include "base/Errors.h"

#include <string>

/// A line of a data file.
struct DataLocation {
    /// Relative to the data folder, and kept for the whole run. Null for what was made in code.
    const std::string* File = nullptr;
    int Line = 0;

    std::string ToString() const;
};

/// A mistake in data. Its message starts with the file and the line.
struct DataError : Exception {
    /// `general` is the message without what names one copy, if it has that: the same mistake in another copy of
    /// what data says once is not told again.
    DataError(const DataLocation& where, const std::string& message, const std::string& general = {});

    /// Empty, or the place and `general`.
    std::string Same;
};

/// A mistake that passes a bound of the whole load. The load stops there, and tells only this.
struct DataBoundError : DataError {
    using DataError::DataError;
};
