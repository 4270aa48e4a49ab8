#pragma once
// The widget date-time picker: IDateTimePicker over QtCustomDateTimePicker (a QDateTimeEdit),
// with a popup calendar in the date modes. The program's setters are not blocked: the
// receiver hears dateChanged, timeChanged and dateTimeChanged for them as for the user's edits.
// With skin pictures the edit's background is the picture row of the visual state (the line
// edit inside draws the text); without, Qt paints.
//
// The popup calendar gets the skin's calendar style sheet through setCalendarStyleSheet and,
// with it, the picker's own calendar style (glyph month arrows in the picker's font), which the
// Qt object owns and takes off the calendar before deleting it.
//
// QtCustomDateTimePicker finds its wrapper through IWindow::fromQObject at each call.
//
// Threads: GUI thread only.

#include "controls/core/idatetimepicker.h"
#include "controls/widgets/sclwidgetcontrol.h"

#include <QDateTimeEdit>

class QCalendarWidget;

namespace Poker::scl {

class QtCustomCalendarProxyStyle;

class CWidgetDateTimePicker : public CDateTimePickerImpl<CWidgetControl>
{
public:
    CWidgetDateTimePicker(IDateTimePickerEvents* events, int mode);
    ~CWidgetDateTimePicker() override;

    void create(IWindow* parent, const CPosition& position, const CFontDesc& font, unsigned style,
                int id) override;
    orv::base::CStringUtf8 dateText() const override;
    orv::base::CStringUtf8 dateString() const override;
    orv::base::CStringUtf8 timeText() const override;
    orv::base::CStringUtf8 timeString() const override;
    orv::base::CStringUtf8 dateTimeText() const override;
    orv::base::CStringUtf8 dateTimeString() const override;
    orv::base::CStringUtf8 utcDateTimeString() const override;
    void setDate(const QDate& date) override;
    void setTime(const QTime& time) override;
    void setDateTime(const QDateTime& dateTime) override;
    void setDisplayFormat(bool calendarPopup, const orv::base::CStringUtf8& format) override;

    void setFont(const CFontDesc& font) override;
    orv::base::CStringUtf8 textStyleSheet() const override;

    // The skin's calendar style sheet: set on the popup calendar (empty clears it); its grid
    // shows exactly when the sheet gives "gridline-color:".
    void setCalendarStyleSheet(const orv::base::CStringUtf8& styleSheet);

    // The Qt object, or null before create.
    QDateTimeEdit* dateTimeEdit() const;
    // The popup calendar, made by the edit when the popup is on; null otherwise.
    QCalendarWidget* popupCalendar() const;

private:
    QDateTimeEdit& requireEdit() const;
};

class QtCustomDateTimePicker : public QDateTimeEdit
{
    Q_OBJECT
public:
    explicit QtCustomDateTimePicker(QWidget* parent);
    ~QtCustomDateTimePicker() override;

    // Installs the picker's calendar style on the popup calendar and makes the calendar fetch
    // its arrow icons again.
    void applyCalendarStyle();
    QtCustomCalendarProxyStyle* calendarStyle() const { return m_calendarStyle; }

public Q_SLOTS:
    void onDateChanged(const QDate& date);
    void onTimeChanged(const QTime& time);
    void onDateTimeChanged(const QDateTime& dateTime);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    IDateTimePicker* owner() const;

    QtCustomCalendarProxyStyle* m_calendarStyle = nullptr;
};

} // namespace Poker::scl
