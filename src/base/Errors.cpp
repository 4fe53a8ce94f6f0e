/*
 * Makes readable type names and builds the messages of errors from them.
 */
#include "base/Errors.h"

#include "base/Format.h"

#include <cctype>
#include <cxxabi.h>
#include <memory>

std::string FullTypeName(const std::type_info& type) {
    if (type == typeid(std::string))
        return "string";
    // The demangled name is allocated with malloc, hence std::free. It is null when demangling
    // fails, and the raw name serves instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    std::string name = FullTypeName(type);
    for (auto end = name.find("::"); end != std::string::npos; end = name.find("::")) {
        // Finds where the qualifier before "::" starts: after the nearest "<", "(", comma or
        // space, or at the front. "List<Board::Node>" becomes "List<Node>". A qualifier ending in
        // ")", as in "(anonymous namespace)::Leaf", goes from its opening bracket on.
        const auto before = name.find_last_of(name[end - 1] == ')' ? "(" : "<, (", end);
        const auto start = before == std::string::npos ? 0 : before + (name[end - 1] == ')' ? 0 : 1);
        name.erase(start, end + 2 - start);
    }
    return name;
}

std::string DescribeException(const std::exception& error) {
    return Format("{}: {}", TypeName(typeid(error)), error.what());
}

std::string DescribeException(const std::exception_ptr& error) {
    try {
        // Rethrowing is the way to reach the object behind the pointer.
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return DescribeException(known);
    } catch (...) {
        return "unknown error";
    }
}

void ThrowNullReference(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // Drops the "*" that ends a pointer type's name.
    name.pop_back();
    throw NullReferenceError(Format("Used a reference to {} that is empty or whose object is gone", name));
}

void ThrowIndexOutOfRange(long long index, std::size_t count) {
    throw OutOfRangeError(Format("Index {} is outside a list of {}", index, count));
}
