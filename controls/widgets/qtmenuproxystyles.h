#pragma once
// The two styles that give widget menus the skin's colours over the application style:
// QtMenuBarProxyStyle draws each menu-bar entry's text over a copy of it in the shadow colour,
// moved by the shadow offset; QtMenuProxyStyle draws a popup's check marks in its colour (also
// where the application style draws them as check boxes, as Fusion does).
//
// Colours are 32-bit values with red in the low byte, then green, blue, and alpha in the top
// byte.
//
// Ownership: the menu that installs one makes it a Qt child of its widget and deletes the one
// it replaces (QWidget::setStyle does not take ownership).
//
// Threads: GUI thread only.

#include <QProxyStyle>

#include <cstdint>

namespace Poker::scl {

class QtMenuBarProxyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    QtMenuBarProxyStyle(std::uint32_t shadowColor, const QPoint& shadowOffset);

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;

    QColor shadowColor() const { return m_shadowColor; }
    QPoint shadowOffset() const { return m_shadowOffset; }

private:
    QColor m_shadowColor;
    QPoint m_shadowOffset;
};

class QtMenuProxyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit QtMenuProxyStyle(std::uint32_t checkMarkColor);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    QColor checkMarkColor() const { return m_checkMarkColor; }

private:
    QColor m_checkMarkColor;
};

} // namespace Poker::scl
