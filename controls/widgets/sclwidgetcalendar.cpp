#include "controls/widgets/sclwidgetcalendar.h"

#include "base/logging/log_level.h"
#include "base/logging/logger.h"
#include "base/qt_text.h"
#include "controls/core/sclassert.h"
#include "controls/core/sclcsscolor.h"
#include "controls/core/scleventdelivery.h"
#include "controls/core/sclfont.h"
#include "controls/widgets/qtcustomcalendarproxystyle.h"

#include <QSignalBlocker>

namespace Poker::scl {

using orv::base::CStringUtf8;
using orv::base::fromQString;
using orv::base::toQString;

namespace {

const char* const kNavigationBarName = "qt_calendar_navigationbar";

orv::base::logging::CLogger& calendarLogger()
{
    static orv::base::logging::CLogger logger("Scl.Calendar");
    return logger;
}

QWidget* calendarParentWidget(IWindow* parent)
{
    if (parent == nullptr || !parent->isWindow() || !parent->qObject()->isWidgetType()) {
        return nullptr;
    }
    return static_cast<QWidget*>(parent->qObject());
}

QWidget* navigationBarOf(QCalendarWidget& calendar)
{
    return calendar.findChild<QWidget*>(QString::fromLatin1(kNavigationBarName),
                                        Qt::FindDirectChildrenOnly);
}

} // namespace

CCalendar::CCalendar(ICalendarEvents* events, bool keepNavigationBar)
    : m_keepNavigationBar(keepNavigationBar), m_eventProcessor(events)
{}

CCalendar::~CCalendar()
{
    releaseWindowOnDestruction();
}

QCalendarWidget* CCalendar::calendarWidget() const
{
    return isWindow() ? qobject_cast<QCalendarWidget*>(qObject()) : nullptr;
}

QCalendarWidget& CCalendar::requireCalendar() const
{
    QCalendarWidget* calendar = calendarWidget();
    SCL_ASSERT(calendar != nullptr, "isWindow()", "sclcalendar", "calendarWidget");
    return *calendar;
}

void CCalendar::create(IWindow* parent, const CPosition& position, const CFontDesc& font,
                       std::uint32_t flags, int id)
{
    CSavedParams saved = saveParams(flags);
    auto* calendar = new QtCustomCalendar(calendarParentWidget(parent));
    postCreateControlAndRestoreParams(calendar, id, saved);
    if (!isWindow()) {
        return;
    }
    calendar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMinimumSize(50, 50);
    calendar->setMaximumSize(0xffff, 0xffff);
    if (!m_keepNavigationBar) {
        hideNavigationBarContents();
    }
    setNavigationBarHeight(m_navigationBarHeight);
    setFont(font);
    setPosition(position);
}

void CCalendar::hideNavigationBarContents()
{
    QCalendarWidget& calendar = requireCalendar();
    if (QWidget* bar = navigationBarOf(calendar)) {
        const auto children = bar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* child : children) {
            child->setHidden(true);
        }
    }
    calendar.setStyle(sharedCalendarStyle());
}

void CCalendar::getText(CStringUtf8& text) const
{
    text = selectedDateText();
}

void CCalendar::setText(const CStringUtf8& text)
{
    setSelectedDateText(text);
}

CStringUtf8 CCalendar::textStyleSheet() const
{
    CStringUtf8 sheet = CWidgetControl::textStyleSheet();
    sheet += "}";
    if (m_navigationBarColor != 0) {
        sheet += fromQString(
            QStringLiteral(" QWidget#qt_calendar_navigationbar { background-color: %1; }")
                .arg(toQString(cssColor(m_navigationBarColor, true))));
    }
    return sheet;
}

bool CCalendar::getControlSize(CSize& size)
{
    size = m_position.size();
    if (QCalendarWidget* calendar = calendarWidget()) {
        const QRect frame = calendar->frameGeometry();
        if (!m_position.hasWidth) {
            size.width = frame.width();
        }
        if (!m_position.hasHeight) {
            size.height = frame.height();
        }
    }
    return true;
}

CSavedParams CCalendar::saveParams(std::uint32_t newStyleFlags)
{
    QCalendarWidget* calendar = calendarWidget();
    const QDate selected = calendar != nullptr ? calendar->selectedDate() : QDate();
    CSavedParams saved = CWidgetControl::saveParams(newStyleFlags);
    if (!saved.empty()) {
        saved.emplace_front(selected);
    }
    return saved;
}

void CCalendar::postCreateControlAndRestoreParams(QObject* object, std::int32_t id,
                                                  CSavedParams& savedParams)
{
    QDate selected;
    if (!savedParams.empty()) {
        selected = takeFrontSavedParam<QDate>(savedParams);
    }
    CWidgetControl::postCreateControlAndRestoreParams(object, id, savedParams);
    QCalendarWidget* calendar = calendarWidget();
    if (calendar != nullptr && selected.isValid() && selected != calendar->selectedDate()) {
        const QSignalBlocker blocker(calendar);
        calendar->setSelectedDate(selected);
    }
}

CStringUtf8 CCalendar::selectedDateText() const
{
    QCalendarWidget* calendar = calendarWidget();
    const QDate selected = calendar != nullptr ? calendar->selectedDate() : QDate();
    if (!selected.isValid()) {
        return CStringUtf8("1900-01-01 00:00:00");
    }
    return fromQString(QStringLiteral("%1 00:00:00").arg(selected.toString(Qt::ISODate)));
}

void CCalendar::setSelectedDateText(const CStringUtf8& text)
{
    QCalendarWidget& calendar = requireCalendar();
    QDate date = QDate::fromString(toQString(text).left(10), Qt::ISODate);
    if (!date.isValid()) {
        ORV_LOG(calendarLogger(), orv::base::logging::WARN, "not a date, today selected: ", text);
        date = QDate::currentDate();
    }
    const QSignalBlocker blocker(&calendar);
    calendar.setSelectedDate(date);
    calendar.showSelectedDate();
}

void CCalendar::setNavigationBarHeight(int height)
{
    m_navigationBarHeight = height;
    QCalendarWidget* calendar = calendarWidget();
    if (calendar == nullptr) {
        return;
    }
    if (height == 0) {
        calendar->setNavigationBarVisible(false);
        return;
    }
    if (!calendar->isNavigationBarVisible()) {
        calendar->setNavigationBarVisible(true);
    }
    if (height > 0) {
        if (QWidget* bar = navigationBarOf(*calendar)) {
            bar->setMinimumHeight(height);
        }
    }
}

void CCalendar::setNavigationBarColor(std::uint32_t color)
{
    m_navigationBarColor = color;
    if (isWindow()) {
        applyTextColor();
    }
}

int CCalendar::monthShown() const
{
    return requireCalendar().monthShown();
}

int CCalendar::yearShown() const
{
    return requireCalendar().yearShown();
}

void CCalendar::setMonthShown(int month)
{
    QCalendarWidget& calendar = requireCalendar();
    const QSignalBlocker blocker(&calendar);
    calendar.setCurrentPage(calendar.yearShown(), month);
}

void CCalendar::setYearShown(int year)
{
    QCalendarWidget& calendar = requireCalendar();
    const QSignalBlocker blocker(&calendar);
    calendar.setCurrentPage(year, calendar.monthShown());
}

namespace {

template <class Step> void stepCalendar(QCalendarWidget& calendar, bool notify, Step step)
{
    const bool wasBlocked = calendar.blockSignals(!notify);
    step(calendar);
    calendar.blockSignals(wasBlocked);
}

} // namespace

void CCalendar::showNextMonth(bool notify)
{
    stepCalendar(requireCalendar(), notify, [](QCalendarWidget& c) { c.showNextMonth(); });
}

void CCalendar::showPreviousMonth(bool notify)
{
    stepCalendar(requireCalendar(), notify, [](QCalendarWidget& c) { c.showPreviousMonth(); });
}

void CCalendar::showNextYear(bool notify)
{
    stepCalendar(requireCalendar(), notify, [](QCalendarWidget& c) { c.showNextYear(); });
}

void CCalendar::showPreviousYear(bool notify)
{
    stepCalendar(requireCalendar(), notify, [](QCalendarWidget& c) { c.showPreviousYear(); });
}

void CCalendar::showSelectedDate(bool notify)
{
    stepCalendar(requireCalendar(), notify, [](QCalendarWidget& c) { c.showSelectedDate(); });
}

QtCustomCalendar::QtCustomCalendar(QWidget* parent) : QCalendarWidget(parent)
{
    connect(this, &QCalendarWidget::currentPageChanged, this, &QtCustomCalendar::onPageChanged);
    connect(this, &QCalendarWidget::selectionChanged, this, &QtCustomCalendar::onSelectionChanged);
    connect(this, &QCalendarWidget::clicked, this, &QtCustomCalendar::onClicked);
}

QtCustomCalendar::~QtCustomCalendar()
{
    disconnect(this, nullptr, this, nullptr);
}

CCalendar* QtCustomCalendar::owner() const
{
    return dynamic_cast<CCalendar*>(IWindow::fromQObject(this));
}

void QtCustomCalendar::onPageChanged(int year, int month)
{
    const CEventDeliveryScope delivery;
    CCalendar* calendar = owner();
    if (calendar != nullptr && calendar->events() != nullptr) {
        calendar->events()->calendarPageChanged(calendar, year, month);
    }
}

void QtCustomCalendar::onSelectionChanged()
{
    const CEventDeliveryScope delivery;
    CCalendar* calendar = owner();
    if (calendar != nullptr && calendar->events() != nullptr) {
        calendar->events()->calendarSelectionChanged(calendar, calendar->selectedDateText());
    }
}

void QtCustomCalendar::onClicked(const QDate& /*date*/)
{
    const CEventDeliveryScope delivery;
    CCalendar* calendar = owner();
    if (calendar != nullptr && calendar->events() != nullptr) {
        calendar->events()->calendarClicked(calendar);
    }
}

} // namespace Poker::scl
