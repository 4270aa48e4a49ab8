#include "controls/core/scleventdelivery.h"

#include <QObject>

namespace Poker::scl {

namespace {

thread_local int tDeliveryDepth = 0;

} // namespace

CEventDeliveryScope::CEventDeliveryScope() noexcept
{
    ++tDeliveryDepth;
}

CEventDeliveryScope::~CEventDeliveryScope()
{
    --tDeliveryDepth;
}

bool CEventDeliveryScope::isActive() noexcept
{
    return tDeliveryDepth > 0;
}

void deleteQObjectSafely(QObject* object)
{
    if (object == nullptr) {
        return;
    }
    if (CEventDeliveryScope::isActive()) {
        object->deleteLater();
    } else {
        delete object;
    }
}

} // namespace Poker::scl
