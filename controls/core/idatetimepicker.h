#pragma once
// The editor of a time, a date or both (history and results date ranges, birth dates). The
// display formats come from the default locale (short date, long time) and can be narrowed by a
// hint; values are exchanged as texts: ISO forms, with the date-time in UTC for storage and the
// server, and formatted forms for display. Field setters (year ... second) change one field and
// refuse impossible dates and times without changing anything.
//
// Modes: 0 time only, 1 date only, 2 date and time.
//
// IDateTimePicker holds mode, formats and the field logic; CDateTimePickerImpl<TControlImpl>
// joins it to a backend control and carries the value (as UTC text) over a re-creation of the
// Qt object; the backend (CWidgetDateTimePicker) keeps the value in its Qt object. A picker
// created for the first time shows the current time.
//
// The factory's definition lives in the widgets library (it builds CWidgetDateTimePicker).
//
// Threads: GUI thread only. The formats are read from QLocale() at construction.

#include "base/date_time.h"
#include "base/string_utf8.h"
#include "controls/core/icontrol.h"
#include "controls/core/sclcontrolbitmap.h"
#include "controls/core/sclgeometry.h"
#include "controls/core/sclresizerule.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cstdint>

namespace Poker::scl {

class CFontDesc;
class IDateTimePicker;
class IWindow;

class IDateTimePickerEvents
{
public:
    virtual void dateTimeChanged(IDateTimePicker* picker) = 0;
    virtual void dateChanged(IDateTimePicker* picker) = 0;
    virtual void timeChanged(IDateTimePicker* picker) = 0;

protected:
    virtual ~IDateTimePickerEvents() = default;
};

class IDateTimePicker : public CControlBitmap
{
public:
    enum Mode : int
    {
        modeTime = 0,
        modeDate = 1,
        modeDateTime = 2,
    };

    // kind 0 widgets, 1 Qt Quick (not built yet: nullptr), anything else nullptr.
    static IDateTimePicker* createInstance(int kind, IDateTimePickerEvents* events, int mode);

    // A null receiver is misuse.
    IDateTimePicker(IDateTimePickerEvents* events, int mode);
    ~IDateTimePicker() override;

    // The backend makes its Qt object, then runs this common part: format, font, position.
    virtual void create(IWindow* parent, const CPosition& position, const CFontDesc& font,
                        unsigned style, int id);
    // The date formatted with the date format.
    virtual orv::base::CStringUtf8 dateText() const = 0;
    // YYYY-MM-DD.
    virtual orv::base::CStringUtf8 dateString() const = 0;
    virtual orv::base::CStringUtf8 timeText() const = 0;
    // hh:mm:ss.
    virtual orv::base::CStringUtf8 timeString() const = 0;
    virtual orv::base::CStringUtf8 dateTimeText() const = 0;
    // The local value, YYYY-MM-DD hh:mm:ss.
    virtual orv::base::CStringUtf8 dateTimeString() const = 0;
    // The value taken as local time, converted to UTC, YYYY-MM-DD hh:mm:ss.
    virtual orv::base::CStringUtf8 utcDateTimeString() const = 0;
    virtual void setDate(const QDate& date) = 0;
    virtual void setTime(const QTime& time) = 0;
    virtual void setDateTime(const QDateTime& dateTime) = 0;
    virtual void setDisplayFormat(bool calendarPopup, const orv::base::CStringUtf8& format) = 0;

    int mode() const { return m_mode; }
    void setMode(int mode);
    // Hands the format of the mode to the backend when the window exists.
    void applyFormat();
    // The order and separators stay the locale's; the hint picks short or long (three or more
    // "M") and the widths of month and year.
    void setDateFormat(const orv::base::CStringUtf8& hint);
    // The locale's short time format for a hint without seconds, else its long one.
    void setTimeFormat(const orv::base::CStringUtf8& hint);
    const orv::base::CStringUtf8& dateFormat() const { return m_dateFormat; }
    const orv::base::CStringUtf8& timeFormat() const { return m_timeFormat; }
    const orv::base::CStringUtf8& dateTimeFormat() const { return m_dateTimeFormat; }

    // An ISO date-time ("T" or a blank between date and time) taken as UTC and shown in local
    // time: by mode (setUtcValue), the date only, the time only. False without change when the
    // text is no valid date-time.
    bool setUtcValue(const orv::base::CStringUtf8& text);
    bool setUtcDate(const orv::base::CStringUtf8& text);
    bool setUtcTime(const orv::base::CStringUtf8& text);

    // One field each; false (nothing changed) for a field the mode does not show, an impossible
    // result, or a text that is not a decimal number.
    bool setYear(int year);
    bool setMonth(int month);
    bool setDay(int day);
    bool setHour(int hour);
    bool setMinute(int minute);
    bool setSecond(int second);
    bool setYear(const orv::base::CStringUtf8& decimalText);
    bool setMonth(const orv::base::CStringUtf8& decimalText);
    bool setDay(const orv::base::CStringUtf8& decimalText);
    bool setHour(const orv::base::CStringUtf8& decimalText);
    bool setMinute(const orv::base::CStringUtf8& decimalText);
    bool setSecond(const orv::base::CStringUtf8& decimalText);
    // The day is lowered to the month's last day; false for an impossible month or in mode 0.
    bool setDayMonthYear(int day, int month, int year);

    IDateTimePickerEvents* events() const { return m_eventProcessor; }

    // Parses "YYYY-MM-DD hh:mm:ss" or the same with "T" as UTC; invalid when it is not one.
    static QDateTime parseUtc(const orv::base::CStringUtf8& text);
    // The date-time text of a value: ISO date, blank, ISO time.
    static orv::base::CStringUtf8 dateTimeTextOf(const QDateTime& value);
    static orv::base::CStringUtf8 dateFormatFromHint(const orv::base::CStringUtf8& hint);
    static orv::base::CStringUtf8 timeFormatFromHint(const orv::base::CStringUtf8& hint);

protected:
    IControl& control();
    void rebuildDateTimeFormat();
    enum class Field
    {
        year,
        month,
        day,
        hour,
        minute,
        second
    };
    bool setField(Field field, int value);
    bool setFieldText(Field field, const orv::base::CStringUtf8& decimalText);

    std::int32_t m_mode;
    IDateTimePickerEvents* m_eventProcessor;
    orv::base::CStringUtf8 m_dateFormat;
    orv::base::CStringUtf8 m_timeFormat;
    orv::base::CStringUtf8 m_dateTimeFormat;
};

template <class TControlImpl>
class CDateTimePickerImpl : public IDateTimePicker, public TControlImpl
{
public:
    CDateTimePickerImpl(IDateTimePickerEvents* events, int mode) : IDateTimePicker(events, mode) {}
    ~CDateTimePickerImpl() override = default;

    CSavedParams saveParams(std::uint32_t newStyleFlags) override
    {
        orv::base::CStringUtf8 value =
            TControlImpl::isWindow() ? utcDateTimeString() : orv::base::CStringUtf8();
        CSavedParams saved = TControlImpl::saveParams(newStyleFlags);
        if (!saved.empty()) {
            saved.emplace_front(std::move(value));
        }
        return saved;
    }
    void postCreateControlAndRestoreParams(QObject* object, std::int32_t id,
                                           CSavedParams& savedParams) override
    {
        orv::base::CStringUtf8 value = Poker::currentDateTime();
        if (!savedParams.empty()) {
            value = IControl::takeFrontSavedParam<orv::base::CStringUtf8>(savedParams);
        }
        TControlImpl::postCreateControlAndRestoreParams(object, id, savedParams);
        if (!TControlImpl::isWindow()) {
            return;
        }
        if (!value.isEmpty() && value != dateTimeString()) {
            setUtcValue(value);
        }
        applyFormat();
    }
    bool getControlSize(CSize& size) override
    {
        const CPosition& position = TControlImpl::m_position;
        if (TControlImpl::isDefaultDrawing()) {
            const int windowHeight =
                TControlImpl::isWindow() ? TControlImpl::windowRect().height : 0;
            size = CSize(position.width, windowHeight > 0 ? windowHeight : position.height);
            return true;
        }
        size = scaledCellSize(position, TControlImpl::controlScaler(), false);
        return true;
    }
    void updatePosition() override
    {
        TControlImpl::updatePosition();
        fitMatrixToPosition(m_images, TControlImpl::m_position);
    }
};

} // namespace Poker::scl
