#pragma once
#include <exception>

// Refuses an action silently: thrown after the reason has been shown to the user
// (or when there is nothing to show). Handlers end quietly on it.
class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};
