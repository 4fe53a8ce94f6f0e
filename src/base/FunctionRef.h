#pragma once

#include <type_traits>
#include <utility>

template <class Signature>
class FunctionRef;

/// Lends a callable to a function for the length of the call, without allocating. To keep one, use a `Callback`.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class Function, class = std::enable_if_t<std::is_invocable_r_v<Result, const Function&, Args...>>>
    FunctionRef(const Function& function)
        : _function(&function), _call([](const void* target, Args... args) {
              return static_cast<Result>((*static_cast<const Function*>(target))(std::forward<Args>(args)...));
          }) {}

    Result operator()(Args... args) const { return _call(_function, std::forward<Args>(args)...); }

private:
    const void* _function;
    Result (*_call)(const void*, Args...);
};
