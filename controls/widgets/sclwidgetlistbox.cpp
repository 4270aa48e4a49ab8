#include "controls/widgets/sclwidgetlistbox.h"

#include "base/qt_text.h"
#include "controls/core/sclassert.h"
#include "controls/core/sclcsscolor.h"
#include "controls/core/scleventdelivery.h"
#include "controls/core/sclimage.h"

#include <QApplication>
#include <QBrush>
#include <QSignalBlocker>

#include <utility>
#include <vector>

namespace Poker::scl {

using orv::base::CStringUtf8;
using orv::base::fromQString;
using orv::base::toQString;

namespace {

using CListBoxItems = std::vector<std::pair<CStringUtf8, std::int64_t>>;

QWidget* listBoxParentWidget(IWindow* parent)
{
    if (parent == nullptr || !parent->isWindow() || !parent->qObject()->isWidgetType()) {
        return nullptr;
    }
    return static_cast<QWidget*>(parent->qObject());
}

CListBox* listBoxOf(const QObject* widget)
{
    return dynamic_cast<CListBox*>(IWindow::fromQObject(widget));
}

} // namespace

void IListBoxEvents::listBoxCurrentRowChanged(CListBox* /*listBox*/, int /*row*/) {}

void IListBoxEvents::listBoxRowClicked(CListBox* /*listBox*/, int /*row*/) {}

CListBox::CListBox(IListBoxEvents* events) : m_events(events)
{
    SCL_ASSERT(m_events != nullptr, "m_eventProcessor != NULL", "scllistbox", "CListBox");
}

CListBox::~CListBox()
{
    destroyWindow();
}

QListWidget* CListBox::listWidget() const
{
    return isWindow() ? qobject_cast<QListWidget*>(qObject()) : nullptr;
}

void CListBox::create(IWindow* parent, const CPosition& pos, const CFontDesc& font, int flags,
                      int id)
{
    CSavedParams saved = saveParams(static_cast<std::uint32_t>(flags));
    auto* list = new QtCustomListBox(listBoxParentWidget(parent));
    postCreateControlAndRestoreParams(list, id, saved);
    list->setSizePolicy(QSizePolicy());
    if (m_rightToLeft) {
        list->setLayoutDirection(Qt::RightToLeft);
    }
    setFont(font);
    setPosition(pos);
    list->setItemDelegate(new QtCustomListBoxItemDelegate(list));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
}

QVariant CListBox::backgroundBrush(int row) const
{
    if (m_itemBackgrounds.isEmpty() || row >= m_itemBackgrounds.rows()) {
        return QVariant();
    }
    const CImage& picture = m_itemBackgrounds.imageAt(0, row);
    if (picture.isNull()) {
        return QVariant();
    }
    return QBrush(picture.pixmap());
}

void CListBox::addItem(const CStringUtf8& text, std::int64_t value)
{
    QListWidget* list = listWidget();
    if (list == nullptr) {
        return;
    }
    const QSignalBlocker blocker(list);
    list->insertItem(list->count(), toQString(text));
    QListWidgetItem* item = list->item(list->count() - 1);
    item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(value));
    item->setData(Qt::FontRole, m_itemFont.qFont());
    item->setData(Qt::BackgroundRole, backgroundBrush(0));
    item->setData(Qt::ForegroundRole, QBrush(qColorOf(m_itemFont.color())));
    if (m_rightToLeft && QApplication::layoutDirection() != Qt::RightToLeft) {
        // Keeps the text at the left edge of the mirrored widget.
        item->setData(Qt::TextAlignmentRole,
                      static_cast<int>(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter));
    }
}

void CListBox::removeItemWidget(int row)
{
    QListWidget* list = listWidget();
    if (list == nullptr || list->item(row) == nullptr) {
        return;
    }
    const QSignalBlocker blocker(list);
    list->setItemWidget(list->item(row), nullptr);
}

void CListBox::clear()
{
    if (QListWidget* list = listWidget()) {
        const QSignalBlocker blocker(list);
        list->clear();
    }
}

int CListBox::count() const
{
    QListWidget* list = listWidget();
    return list != nullptr ? list->count() : 0;
}

bool CListBox::hasSelection() const
{
    QListWidget* list = listWidget();
    return list != nullptr && !list->selectedItems().isEmpty();
}

int CListBox::currentRow() const
{
    QListWidget* list = listWidget();
    return list != nullptr ? list->currentRow() : -1;
}

void CListBox::setCurrentRow(int row)
{
    if (QListWidget* list = listWidget()) {
        list->setCurrentRow(row);
    }
}

void CListBox::clearSelection()
{
    QListWidget* list = listWidget();
    if (list == nullptr) {
        return;
    }
    const QList<QListWidgetItem*> selected = list->selectedItems();
    list->clearSelection();
    for (QListWidgetItem* item : selected) {
        item->setData(Qt::BackgroundRole, backgroundBrush(0));
    }
}

void CListBox::setTransparentBackground(bool on)
{
    if (on != m_transparentBackground) {
        m_transparentBackground = on;
        if (isWindow()) {
            applyTextColor();
        }
    }
}

void CListBox::setNoBorder(bool on)
{
    if (on != m_noBorder) {
        m_noBorder = on;
        if (isWindow()) {
            applyTextColor();
        }
    }
}

void CListBox::setRightToLeft(bool on)
{
    if (on == m_rightToLeft) {
        return;
    }
    m_rightToLeft = on;
    if (QListWidget* list = listWidget()) {
        list->setLayoutDirection(on ? Qt::RightToLeft : QApplication::layoutDirection());
    }
}

CStringUtf8 CListBox::itemText(int row) const
{
    QListWidget* list = listWidget();
    QListWidgetItem* item = list != nullptr ? list->item(row) : nullptr;
    return item != nullptr ? fromQString(item->data(Qt::DisplayRole).toString()) : CStringUtf8();
}

void CListBox::setItemText(int row, const CStringUtf8& text)
{
    QListWidget* list = listWidget();
    if (QListWidgetItem* item = list != nullptr ? list->item(row) : nullptr) {
        item->setData(Qt::DisplayRole, toQString(text));
    }
}

std::int64_t CListBox::itemData(int row) const
{
    QListWidget* list = listWidget();
    QListWidgetItem* item = list != nullptr ? list->item(row) : nullptr;
    return item != nullptr ? item->data(Qt::UserRole).toLongLong() : 0;
}

void CListBox::setItemData(int row, std::int64_t value)
{
    QListWidget* list = listWidget();
    if (QListWidgetItem* item = list != nullptr ? list->item(row) : nullptr) {
        item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(value));
    }
}

void CListBox::sortItems(bool ascending)
{
    if (QListWidget* list = listWidget()) {
        list->sortItems(ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    }
}

void CListBox::setItemIcon(int row, int icon)
{
    QListWidget* list = listWidget();
    QListWidgetItem* item = list != nullptr ? list->item(row) : nullptr;
    if (item == nullptr || icon < 0 || icon >= m_itemIcons.cols() || m_itemIcons.rows() < 1) {
        return;
    }
    item->setData(Qt::DecorationRole, m_itemIcons.imageAt(icon, 0).pixmap());
}

bool CListBox::getControlSize(CSize& size)
{
    size.width = m_position.width;
    size.height = m_position.height;
    if (size.height < 1) {
        size.height = windowRect().height;
    }
    return true;
}

CStringUtf8 CListBox::textStyleSheet() const
{
    CStringUtf8 sheet = CWidgetControl::textStyleSheet();
    if (m_transparentBackground) {
        sheet += "background-color: transparent; ";
    }
    if (m_noBorder) {
        sheet += "border: none; ";
    }
    sheet += "}";
    return sheet;
}

CSavedParams CListBox::saveParams(std::uint32_t newStyleFlags)
{
    QListWidget* list = listWidget();
    const bool created = list != nullptr;
    int keptRow = -1;
    CListBoxItems kept;
    if (created) {
        keptRow = list->currentRow();
        for (int i = 0; i < list->count(); ++i) {
            kept.emplace_back(itemText(i), itemData(i));
        }
    }
    CSavedParams saved = CWidgetControl::saveParams(newStyleFlags);
    if (created && !saved.empty()) {
        saved.emplace_front(std::move(kept));
        saved.emplace_front(keptRow);
    }
    return saved;
}

void CListBox::postCreateControlAndRestoreParams(QObject* object, std::int32_t id,
                                                 CSavedParams& savedParams)
{
    if (savedParams.empty()) {
        CWidgetControl::postCreateControlAndRestoreParams(object, id, savedParams);
        return;
    }
    const int keptRow = takeFrontSavedParam<int>(savedParams);
    const CListBoxItems kept = takeFrontSavedParam<CListBoxItems>(savedParams);
    CWidgetControl::postCreateControlAndRestoreParams(object, id, savedParams);
    QListWidget* list = listWidget();
    if (list == nullptr) {
        return;
    }
    if (static_cast<int>(kept.size()) != list->count()) {
        {
            const QSignalBlocker blocker(list);
            list->clear();
        }
        for (const auto& [text, value] : kept) {
            addItem(text, value);
        }
    }
    if (list->currentRow() != keptRow && keptRow < list->count()) {
        setCurrentRow(keptRow);
    }
}

QtCustomListBox::QtCustomListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::currentItemChanged, this, &QtCustomListBox::onCurrentItemChanged);
    connect(this, &QListWidget::itemClicked, this, &QtCustomListBox::onRowClicked);
}

QtCustomListBox::~QtCustomListBox()
{
    disconnect(this, nullptr, this, nullptr);
}

void QtCustomListBox::onCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous)
{
    const CEventDeliveryScope delivery;
    CListBox* owner = listBoxOf(this);
    if (owner == nullptr) {
        return;
    }
    const int row = current != nullptr ? this->row(current) : -1;
    if (current != nullptr) {
        current->setData(Qt::BackgroundRole,
                         owner->backgroundBrush(owner->itemBackgrounds().rows() >= 2 ? 1 : 0));
    }
    if (previous != nullptr) {
        previous->setData(Qt::BackgroundRole, owner->backgroundBrush(0));
    }
    owner->events()->listBoxCurrentRowChanged(owner, row);
}

void QtCustomListBox::onRowClicked(QListWidgetItem* item)
{
    const CEventDeliveryScope delivery;
    CListBox* owner = listBoxOf(this);
    if (owner != nullptr) {
        owner->events()->listBoxRowClicked(owner, row(item));
    }
}

void QtCustomListBox::mouseReleaseEvent(QMouseEvent* event)
{
    const CEventDeliveryScope delivery;
    if (event != nullptr) {
        QListView::mouseReleaseEvent(event);
    }
}

void QtCustomListBox::mouseMoveEvent(QMouseEvent* event)
{
    const CEventDeliveryScope delivery;
    if (event != nullptr) {
        QListView::mouseMoveEvent(event);
    }
}

QtCustomListBoxItemDelegate::QtCustomListBoxItemDelegate(QObject* parent) : QItemDelegate(parent) {}

QtCustomListBoxItemDelegate::~QtCustomListBoxItemDelegate() = default;

void QtCustomListBoxItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    QStyleOptionViewItem plain(option);
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    QItemDelegate::paint(painter, plain, index);
}

} // namespace Poker::scl
