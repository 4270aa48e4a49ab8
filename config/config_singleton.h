#pragma once
// Process-wide singletons created on first use and destroyed at exit.

#include "base/no_copy.h"

namespace Poker::common {

// The owning holder of a singleton object. At exit it first empties itself and then deletes
// the object through its (virtual) destructor, so code running in that destructor sees an
// empty holder instead of a half-destroyed object.
template <typename T> class CSingletonHolder : private orv::base::NoCopy
{
public:
    explicit CSingletonHolder(T* object) noexcept : m_object(object) {}
    ~CSingletonHolder()
    {
        T* object = m_object;
        m_object = nullptr;
        delete object;
    }

    T* get() const noexcept { return m_object; }
    T& operator*() const noexcept { return *m_object; }
    T* operator->() const noexcept { return m_object; }
    explicit operator bool() const noexcept { return m_object != nullptr; }

private:
    T* m_object;
};

// Base of a class with one process-wide instance. The first call of instance() constructs
// the object (racing callers wait for it: a function-local static); a constructor that throws
// leaves nothing behind and the next call tries again.
template <typename T> class CSingleton : private orv::base::NoCopy
{
public:
    static CSingletonHolder<T>& instance()
    {
        static CSingletonHolder<T> holder(new T());
        return holder;
    }

protected:
    CSingleton() = default;
    ~CSingleton() = default;
};

} // namespace Poker::common
