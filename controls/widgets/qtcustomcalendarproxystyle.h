#pragma once
// The style of calendars: the focus frame is a faint grey fill (none on a selected day), and
// in a date-time picker's popup the month arrows are text glyphs drawn in the picker's font
// and the navigation buttons' colours, so the skin decides their look.
//
// One shared instance without a picker serves every CCalendar (sharedCalendarStyle); each
// picker's Qt object owns one of its own. QWidget::setStyle does not take ownership: a widget
// must not outlive the style installed on it.
//
// Threads: GUI thread only.

#include <QPointer>
#include <QProxyStyle>

class QDateTimeEdit;

namespace Poker::scl {

class QtCustomCalendarProxyStyle : public QProxyStyle
{
    Q_OBJECT
public:
    QtCustomCalendarProxyStyle();
    // `picker` is the edit whose popup calendar this style serves.
    explicit QtCustomCalendarProxyStyle(QDateTimeEdit* picker);
    ~QtCustomCalendarProxyStyle() override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override;

    struct ArrowGlyph
    {
        char32_t glyph;
        const char* buttonName;
    };
    // Which glyph and which navigation button a left or right arrow stands for: with a
    // right-to-left calendar the left arrow is the next month's.
    static ArrowGlyph arrowGlyph(bool leftArrow, bool rightToLeft);

private:
    QPointer<QDateTimeEdit> m_picker;
};

// The process-wide style of the calendars without picker (made on first use; parented to the
// application, so it goes with it).
QtCustomCalendarProxyStyle* sharedCalendarStyle();

} // namespace Poker::scl
