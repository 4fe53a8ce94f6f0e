#pragma once

#include "base/Errors.h"

#include "base/List.h"

#include <string>

/// A line of a data file.
struct DataLocation {
    /// Relative to the data folder, and kept for the whole run. Null for what was made in code.
    const std::string* File = nullptr;
    /// 0 for what is said of a file or a folder as a whole.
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
    DataLocation Where;
};

/// The mistakes of a load, as they are told: like a compiler, it lists the first few dozen and counts the rest.
struct DataMistakes {
    static constexpr int MostTold = 20;

    bool empty() const { return Count == 0; }

    /// The first `MostTold` mistakes, each as "file:line: what", and then, if there are more, one line that says how
    /// many and where the first of them is.
    List<std::string> Lines;
    /// All of them.
    int Count = 0;
};

/// A mistake that passes a bound of the whole load. The load stops there, and tells only this.
struct DataBoundError : DataError {
    using DataError::DataError;
};
