#pragma once
// Patterns for showing the server's date-times in the user's conventions: the caller gives a
// sample Qt date-time pattern ("d/MMM", "dd.MM.yyyy", "HH:mm:ss") that says which parts it
// wants and how wide; the actual pattern comes from the locale's own date or time pattern,
// adapted to the sample. The text sources (CSkinLSBase) use these with the process's default
// locale and add the skin's month names and special formats.
//
// Pure functions of their arguments; any thread.

#include <QString>

class QDateTime;
class QLocale;

namespace Poker::gui::dateformats {

// The locale's long time pattern when `format` is empty or holds "ss", its short one
// otherwise, without a time-zone field ("t").
QString localTimeFormat(const QLocale& locale, const QString& format);

// The locale's date pattern adapted to the request: weekday, year width (or no year) and month
// width as the request has them. A request without a day or a month is returned unchanged; an
// empty request gives the locale's short pattern.
QString localDateFormat(const QLocale& locale, const QString& format);

// Drops trailing blanks, white space, "," and "." from a formatted text, never its first
// character.
QString trimmedDateText(const QString& text);

// The server's UTC text as a local date-time; invalid when the text is no ISO date-time.
QDateTime serverToLocal(const QString& text);

} // namespace Poker::gui::dateformats
