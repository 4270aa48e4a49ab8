#pragma once
// The month calendar control of the widget backend (the calendar panel of the client, with its
// own month and year choosers): CCalendar over QtCustomCalendar (a QCalendarWidget). Without
// keepNavigationBar the contents of Qt's navigation bar are hidden (the bar itself stays, so its
// height and colour still show) and the shared calendar style is installed.
//
// Dates are exchanged as texts "YYYY-MM-DD 00:00:00". The program's changes (selected date,
// shown page, unless asked to notify) run with the calendar's signals blocked; the user's page
// changes, selection changes and clicks reach ICalendarEvents.
//
// QtCustomCalendar finds its wrapper through IWindow::fromQObject at each call.
//
// Threads: GUI thread only.

#include "base/string_utf8.h"
#include "controls/widgets/sclwidgetcontrol.h"

#include <QCalendarWidget>

#include <cstdint>

namespace Poker::scl {

class CCalendar;
class CFontDesc;

class ICalendarEvents
{
public:
    virtual void calendarPageChanged(CCalendar* calendar, int year, int month) = 0;
    virtual void calendarSelectionChanged(CCalendar* calendar,
                                          const orv::base::CStringUtf8& selectedDateText) = 0;
    virtual void calendarClicked(CCalendar* calendar) = 0;

protected:
    virtual ~ICalendarEvents() = default;
};

class CCalendar : public CWidgetControl
{
public:
    CCalendar(ICalendarEvents* events, bool keepNavigationBar);
    ~CCalendar() override;

    void create(IWindow* parent, const CPosition& position, const CFontDesc& font,
                std::uint32_t flags, int id);

    // The window text is the selected date's text.
    void getText(orv::base::CStringUtf8& text) const override;
    void setText(const orv::base::CStringUtf8& text) override;
    orv::base::CStringUtf8 textStyleSheet() const override;
    bool getControlSize(CSize& size) override;
    CSavedParams saveParams(std::uint32_t newStyleFlags) override;
    void postCreateControlAndRestoreParams(QObject* object, std::int32_t id,
                                           CSavedParams& savedParams) override;

    // "YYYY-MM-DD 00:00:00"; "1900-01-01 00:00:00" without a valid selection.
    orv::base::CStringUtf8 selectedDateText() const;
    // Reads the ISO date of the first ten characters; anything else selects today (logged).
    // Not reported to the receiver.
    void setSelectedDateText(const orv::base::CStringUtf8& text);
    // Positive: the bar shows at least that high; 0 hides it; negative: Qt's own height.
    // Without a Qt object only stored, applied at create.
    void setNavigationBarHeight(int height);
    int navigationBarHeight() const { return m_navigationBarHeight; }
    // 0xAABBGGRR; 0 leaves the bar's colour to the style.
    void setNavigationBarColor(std::uint32_t color);
    int monthShown() const;
    int yearShown() const;
    void setMonthShown(int month);
    void setYearShown(int year);
    void showNextMonth(bool notify);
    void showPreviousMonth(bool notify);
    void showNextYear(bool notify);
    void showPreviousYear(bool notify);
    void showSelectedDate(bool notify);

    ICalendarEvents* events() const { return m_eventProcessor; }
    // The Qt object, or null before create.
    QCalendarWidget* calendarWidget() const;

private:
    QCalendarWidget& requireCalendar() const;
    void hideNavigationBarContents();

    bool m_keepNavigationBar;
    int m_navigationBarHeight = -1;
    std::uint32_t m_navigationBarColor = 0;
    ICalendarEvents* m_eventProcessor;
};

class QtCustomCalendar : public QCalendarWidget
{
    Q_OBJECT
public:
    explicit QtCustomCalendar(QWidget* parent);
    ~QtCustomCalendar() override;

public Q_SLOTS:
    void onPageChanged(int year, int month);
    void onSelectionChanged();
    void onClicked(const QDate& date);

private:
    CCalendar* owner() const;
};

} // namespace Poker::scl
