#pragma once
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

// Every event handler of the modules runs through guard(): an Abort ends it silently, any
// other exception goes to the module's exception handler. Nothing crosses the event loop.

using ExceptionHandler = std::function<void(const std::exception_ptr&)>;

// Replaces the module's handler (the error dialog once the session is handed over).
void setExceptionHandler(ExceptionHandler handler);
// Hands a caught exception to the module's handler; an Abort is dropped.
void handleException(const std::exception_ptr& error) noexcept;
// The text of a caught exception, for messages and logs.
const char* exceptionText(const std::exception_ptr& error) noexcept;

// The handler may take the signal's arguments or none of them.
template <class F>
auto guard(F f) {
    return [f = std::move(f)](auto&&... args) mutable noexcept {
        try {
            if constexpr (std::is_invocable_v<F&, decltype(args)...>) f(std::forward<decltype(args)>(args)...);
            else f();
        } catch (...) {
            handleException(std::current_exception());
        }
    };
}
