#include "controls/core/sclnumbertext.h"

#include "base/exceptions.h"
#include "base/qt_text.h"
#include "config/converters/application_texts.h"

#include <QLocale>
#include <QString>

namespace Poker::scl {

using orv::base::CStringUtf8;

namespace {

QString interfaceLanguage()
{
    const CStringUtf8 language = applicationLanguage();
    return language.isEmpty() ? QStringLiteral("en") : orv::base::toQString(language);
}

} // namespace

double parseFloat(const CStringUtf8& text)
{
    if (text.isEmpty()) {
        return 0.0;
    }
    const QString input = orv::base::toQString(text);
    bool ok = false;
    double value = QLocale().toDouble(input, &ok);
    if (ok) {
        return value;
    }
    const CStringUtf8 qualifier = applicationLanguage();
    value = QLocale(interfaceLanguage()).toDouble(input, &ok);
    if (ok) {
        return value;
    }
    if (!qualifier.isEmpty() && qualifier != CStringUtf8("en")) {
        const QLocale english(QStringLiteral("en"));
        if (input.count(english.decimalPoint()) <= 1) {
            value = english.toDouble(input, &ok);
            if (ok) {
                return value;
            }
        }
    }
    CStringUtf8 message("Conversion to float: '");
    message += text;
    message += "' has bad format.";
    throw orv::base::EConversionException(message);
}

CStringUtf8 formatFloat(double value)
{
    const QLocale locale(interfaceLanguage());
    QString text = locale.toString(value, 'f', 6);
    const QChar point = locale.decimalPoint();
    const int pointAt = text.lastIndexOf(point);
    if (pointAt >= 0) {
        int end = text.size();
        while (end > pointAt + 1 && text.at(end - 1) == locale.zeroDigit()) {
            --end;
        }
        if (end == pointAt + 1) {
            end = pointAt;
        }
        text.truncate(end);
    }
    if (text == QLatin1String("-0")) {
        text = QStringLiteral("0");
    }
    return orv::base::fromQString(text);
}

CStringUtf8 formatFloatSignificant(double value)
{
    return orv::base::fromQString(QLocale(interfaceLanguage()).toString(value, 'g', 6));
}

} // namespace Poker::scl
