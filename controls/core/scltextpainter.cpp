#include "controls/core/scltextpainter.h"

#include "controls/core/icontrol.h"
#include "controls/core/sclcontroltext.h"
#include "controls/core/sclcsscolor.h"
#include "controls/core/sclfont.h"

#include <QColor>
#include <QPainter>
#include <QRect>

namespace Poker::scl {

namespace {

void paintPlainText(QPainter& painter, const QString& text, const CPosition& rect, int hAnchor,
                    int vAnchor, const CFontDesc& font, const CControlText& textPart,
                    int /*options*/)
{
    const CTextOffset& offset = textPart.textOffset();
    const QRect area =
        rect.toQRect().adjusted(offset.left, offset.top, -offset.right, -offset.bottom);
    const std::uint32_t colour = font.color();
    painter.save();
    painter.setFont(font.qFont());
    painter.setPen(qColorOf(colour));
    painter.drawText(area, IControl::alignmentFlags(hAnchor, vAnchor) | Qt::TextExpandTabs, text);
    painter.restore();
}

ControlTextPainter gPainter = &paintPlainText;

} // namespace

void setControlTextPainter(ControlTextPainter painter)
{
    gPainter = painter != nullptr ? painter : &paintPlainText;
}

void paintControlText(QPainter& painter, const QString& text, const CPosition& rect, int hAnchor,
                      int vAnchor, const CFontDesc& font, const CControlText& textPart, int options)
{
    gPainter(painter, text, rect, hAnchor, vAnchor, font, textPart, options);
}

} // namespace Poker::scl
