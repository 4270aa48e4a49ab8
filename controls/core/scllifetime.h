#pragma once
// Whether an object still exists after a nested event loop.
//
// A modal form, a blocking message box, a menu or a bounded wait runs the event loop inside a
// call; any handler run by that loop may delete the object whose method started it. The
// QPointer to a wrapper's Qt object only says whether the Qt object lives. So before such a
// loop take a CLiveRef, and after it return without touching a member when it is dead:
//
//     const CLiveRef alive = liveRef();
//     dialog->exec();
//     if (!alive) {
//         return -1;
//     }
//
// GUI thread (a CLiveRef may be copied anywhere but is only meaningful on the owner's thread).

#include <memory>

namespace Poker::scl {

class CLiveRef
{
public:
    CLiveRef() = default; // refers to nothing: never alive

    bool isAlive() const noexcept { return !m_token.expired(); }
    explicit operator bool() const noexcept { return isAlive(); }

private:
    friend class CLiveObject;
    explicit CLiveRef(std::weak_ptr<const char> token) : m_token(std::move(token)) {}

    std::weak_ptr<const char> m_token;
};

// A member (or base) whose lifetime is the owner's. A copy of the owner is a new object with a
// token of its own.
class CLiveObject
{
public:
    CLiveObject() : m_token(std::make_shared<const char>('\0')) {}
    CLiveObject(const CLiveObject&) : CLiveObject() {}
    CLiveObject& operator=(const CLiveObject&) noexcept { return *this; }
    ~CLiveObject() = default;

    CLiveRef liveRef() const { return CLiveRef(m_token); }

private:
    std::shared_ptr<const char> m_token;
};

} // namespace Poker::scl
