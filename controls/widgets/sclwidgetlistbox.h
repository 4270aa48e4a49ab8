#pragma once
// A single-column list of widget forms (the skins manager's list of skins): items with a text,
// a 64-bit value, an optional icon and a skinned background picture. The current item is shown
// by a second background picture instead of Qt's selection highlight, and no focus frame is
// drawn. Program changes (adding, clearing) never report; a change of the current item does,
// also when the program makes it.
//
// A re-created list box keeps its items, values and current row (not the icons).
// Row arguments outside the items are ignored (getters answer an empty text, 0 or nothing).
//
// Threads: GUI thread only.

#include "controls/core/sclfont.h"
#include "controls/core/sclimagematrix.h"
#include "controls/widgets/sclwidgetcontrol.h"

#include <QItemDelegate>
#include <QListWidget>

#include <cstdint>

namespace Poker::scl {

class CListBox;

class IListBoxEvents
{
public:
    virtual ~IListBoxEvents() = default;
    virtual void listBoxCurrentRowChanged(CListBox* listBox, int row);
    virtual void listBoxRowClicked(CListBox* listBox, int row);
};

class CListBox : public CWidgetControl
{
public:
    // A null receiver is misuse and stops the program.
    explicit CListBox(IListBoxEvents* events);
    ~CListBox() override;

    void create(IWindow* parent, const CPosition& pos, const CFontDesc& font, int flags, int id);

    void addItem(const orv::base::CStringUtf8& text, std::int64_t value);
    void removeItemWidget(int row);
    void clear();
    int count() const;
    bool hasSelection() const;
    int currentRow() const;
    // Reports the change to the receiver.
    void setCurrentRow(int row);
    void clearSelection();
    void setTransparentBackground(bool on);
    void setNoBorder(bool on);
    void setRightToLeft(bool on);
    orv::base::CStringUtf8 itemText(int row) const;
    void setItemText(int row, const orv::base::CStringUtf8& text);
    std::int64_t itemData(int row) const;
    void setItemData(int row, std::int64_t value);
    void sortItems(bool ascending);
    // Icon n is cell (n, 0) of the item pictures.
    void setItemIcon(int row, int icon);

    // Cell (0, 0) the ordinary item, cell (0, 1) the current one when there are two rows.
    CImageMatrix& itemBackgrounds() { return m_itemBackgrounds; }
    CImageMatrix& itemIcons() { return m_itemIcons; }
    const CFontDesc& itemFont() const { return m_itemFont; }
    void setItemFont(const CFontDesc& font) { m_itemFont = font; }
    IListBoxEvents* events() const { return m_events; }
    QListWidget* listWidget() const;

    bool getControlSize(CSize& size) override;
    CSavedParams saveParams(std::uint32_t newStyleFlags) override;
    void postCreateControlAndRestoreParams(QObject* object, std::int32_t id,
                                           CSavedParams& savedParams) override;
    orv::base::CStringUtf8 textStyleSheet() const override;

    // The texture of an item's background: cell (0, row) of the backgrounds, none when empty.
    QVariant backgroundBrush(int row) const;

private:
    IListBoxEvents* m_events = nullptr;
    CImageMatrix m_itemBackgrounds;
    CImageMatrix m_itemIcons;
    CFontDesc m_itemFont;
    bool m_transparentBackground = false;
    bool m_rightToLeft = false;
    bool m_noBorder = false;
};

class QtCustomListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit QtCustomListBox(QWidget* parent);
    ~QtCustomListBox() override;

public Q_SLOTS:
    void onCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void onRowClicked(QListWidgetItem* item);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

// Paints without the selection highlight and without a focus frame.
class QtCustomListBoxItemDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit QtCustomListBoxItemDelegate(QObject* parent);
    ~QtCustomListBoxItemDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace Poker::scl
