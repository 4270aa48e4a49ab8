#include "controls/widgets/sclwidgetdatetimepicker.h"

#include "base/qt_text.h"
#include "controls/core/sclassert.h"
#include "controls/core/scleventdelivery.h"
#include "controls/core/sclfont.h"
#include "controls/core/sclimage.h"
#include "controls/widgets/qtcustomcalendarproxystyle.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QEvent>
#include <QPainter>
#include <QTableView>

namespace Poker::scl {

using orv::base::CStringUtf8;
using orv::base::fromQString;
using orv::base::toQString;

namespace {

QWidget* pickerParentWidget(IWindow* parent)
{
    if (parent == nullptr || !parent->isWindow() || !parent->qObject()->isWidgetType()) {
        return nullptr;
    }
    return static_cast<QWidget*>(parent->qObject());
}

} // namespace

IDateTimePicker* IDateTimePicker::createInstance(int kind, IDateTimePickerEvents* events, int mode)
{
    if (kind == uiKindQuick) {
        return nullptr; // the Qt Quick backend will build its picker here
    }
    if (kind != uiKindWidgets) {
        return nullptr;
    }
    return new CWidgetDateTimePicker(events, mode);
}

CWidgetDateTimePicker::CWidgetDateTimePicker(IDateTimePickerEvents* events, int mode)
    : CDateTimePickerImpl<CWidgetControl>(events, mode)
{}

CWidgetDateTimePicker::~CWidgetDateTimePicker()
{
    releaseWindowOnDestruction();
}

QDateTimeEdit* CWidgetDateTimePicker::dateTimeEdit() const
{
    return isWindow() ? qobject_cast<QDateTimeEdit*>(qObject()) : nullptr;
}

QDateTimeEdit& CWidgetDateTimePicker::requireEdit() const
{
    QDateTimeEdit* edit = dateTimeEdit();
    SCL_ASSERT(edit != nullptr, "isWindow()", "idatetimepicker", "dateTimeEdit");
    return *edit;
}

QCalendarWidget* CWidgetDateTimePicker::popupCalendar() const
{
    QDateTimeEdit* edit = dateTimeEdit();
    if (edit == nullptr || !edit->calendarPopup()) {
        return nullptr;
    }
    return edit->calendarWidget();
}

void CWidgetDateTimePicker::create(IWindow* parent, const CPosition& position,
                                   const CFontDesc& font, unsigned style, int id)
{
    setDefaultDrawing(m_images.isEmpty());
    CSavedParams saved = saveParams(style);
    auto* edit = new QtCustomDateTimePicker(pickerParentWidget(parent));
    postCreateControlAndRestoreParams(edit, id, saved);
    if (!isWindow()) {
        return;
    }
    edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    IDateTimePicker::create(parent, position, font, style, id);
}

CStringUtf8 CWidgetDateTimePicker::dateText() const
{
    return fromQString(requireEdit().date().toString(toQString(m_dateFormat)));
}

CStringUtf8 CWidgetDateTimePicker::dateString() const
{
    return fromQString(requireEdit().date().toString(Qt::ISODate));
}

CStringUtf8 CWidgetDateTimePicker::timeText() const
{
    return fromQString(requireEdit().time().toString(toQString(m_timeFormat)));
}

CStringUtf8 CWidgetDateTimePicker::timeString() const
{
    return fromQString(requireEdit().time().toString(Qt::ISODate));
}

CStringUtf8 CWidgetDateTimePicker::dateTimeText() const
{
    const QDateTimeEdit& edit = requireEdit();
    return fromQString(QDateTime(edit.date(), edit.time()).toString(toQString(m_dateTimeFormat)));
}

CStringUtf8 CWidgetDateTimePicker::dateTimeString() const
{
    const QDateTimeEdit& edit = requireEdit();
    return dateTimeTextOf(QDateTime(edit.date(), edit.time(), Qt::LocalTime));
}

CStringUtf8 CWidgetDateTimePicker::utcDateTimeString() const
{
    const QDateTimeEdit& edit = requireEdit();
    return dateTimeTextOf(QDateTime(edit.date(), edit.time(), Qt::LocalTime).toUTC());
}

void CWidgetDateTimePicker::setDate(const QDate& date)
{
    requireEdit().setDate(date);
}

void CWidgetDateTimePicker::setTime(const QTime& time)
{
    requireEdit().setTime(time);
}

void CWidgetDateTimePicker::setDateTime(const QDateTime& dateTime)
{
    requireEdit().setDateTime(dateTime);
}

void CWidgetDateTimePicker::setDisplayFormat(bool calendarPopup, const CStringUtf8& format)
{
    QDateTimeEdit& edit = requireEdit();
    edit.setCalendarPopup(calendarPopup);
    edit.setDisplayFormat(toQString(format));
    if (!calendarPopup) {
        return;
    }
    QCalendarWidget* calendar = edit.calendarWidget();
    if (calendar != nullptr && !calendar->styleSheet().isEmpty()) {
        static_cast<QtCustomDateTimePicker&>(edit).applyCalendarStyle();
    }
}

void CWidgetDateTimePicker::setFont(const CFontDesc& font)
{
    CDateTimePickerImpl<CWidgetControl>::setFont(font);
    if (QCalendarWidget* calendar = popupCalendar()) {
        calendar->setFont(this->font().qFont());
    }
}

CStringUtf8 CWidgetDateTimePicker::textStyleSheet() const
{
    CStringUtf8 sheet = CDateTimePickerImpl<CWidgetControl>::textStyleSheet();
    sheet += "background-color: transparent; }";
    return sheet;
}

void CWidgetDateTimePicker::setCalendarStyleSheet(const CStringUtf8& styleSheet)
{
    QCalendarWidget* calendar = popupCalendar();
    if (calendar == nullptr) {
        return;
    }
    calendar->setStyleSheet(toQString(styleSheet));
    if (styleSheet.isEmpty()) {
        return;
    }
    if (auto* view = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"))) {
        view->setShowGrid(toQString(styleSheet).contains(QStringLiteral("gridline-color:")));
    }
    static_cast<QtCustomDateTimePicker&>(requireEdit()).applyCalendarStyle();
}

QtCustomDateTimePicker::QtCustomDateTimePicker(QWidget* parent) : QDateTimeEdit(parent)
{
    connect(this, &QDateTimeEdit::dateChanged, this, &QtCustomDateTimePicker::onDateChanged);
    connect(this, &QDateTimeEdit::timeChanged, this, &QtCustomDateTimePicker::onTimeChanged);
    connect(this, &QDateTimeEdit::dateTimeChanged, this,
            &QtCustomDateTimePicker::onDateTimeChanged);
}

QtCustomDateTimePicker::~QtCustomDateTimePicker()
{
    disconnect(this, nullptr, this, nullptr);
    if (m_calendarStyle == nullptr) {
        return;
    }
    // The popup calendar is deleted after this body, by the base destructors: it must not keep
    // the style that goes now.
    if (auto* calendar = findChild<QCalendarWidget*>()) {
        calendar->setStyle(nullptr);
    }
    delete m_calendarStyle;
}

IDateTimePicker* QtCustomDateTimePicker::owner() const
{
    return dynamic_cast<IDateTimePicker*>(IWindow::fromQObject(this));
}

void QtCustomDateTimePicker::applyCalendarStyle()
{
    if (!calendarPopup()) {
        return;
    }
    QCalendarWidget* calendar = calendarWidget();
    if (calendar == nullptr) {
        return;
    }
    if (m_calendarStyle == nullptr) {
        m_calendarStyle = new QtCustomCalendarProxyStyle(this);
    }
    calendar->setStyle(m_calendarStyle);
    calendar->ensurePolished();
    QEvent change(QEvent::LayoutDirectionChange);
    QCoreApplication::sendEvent(calendar, &change);
}

void QtCustomDateTimePicker::onDateChanged(const QDate& /*date*/)
{
    const CEventDeliveryScope delivery;
    if (IDateTimePicker* picker = owner()) {
        picker->events()->dateChanged(picker);
    }
}

void QtCustomDateTimePicker::onTimeChanged(const QTime& /*time*/)
{
    const CEventDeliveryScope delivery;
    if (IDateTimePicker* picker = owner()) {
        picker->events()->timeChanged(picker);
    }
}

void QtCustomDateTimePicker::onDateTimeChanged(const QDateTime& /*dateTime*/)
{
    const CEventDeliveryScope delivery;
    if (IDateTimePicker* picker = owner()) {
        picker->events()->dateTimeChanged(picker);
    }
}

void QtCustomDateTimePicker::paintEvent(QPaintEvent* event)
{
    const CEventDeliveryScope delivery;
    auto* picker = dynamic_cast<CWidgetDateTimePicker*>(IWindow::fromQObject(this));
    if (picker == nullptr || picker->isDefaultDrawing() || picker->images().isEmpty()) {
        QDateTimeEdit::paintEvent(event);
        return;
    }
    const CImageMatrix& images = picker->images();
    const CControlBitmap::CStatePaintRow paint =
        CControlBitmap::statePaintRow(picker->visualState(), picker->styleFlags(), images.rows());
    {
        QPainter painter(this);
        painter.setOpacity(painter.opacity() * paint.opacity);
        images.imageAt(0, paint.row).draw(painter, CPosition(0, 0, width(), height()));
    }
    QWidget::paintEvent(event);
}

} // namespace Poker::scl
