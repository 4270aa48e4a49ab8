#include "controls/widgets/sclwidgetcombobox.h"

#include "base/qt_text.h"
#include "config/config_helpers.h"
#include "controls/core/sclassert.h"
#include "controls/core/sclcsscolor.h"
#include "controls/core/scleventdelivery.h"
#include "controls/core/sclfont.h"
#include "controls/core/sclimage.h"
#include "controls/core/scltextpainter.h"
#include "controls/widgets/sclwidgetedit.h"

#include <QAbstractItemView>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace Poker::scl {

using orv::base::CStringUtf8;
using orv::base::fromQString;
using orv::base::toQString;

namespace {

QWidget* comboParentWidget(IWindow* parent)
{
    if (parent == nullptr || !parent->isWindow() || !parent->qObject()->isWidgetType()) {
        return nullptr;
    }
    return static_cast<QWidget*>(parent->qObject());
}

// "rgb( r, g, b )" of a 0x00BBGGRR colour.
CStringUtf8 comboCssColor(std::uint32_t color)
{
    return fromQString(QStringLiteral("rgb( %1, %2, %3 )")
                           .arg(color & 0xFFU)
                           .arg((color >> 8) & 0xFFU)
                           .arg((color >> 16) & 0xFFU));
}

QColor comboQColor(std::uint32_t color)
{
    return QColor(static_cast<int>(color & 0xFFU), static_cast<int>((color >> 8) & 0xFFU),
                  static_cast<int>((color >> 16) & 0xFFU));
}

} // namespace

IComboBox* IComboBox::createInstance(int kind, IComboBoxEvents* events)
{
    if (kind == uiKindQuick) {
        return nullptr; // the Qt Quick backend will build its combo box here
    }
    if (kind != uiKindWidgets) {
        return nullptr;
    }
    return new CWidgetComboBox(events);
}

CWidgetComboBox::CWidgetComboBox(IComboBoxEvents* events) : CComboBoxImpl<CWidgetControl>(events) {}

CWidgetComboBox::~CWidgetComboBox()
{
    // The Qt object (and with it the line edit's widget) goes first; then the line's wrapper.
    releaseWindowOnDestruction();
    m_lineEdit.reset();
}

QComboBox* CWidgetComboBox::comboBox() const
{
    return isWindow() ? qobject_cast<QComboBox*>(qObject()) : nullptr;
}

QComboBox& CWidgetComboBox::requireComboBox() const
{
    QComboBox* box = comboBox();
    SCL_ASSERT(box != nullptr, "isWindow()", "icombobox", "comboBox");
    return *box;
}

void CWidgetComboBox::create(IWindow* parent, const CPosition& position, const CFontDesc& font,
                             unsigned style, int id)
{
    setDefaultDrawing(m_images.isEmpty());
    CSavedParams saved = saveParams(style);
    // The old line edit's widget went with the old Qt object; its wrapper goes now.
    m_lineEdit.reset();
    auto* box = new QtCustomComboBox(comboParentWidget(parent));
    // Before the restore, which may make the box editable again.
    box->setEditable(false);
    postCreateControlAndRestoreParams(box, id, saved);
    if (!isWindow()) {
        return;
    }
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    box->setAttribute(Qt::WA_MacSmallSize);
    IComboBox::create(parent, position, font, style, id);
}

int CWidgetComboBox::count() const
{
    return requireComboBox().count();
}

int CWidgetComboBox::currentIndex() const
{
    return requireComboBox().currentIndex();
}

void CWidgetComboBox::setCurrentIndex(int index)
{
    QComboBox& box = requireComboBox();
    const QSignalBlocker blocker(&box);
    box.setCurrentIndex(index);
}

CStringUtf8 CWidgetComboBox::itemText(int index) const
{
    return fromQString(requireComboBox().itemText(index));
}

void CWidgetComboBox::setItemText(int index, const CStringUtf8& text)
{
    QComboBox& box = requireComboBox();
    const QSignalBlocker blocker(&box);
    box.setItemText(index, toQString(text));
}

std::int64_t CWidgetComboBox::itemData(int index) const
{
    return requireComboBox().itemData(index, Qt::UserRole).toLongLong();
}

void CWidgetComboBox::setItemData(int index, std::int64_t value)
{
    QComboBox& box = requireComboBox();
    const QSignalBlocker blocker(&box);
    box.setItemData(index, QVariant(static_cast<qlonglong>(value)), Qt::UserRole);
}

CImage CWidgetComboBox::itemIcon(int index) const
{
    CImage image;
    const QIcon icon = requireComboBox().itemIcon(index);
    if (icon.isNull()) {
        return image;
    }
    const QSize size = icon.actualSize(QSize(64, 64), QIcon::Normal, QIcon::Off);
    image.setPixmap(icon.pixmap(size, QIcon::Normal, QIcon::Off));
    return image;
}

void CWidgetComboBox::setItemIcon(int index, const CImage& image)
{
    QComboBox& box = requireComboBox();
    const QSignalBlocker blocker(&box);
    box.setItemIcon(index, image.isNull() ? QIcon() : QIcon(image.pixmap()));
}

void CWidgetComboBox::addItem(const CStringUtf8& text, std::int64_t value)
{
    QComboBox& box = requireComboBox();
    const QSignalBlocker blocker(&box);
    box.addItem(toQString(text));
    if (value != 0) {
        box.setItemData(box.count() - 1, QVariant(static_cast<qlonglong>(value)), Qt::UserRole);
    }
}

void CWidgetComboBox::restoreItems(const CSavedItems& items)
{
    QComboBox& box = requireComboBox();
    const QSignalBlocker blocker(&box);
    box.clear();
    QStringList texts;
    texts.reserve(static_cast<int>(items.size()));
    for (const auto& item : items) {
        texts.append(toQString(item.first));
    }
    // One insertion for the whole list: a long list re-created item by item lays out per item.
    box.insertItems(0, texts);
    int index = 0;
    for (const auto& item : items) {
        if (item.second != 0) {
            box.setItemData(index, QVariant(static_cast<qlonglong>(item.second)), Qt::UserRole);
        }
        ++index;
    }
}

void CWidgetComboBox::removeItem(int index)
{
    QComboBox& box = requireComboBox();
    const QSignalBlocker blocker(&box);
    box.removeItem(index);
}

void CWidgetComboBox::setMaxVisibleItems(int count)
{
    QComboBox& box = requireComboBox();
    const QSignalBlocker blocker(&box);
    box.setMaxVisibleItems(count);
}

void CWidgetComboBox::clear()
{
    QComboBox& box = requireComboBox();
    const QSignalBlocker blocker(&box);
    box.clear();
}

bool CWidgetComboBox::isEditable() const
{
    return requireComboBox().isEditable();
}

void CWidgetComboBox::dropLineEdit()
{
    if (QComboBox* box = comboBox(); box != nullptr && box->isEditable()) {
        const QSignalBlocker blocker(box);
        box->setEditable(false); // deletes the line edit's widget
    }
    m_lineEdit.reset();
}

void CWidgetComboBox::setEditable(bool editable)
{
    QComboBox& box = requireComboBox();
    dropLineEdit();
    if (!editable) {
        return;
    }
    auto edit = std::make_unique<CWidgetEdit>(this, false);
    edit->create(this, CPosition(), CStringUtf8(), font(), 0, -1);
    QLineEdit* line = edit->lineEdit();
    if (line == nullptr) {
        return;
    }
    const CPoint topLeft = textOffsetTopLeft();
    const CPoint bottomRight = textOffsetBottomRight();
    line->setTextMargins(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    const int hFlag =
        m_hAlign == 1 ? Qt::AlignHCenter : (m_hAlign == 2 ? Qt::AlignRight : Qt::AlignLeft);
    const int vFlag =
        m_vAlign == 1 ? Qt::AlignVCenter : (m_vAlign == 2 ? Qt::AlignBottom : Qt::AlignTop);
    line->setAlignment(static_cast<Qt::Alignment>(hFlag | vFlag));
    m_lineEdit = std::move(edit);
    const QSignalBlocker blocker(&box);
    box.setLineEdit(line); // the box takes the widget; m_lineEdit keeps the wrapper
    box.setEditable(true);
}

void CWidgetComboBox::setStyleSheet(const CStringUtf8& styleSheet)
{
    m_customStyleSheet = styleSheet;
}

void CWidgetComboBox::getText(CStringUtf8& text) const
{
    QComboBox* box = comboBox();
    text = box != nullptr ? fromQString(box->currentText()) : CStringUtf8();
}

void CWidgetComboBox::setText(const CStringUtf8& text)
{
    QComboBox* box = comboBox();
    if (box == nullptr) {
        return;
    }
    const QString wanted = toQString(text);
    const int found =
        box->findData(wanted, Qt::DisplayRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0) {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(found);
        return;
    }
    if (box->isEditable() && box->lineEdit() != nullptr) {
        const QSignalBlocker blocker(box->lineEdit());
        box->lineEdit()->setText(wanted);
    }
}

CStringUtf8 CWidgetComboBox::textStyleSheet() const
{
    if (!m_customStyleSheet.isEmpty()) {
        return m_customStyleSheet;
    }
    CStringUtf8 declarations;
    const auto add = [&declarations](std::uint32_t color, const char* pattern) {
        if (color != 0) {
            declarations +=
                fromQString(QString::fromLatin1(pattern).arg(toQString(comboCssColor(color))));
        }
    };
    add(m_popupListBgColor, "background-color: %1; ");
    add(m_popupListBorderColor, "border: 1px solid %1; ");
    add(m_popupListTextColor, "color: %1; ");
    add(m_popupListSelectionColor, "selection-background-color: %1; ");
    add(m_popupListSelectionTextColor, "selection-color: %1; ");
    CStringUtf8 sheet;
    if (!declarations.isEmpty()) {
        sheet = CWidgetControl::textStyleSheet();
        sheet += " } QAbstractItemView { ";
        sheet += declarations;
        sheet += "outline: none; } ";
    }
    const int pixelSize = static_cast<int>(font().pointSize() * 96.0 / 72.0);
    sheet += fromQString(QStringLiteral("QAbstractItemView::item { height: %1px; } ")
                             .arg(Poker::common::roundToInt(pixelSize * 1.75)));
    if (m_popupListSelectionColor != 0) {
        sheet += fromQString(
            QStringLiteral("QAbstractItemView::item:selected { background-color: %1; } ")
                .arg(toQString(comboCssColor(m_popupListSelectionColor))));
    }
    return sheet;
}

void CWidgetComboBox::applyTextColor()
{
    CComboBoxImpl<CWidgetControl>::applyTextColor();
    QComboBox* box = comboBox();
    if (box == nullptr || m_popupListBgColor == 0 || box->view() == nullptr) {
        return;
    }
    QWidget* frame = box->view()->parentWidget();
    if (frame == nullptr) {
        return;
    }
    QPalette palette = frame->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(comboQColor(m_popupListBgColor)));
    frame->setPalette(palette);
}

QtCustomComboBox::QtCustomComboBox(QWidget* parent) : QComboBox(parent)
{
    view()->setItemDelegate(new QStyledItemDelegate(this));
    // The box's size is the skin's: measuring every item for a size hint (at each font, style
    // sheet or polish) would cost a long list dearly for nothing.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &QtCustomComboBox::onActivated);
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QtCustomComboBox::onSelChanged);
}

QtCustomComboBox::~QtCustomComboBox()
{
    disconnect(this, nullptr, this, nullptr);
}

CWidgetComboBox* QtCustomComboBox::owner() const
{
    return dynamic_cast<CWidgetComboBox*>(IWindow::fromQObject(this));
}

void QtCustomComboBox::onSelChanged(int selIdx)
{
    const CEventDeliveryScope delivery;
    CWidgetComboBox* box = owner();
    if (box == nullptr) {
        return;
    }
    m_selectionReported = true;
    if (box->events() != nullptr) {
        box->events()->comboBoxSelChanged(box, selIdx);
    }
}

void QtCustomComboBox::onActivated(int index)
{
    const CEventDeliveryScope delivery;
    CWidgetComboBox* box = owner();
    if (box == nullptr) {
        return;
    }
    box->setPopupShown(false);
    if (m_selectionReported) {
        m_selectionReported = false;
        return;
    }
    if (index == currentIndex() && box->events() != nullptr) {
        box->events()->comboBoxSelChanged(box, index);
    }
}

void QtCustomComboBox::mousePressEvent(QMouseEvent* event)
{
    const CEventDeliveryScope delivery;
    if (CWidgetComboBox* box = owner()) {
        box->setPopupShown(true);
    }
    QComboBox::mousePressEvent(event);
}

void QtCustomComboBox::showPopup()
{
    const CEventDeliveryScope delivery;
    CWidgetComboBox* box = owner();
    if (box != nullptr && box->events() != nullptr) {
        const CLiveRef alive = box->liveRef();
        box->events()->comboBoxPopupWillShow(box);
        if (!alive) {
            return;
        }
    }
    QComboBox::showPopup();
}

void QtCustomComboBox::hidePopup()
{
    const CEventDeliveryScope delivery;
    if (CWidgetComboBox* box = owner()) {
        box->setPopupShown(false);
    }
    QComboBox::hidePopup();
}

void QtCustomComboBox::paintEvent(QPaintEvent* event)
{
    const CEventDeliveryScope delivery;
    CWidgetComboBox* box = owner();
    if (box == nullptr || box->isDefaultDrawing() || box->images().isEmpty()) {
        QComboBox::paintEvent(event);
        return;
    }
    const CImageMatrix& images = box->images();
    const CControlBitmap::CStatePaintRow paint =
        CControlBitmap::statePaintRow(box->visualState(), box->styleFlags(), images.rows());
    QPainter painter(this);
    const qreal opacity = painter.opacity();
    painter.setOpacity(opacity * paint.opacity);
    images.imageAt(0, paint.row).draw(painter, CPosition(0, 0, width(), height()));
    painter.setOpacity(opacity);

    CPosition textRect(0, 0, width(), height());
    const int current = currentIndex();
    if (current >= 0) {
        const QIcon icon = itemIcon(current);
        if (!icon.isNull()) {
            QSize iconSize = icon.actualSize(QSize(64, 64));
            if (textRect.width + 1 < iconSize.width() + 10 && iconSize.width() > 0) {
                const int w = textRect.width - 9;
                iconSize =
                    QSize(w, Poker::common::roundToInt(static_cast<double>(iconSize.height()) * w /
                                                       iconSize.width()));
            } else if (textRect.height + 1 < iconSize.height() + 4 && iconSize.height() > 0) {
                const int h = textRect.height - 3;
                iconSize = QSize(Poker::common::roundToInt(static_cast<double>(iconSize.width()) *
                                                           h / iconSize.height()),
                                 h);
            }
            if (iconSize.width() > 0 && iconSize.height() > 0) {
                int top = 0;
                if (box->vAlign() == 1) {
                    top = (textRect.height - iconSize.height() + 1) / 2;
                } else if (box->vAlign() == 2) {
                    top = textRect.height - iconSize.height();
                }
                painter.drawPixmap(QRect(QPoint(0, top), iconSize), icon.pixmap(iconSize));
                textRect.x += iconSize.width() + 10;
                textRect.width -= iconSize.width() + 10;
            }
        }
    }
    const QString text = currentText();
    if (!text.isEmpty() && !isEditable() && textRect.width > 0) {
        const CPoint topLeft = box->textOffsetTopLeft();
        const CPoint bottomRight = box->textOffsetBottomRight();
        const bool margins =
            topLeft.x > 0 || topLeft.y > 0 || bottomRight.x > 0 || bottomRight.y > 0;
        if (!margins && textRect.width + 1 > 10) {
            textRect.x += 5;
            textRect.width -= 10;
        }
        // The painter takes the text offsets itself; the fixed inset above applies without.
        painter.setOpacity(opacity * 0.95);
        const CFontDesc& shownFont = box->isAltFontActive() ? box->altFont() : box->font();
        paintControlText(painter, text, textRect, box->hAlign(), box->vAlign(), shownFont, *box,
                         textPainterPlainText);
    }
    painter.end();
    QWidget::paintEvent(event);
}

} // namespace Poker::scl
