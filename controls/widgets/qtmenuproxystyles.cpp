#include "controls/widgets/qtmenuproxystyles.h"

#include "controls/core/sclcsscolor.h"

#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOption>

namespace Poker::scl {

namespace {

void setBrushInAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& color)
{
    palette.setBrush(QPalette::All, role, QBrush(color, Qt::SolidPattern));
}

} // namespace

QtMenuBarProxyStyle::QtMenuBarProxyStyle(std::uint32_t shadowColor, const QPoint& shadowOffset)
    : m_shadowColor(qColorOf(shadowColor)), m_shadowOffset(shadowOffset)
{}

void QtMenuBarProxyStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                                       const QPalette& palette, bool enabled, const QString& text,
                                       QPalette::ColorRole textRole) const
{
    if (textRole == QPalette::ButtonText && painter != nullptr &&
        dynamic_cast<QMenuBar*>(painter->device()) != nullptr) {
        QPalette shadowPalette(palette);
        setBrushInAllGroups(shadowPalette, QPalette::ButtonText, m_shadowColor);
        QProxyStyle::drawItemText(painter, rect.translated(m_shadowOffset), flags, shadowPalette,
                                  enabled, text, textRole);
    }
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
}

QtMenuProxyStyle::QtMenuProxyStyle(std::uint32_t checkMarkColor)
    : m_checkMarkColor(qColorOf(checkMarkColor))
{}

void QtMenuProxyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const
{
    if (element == PE_IndicatorMenuCheckMark && option != nullptr) {
        QStyleOption coloured(*option);
        setBrushInAllGroups(coloured.palette, QPalette::Text, m_checkMarkColor);
        setBrushInAllGroups(coloured.palette, QPalette::HighlightedText, m_checkMarkColor);
        QProxyStyle::drawPrimitive(element, &coloured, painter, widget);
        return;
    }
    // Styles that draw a menu's check mark as a check box (Fusion, the style on Linux) take its
    // colour from the same palette roles; the copy keeps the button option they read.
    const auto* box = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element == PE_IndicatorCheckBox && box != nullptr &&
        qobject_cast<const QMenu*>(widget) != nullptr) {
        QStyleOptionButton coloured(*box);
        setBrushInAllGroups(coloured.palette, QPalette::Text, m_checkMarkColor);
        setBrushInAllGroups(coloured.palette, QPalette::HighlightedText, m_checkMarkColor);
        QProxyStyle::drawPrimitive(element, &coloured, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

} // namespace Poker::scl
