#pragma once
// Deleting Qt objects while Qt is delivering an event or a signal to them.
//
// A panel closed from its own button's click handler would delete the emitting widget in the
// middle of QAbstractButton's emission, and Qt would go on using it. Every entry from Qt into
// wrapper code (a backend slot, an event filter, a timer's time-out) therefore opens a
// CEventDeliveryScope for its duration; deleteQObjectSafely deletes at once outside any scope
// and with deleteLater inside one. The caller has already cut the object off from its wrapper
// (the "sclObjAddress" property removed, the wrapper's QPointer cleared) and hidden it, so for
// the program the object is gone at once; Qt frees it when the delivery has returned to the
// event loop.
//
// GUI thread; the depth is per thread.

class QObject;

namespace Poker::scl {

class CEventDeliveryScope
{
public:
    CEventDeliveryScope() noexcept;
    ~CEventDeliveryScope();
    CEventDeliveryScope(const CEventDeliveryScope&) = delete;
    CEventDeliveryScope& operator=(const CEventDeliveryScope&) = delete;

    // True while a scope is open on the calling thread.
    static bool isActive() noexcept;
};

// Deletes the object now, or later when called inside an event delivery. Null is ignored.
void deleteQObjectSafely(QObject* object);

} // namespace Poker::scl
