#pragma once
// Misuse of the control library (a window used without its Qt object, a failed cross-cast, an
// empty saved-parameter list) is a programming error, not a condition to handle: it stops the
// program with the expression's text, the source's name ("iwindow", "icontrol", "iform") and
// the operation, written to stderr and to the log before the abort.
//
// Any thread.

namespace Poker::scl {

[[noreturn]] void sclAssertionFailed(const char* expression, const char* source,
                                     const char* operation) noexcept;

} // namespace Poker::scl

// SCL_ASSERT(condition, "expression text", "source", "operation")
#define SCL_ASSERT(condition, expression, source, operation)                                       \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            ::Poker::scl::sclAssertionFailed(expression, source, operation);                       \
        }                                                                                          \
    } while (false)
