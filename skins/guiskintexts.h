#pragma once
// Texts of windows by text key ("dlg.my-account.caption"), resolved at run time: the skin's own
// strings first, then the application strings, and the key itself when neither has the key.
//
// CSkinStrings is the strings object of one skin: its texts (read from the skin's
// "strings.txt") and the language qualifier its lookups use. A lookup prefers "<key>.<qualifier>"
// over the bare key. Skins managers own one each; the application strings are the process-wide
// ones of config/converters/application_texts.h.
//
// CSkinLSBase is a text source: anything that can name the strings of its skin (dialogs and
// panels derive from CSkinLS). Its non-virtual operations resolve keys, put keyed texts into
// controls, and format the server's date-times (guidateformats.cpp).
//
// Threads: CSkinStrings may be used from any thread (one recursive lock covers the qualifier and
// the texts; the bundle inside takes its own lock second). Text sources and the operations that
// touch controls run on the GUI thread.

#include "base/string_utf8.h"
#include "base/system/mutex.h"
#include "config/converters/strings_bundle.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class QDateTime;

namespace Poker::scl {
class CGrid;
class IForm;
class IStatic;
} // namespace Poker::scl

namespace Poker::gui {

class CSkinStrings
{
public:
    CSkinStrings();
    ~CSkinStrings();
    CSkinStrings(const CSkinStrings&) = delete;
    CSkinStrings& operator=(const CSkinStrings&) = delete;

    // The qualified key or the bare key is stored.
    bool contains(const orv::base::CStringUtf8& key) const;
    // The text of the qualified key, else of the bare key, else the key itself.
    orv::base::CStringUtf8 text(const orv::base::CStringUtf8& key) const;
    // One locked pass of contains and text: false (and `text` untouched) when neither key is
    // stored.
    bool find(const orv::base::CStringUtf8& key, orv::base::CStringUtf8& text) const;

    orv::base::CStringUtf8 qualifier() const;
    void setQualifier(const orv::base::CStringUtf8& qualifier);

    // Drops every text, then reads the file ("key:=text" lines, see CStringBundle). A file that
    // cannot be opened raises EOSError with the texts already dropped.
    void loadFromFile(const orv::base::CStringUtf8& path);
    // Replaces the texts with the pairs (texts unescaped as a file's).
    void loadFromKeyTexts(const std::vector<CStringBundle::TKeyText>& entries);
    void clear();

private:
    mutable orv::base::system::CMutex m_mutex;
    orv::base::CStringUtf8 m_qualifier;
    CStringBundle m_bundle;
};

class CSkinLSBase
{
public:
    virtual ~CSkinLSBase();

    // The strings of the skin this source speaks for.
    virtual CSkinStrings& GetSkinStrings() = 0;

    // The skin's text of the key, else the application text, else the key itself.
    orv::base::CStringUtf8 GetText(const orv::base::CStringUtf8& key);
    // The same lookup, for texts with "%1", "%2" placeholders that the caller fills.
    orv::base::CStringUtf8 GetFormat(const orv::base::CStringUtf8& key);
    // The skin's strings or the application strings hold the key.
    bool HasText(const orv::base::CStringUtf8& key);
    bool HasFormat(const orv::base::CStringUtf8& key);

    // Each column whose title key (prefix + column id) has a text gets that text as its title;
    // the other columns keep theirs.
    void LoadColumnTitles(const orv::base::CStringUtf8& prefix, scl::CGrid& grid);
    // Only when the key has a text: the static's, the created child's (by control id) or the
    // form's own text becomes that text.
    void LoadStaticText(scl::IStatic* control, const orv::base::CStringUtf8& key);
    void LoadChildText(scl::IForm* form, std::int32_t dlgCtrlId, const orv::base::CStringUtf8& key);
    void LoadFormText(scl::IForm* form, const orv::base::CStringUtf8& key);

    // --- the server's UTC date-times ("yyyy-MM-dd HH:mm:ss") in local time and the user's
    // locale (the process's default QLocale), shaped by the caller's sample pattern and the
    // skin's texts. A text that is no date-time comes back unchanged. -------------------------
    orv::base::CStringUtf8 FormatTime(const orv::base::CStringUtf8& dateTime,
                                      const orv::base::CStringUtf8& format);
    orv::base::CStringUtf8 FormatDateTime(const orv::base::CStringUtf8& dateTime,
                                          const orv::base::CStringUtf8& format);
    orv::base::CStringUtf8 FormatDateAndTime(const orv::base::CStringUtf8& dateTime,
                                             const orv::base::CStringUtf8& dateFormat,
                                             const orv::base::CStringUtf8& timeFormat);
    // The short date-and-time of lists and notifications; empty for an empty or null input.
    orv::base::CStringUtf8 FormatSpecialDateTime(const orv::base::CStringUtf8& dateTime);
    // The local time of day alone; empty for an empty or null input.
    orv::base::CStringUtf8 FormatSpecialTime(const orv::base::CStringUtf8& dateTime);

protected:
    CSkinLSBase() = default;
    CSkinLSBase(const CSkinLSBase&) = default;
    CSkinLSBase& operator=(const CSkinLSBase&) = default;

private:
    bool findText(const orv::base::CStringUtf8& key, orv::base::CStringUtf8& text);
    // The pattern with its first "MMMM" replaced by the skin's quoted month name when the skin
    // names the value's month in a script the locale's name shares.
    QString LocaliseMonthName(const QString& pattern, const QDateTime& localValue);
    QString LocalDateAndTimeFormat(const QString& dateFormat, const QString& timeFormat) const;
};

// The type windows and services derive from.
class CSkinLS : public CSkinLSBase
{
protected:
    CSkinLS() = default;
};

} // namespace Poker::gui
