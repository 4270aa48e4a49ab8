#include "config/converters/application_texts.h"

#include "base/system/mutex.h"
#include "config/converters/strings_bundle.h"

namespace Poker {

namespace {

struct CApplicationTextsHolder
{
    orv::base::system::CMutex mutex;
    orv::base::CStringUtf8 qualifier;
    CStringBundle bundle;
};

CApplicationTextsHolder& applicationTextsHolder()
{
    static CApplicationTextsHolder holder;
    return holder;
}

} // namespace

namespace detail {

orv::base::system::CMutex& applicationTextsMutex()
{
    return applicationTextsHolder().mutex;
}

CStringBundle& applicationTextsBundle()
{
    return applicationTextsHolder().bundle;
}

} // namespace detail

orv::base::CStringUtf8 applicationText(const orv::base::CStringUtf8& key)
{
    orv::base::system::CMutexLocker lock(applicationTextsHolder().mutex);
    CApplicationTextsHolder& holder = applicationTextsHolder();
    return holder.bundle.getString(key, holder.qualifier);
}

bool findApplicationText(const orv::base::CStringUtf8& key, orv::base::CStringUtf8& text)
{
    orv::base::system::CMutexLocker lock(applicationTextsHolder().mutex);
    CApplicationTextsHolder& holder = applicationTextsHolder();
    return holder.bundle.findString(key, holder.qualifier, text);
}

orv::base::CStringUtf8 applicationLanguage()
{
    orv::base::system::CMutexLocker lock(applicationTextsHolder().mutex);
    return applicationTextsHolder().qualifier;
}

void setApplicationLanguage(const orv::base::CStringUtf8& qualifier)
{
    orv::base::system::CMutexLocker lock(applicationTextsHolder().mutex);
    applicationTextsHolder().qualifier = qualifier;
}

} // namespace Poker
