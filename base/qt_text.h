#pragma once
// The base library's UTF-8 texts as Qt strings and back: the one conversion of the units that
// talk to Qt.

#include "base/string_utf8.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <string_view>

namespace orv::base {

inline QString toQString(const CStringUtf8& text)
{
    return QString::fromUtf8(text.c_str(), static_cast<int>(text.length()));
}

inline CStringUtf8 fromQString(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return CStringUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

} // namespace orv::base
