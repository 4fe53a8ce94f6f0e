#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>

/// Root of the errors that our own code raises.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ArgumentError : Exception {
    using Exception::Exception;
};

struct CastError : Exception {
    using Exception::Exception;
};

struct FormatError : Exception {
    using Exception::Exception;
};

struct InvalidOperationError : Exception {
    using Exception::Exception;
};

struct KeyNotFoundError : Exception {
    using Exception::Exception;
};

struct NullReferenceError : Exception {
    using Exception::Exception;
};

struct OutOfRangeError : Exception {
    using Exception::Exception;
};

struct CancelledError : Exception {
    CancelledError() : Exception("The operation was cancelled.") {}
};

/// A type's name with its namespaces, as in "HVUtils::Board::Node".
std::string FullTypeName(const std::type_info& type);

/// A type's name without namespaces, as in "Node".
std::string TypeName(const std::type_info& type);

/// Kind and message, as in "CastError: ...".
std::string DescribeException(const std::exception& error);
std::string DescribeException(const std::exception_ptr& error);

// Kept out of line so that the checked accessors which call them stay small.
[[noreturn]] void ThrowNullReference(const std::type_info& pointerType);
[[noreturn]] void ThrowIndexOutOfRange(long long index, std::size_t count);
