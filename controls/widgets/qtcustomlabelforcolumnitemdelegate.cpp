#include "controls/widgets/qtcustomlabelforcolumnitemdelegate.h"

#include "base/qt_text.h"
#include "controls/core/sclcontroltext.h"
#include "controls/core/sclcsscolor.h"
#include "controls/core/scleventdelivery.h"

#include <QAbstractTextDocumentLayout>
#include <QHelpEvent>
#include <QPainter>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>

#include <cmath>

namespace Poker::scl {

using orv::base::CStringUtf8;
using orv::base::fromQString;
using orv::base::toQString;

namespace {

// The union of the document's block rectangles, rounded.
QSize documentTextSize(QTextDocument& document)
{
    QRectF bounds;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        bounds = bounds.united(layout->blockBoundingRect(block));
    }
    return QSize(static_cast<int>(std::lround(bounds.width())),
                 static_cast<int>(std::lround(bounds.height())));
}

} // namespace

QtCustomLabelForColumnItemDelegate::QtCustomLabelForColumnItemDelegate(QWidget* tableView)
    : QItemDelegate(tableView)
{}

QtCustomLabelForColumnItemDelegate::~QtCustomLabelForColumnItemDelegate() = default;

CGrid* QtCustomLabelForColumnItemDelegate::grid() const
{
    return m_grid.find(parent());
}

void QtCustomLabelForColumnItemDelegate::paint(QPainter* painter,
                                               const QStyleOptionViewItem& option,
                                               const QModelIndex& index) const
{
    const CEventDeliveryScope delivery;
    CGrid* owner = grid();
    if (owner == nullptr || owner->m_events == nullptr) {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt(option);
    const bool selected = (opt.state & QStyle::State_Selected) != 0;
    if (selected) {
        if (owner->m_selectionColor != 0) {
            opt.palette.setBrush(QPalette::All, QPalette::Highlight,
                                 QBrush(qColorOf(owner->m_selectionColor)));
        }
        if (owner->m_selectionTextColor != 0) {
            opt.palette.setBrush(QPalette::All, QPalette::HighlightedText,
                                 QBrush(qColorOf(owner->m_selectionTextColor)));
        }
    }

    const int row = index.row();
    const int column = index.column();
    if (!owner->m_columnImages.empty()) {
        if (selected) {
            painter->fillRect(opt.rect, opt.palette.brush(QPalette::Highlight));
        } else {
            const std::shared_ptr<CImage> picture = owner->columnImage(column);
            if (picture != nullptr && !picture->isNull()) {
                painter->drawPixmap(opt.rect, picture->pixmap());
            } else {
                painter->fillRect(opt.rect, Qt::white);
            }
        }
    } else {
        const QVariant background = index.data(Qt::BackgroundRole);
        if (background.canConvert<QBrush>()) {
            painter->fillRect(opt.rect, background.value<QBrush>());
        } else if (owner->m_hasOddRowColor && row % 2 == 1) {
            painter->fillRect(opt.rect, qColorOf(owner->m_oddRowColor));
        } else if (owner->m_hasEvenRowColor && row % 2 == 0) {
            painter->fillRect(opt.rect, qColorOf(owner->m_evenRowColor));
        }
    }

    QStyleOptionViewItem opt2(opt);
    const int padding = owner->m_cellTextPadding;
    if (padding != -1) {
        if (selected) {
            painter->fillRect(opt.rect, opt.palette.brush(QPalette::Highlight));
        }
        opt2.rect.setLeft(opt2.rect.left() + padding);
        opt2.rect.setRight(opt2.rect.right() - padding);
    }
    opt2.state &= ~QStyle::State_HasFocus;

    const QString text = index.data(Qt::DisplayRole).toString();
    if (CControlText::isMarkup(text)) {
        QTextDocument document;
        document.setHtml(text);
        if (selected) {
            document.setPlainText(document.toPlainText());
        }
        document.setDefaultFont(index.data(Qt::FontRole).value<QFont>());
        QColor textColour;
        if (selected) {
            textColour = (opt.state & QStyle::State_Active) != 0
                             ? opt.palette.brush(QPalette::HighlightedText).color()
                             : opt.palette.color(QPalette::WindowText);
            if (padding == -1) {
                painter->fillRect(opt.rect, opt.palette.brush(QPalette::Highlight));
            }
        } else {
            textColour = index.data(Qt::ForegroundRole).value<QBrush>().color();
        }
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setBrush(QPalette::Text, textColour);
        painter->save();
        const QSize size = documentTextSize(document);
        const int margin = static_cast<int>(document.documentMargin());
        QRect area = opt2.rect;
        area.setTop(area.top() - margin);
        area.setBottom(area.bottom() - margin);
        const int alignment = index.data(Qt::TextAlignmentRole).toInt();
        if ((alignment & Qt::AlignTop) == 0) {
            area.setTop(area.top() + (area.bottom() - size.height() - area.top() + 1) / 2);
        } else {
            area.setTop(area.bottom() - size.height() + 1);
        }
        if ((alignment & Qt::AlignLeft) == 0) {
            area.setLeft(area.left() + (area.right() - size.width() - area.left() + 1) / 2);
        } else {
            area.setLeft(area.right() - size.width() + 1);
        }
        painter->translate(area.topLeft());
        painter->setClipRect(
            QRect(QPoint(0, 0), QPoint(area.right() - area.left(), area.bottom() - area.top())),
            Qt::ReplaceClip);
        document.documentLayout()->draw(painter, context);
        painter->restore();
    } else {
        // The text only: the background is painted above, so that a column picture is not
        // covered by the receiver's colour, and no focus frame is drawn.
        const QStyleOptionViewItem textOption = setOptions(index, opt2);
        drawDisplay(painter, textOption, textOption.rect, text);
    }

    const std::vector<CGridIcon> icons = resolveCellIcons(index);
    const std::vector<QRect> rects = iconRects(icons, opt.rect, index);
    if (!icons.empty() && icons.size() == rects.size()) {
        for (std::size_t i = 0; i < icons.size(); ++i) {
            if (icons[i].image != nullptr && !icons[i].image->isNull()) {
                painter->drawPixmap(rects[i], icons[i].image->pixmap());
            }
        }
    }

    if (row != 0 && owner->m_rowBorderColor != 0) {
        painter->save();
        painter->setPen(qColorOf(owner->m_rowBorderColor));
        painter->drawLine(opt.rect.topLeft(), opt.rect.topRight());
        painter->restore();
    }
}

std::vector<CGridIcon>
QtCustomLabelForColumnItemDelegate::resolveCellIcons(const QModelIndex& index) const
{
    std::vector<CGridIcon> result;
    CGrid* owner = grid();
    if (owner == nullptr || owner->m_events == nullptr) {
        return result;
    }
    const QVariantList entries = index.data(Qt::UserRole + 1).toList();
    for (const QVariant& entry : entries) {
        const QStringList pair = entry.toStringList();
        if (pair.size() < 2 || pair[0].isEmpty()) {
            continue;
        }
        CGridIcon record = owner->findIcon(fromQString(pair[0]));
        record.name = fromQString(pair[0]);
        const int column = index.column();
        if (column < 0 || column >= owner->columnCount()) {
            break; // painting must not throw into Qt: a cell outside the columns has no icons
        }
        owner->m_events->adjustCellIcon(
            owner, index.row(), owner->m_columns[static_cast<std::size_t>(column)].id, record);
        CGridIcon shown;
        shown.name = record.name;
        shown.image = record.image;
        shown.toolTip = pair[1].isEmpty() ? record.toolTip : fromQString(pair[1]);
        result.push_back(std::move(shown));
    }
    return result;
}

std::vector<QRect>
QtCustomLabelForColumnItemDelegate::iconRects(const std::vector<CGridIcon>& icons,
                                              const QRect& cell, const QModelIndex& index) const
{
    std::vector<QRect> rects;
    CGrid* owner = grid();
    const int align = index.data(Qt::UserRole).toInt();
    const int spacing = owner != nullptr ? owner->m_iconSpacing : 0;
    int offset = 0;
    for (const CGridIcon& icon : icons) {
        if (icon.image == nullptr || icon.image->isNull()) {
            rects.emplace_back();
            continue;
        }
        const int w = icon.image->width();
        const int h = icon.image->height();
        int x = 0;
        if (align == 1) {
            x = cell.left() + (cell.right() - w - cell.left() + 1) / 2;
        } else if (align == 0) {
            x = cell.left() + offset + spacing;
        } else {
            x = cell.right() - w - offset - spacing;
        }
        const int y = (cell.top() + cell.bottom()) / 2 - h / 2;
        rects.emplace_back(QPoint(x, y), QPoint(x + w - 1, y + h - 1));
        offset = w + offset + spacing;
    }
    return rects;
}

bool QtCustomLabelForColumnItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                                   const QStyleOptionViewItem& option,
                                                   const QModelIndex& index)
{
    const CEventDeliveryScope delivery;
    if (grid() != nullptr && event != nullptr) {
        const std::vector<CGridIcon> icons = resolveCellIcons(index);
        const std::vector<QRect> rects = iconRects(icons, option.rect, index);
        for (std::size_t i = 0; i < icons.size() && i < rects.size(); ++i) {
            if (icons[i].image == nullptr || icons[i].image->isNull() ||
                !rects[i].contains(event->pos())) {
                continue;
            }
            if (!icons[i].toolTip.isEmpty()) {
                QToolTip::showText(event->globalPos(), toQString(icons[i].toolTip));
                event->setAccepted(false);
                return true;
            }
            break;
        }
    }
    if (event != nullptr) {
        event->setAccepted(false);
    }
    return QAbstractItemDelegate::helpEvent(event, view, option, index);
}

} // namespace Poker::scl
