#pragma once
// The widget combo box: IComboBox over QtCustomComboBox (a QComboBox). With skin pictures it
// paints the closed box itself (the picture row of the visual state, the current item's icon
// and text); without, Qt paints. The popup list is styled from the popup-list colours unless a
// style sheet was set. An editable box embeds a CWidgetEdit as its line and ignores that edit's
// events, so typing is not reported as a choice.
//
// Reporting: the program's item and index changes run with the Qt object's signals blocked. A
// user's change of the current item reports once (currentIndexChanged; the activation that
// follows is swallowed), and picking the item that is already current reports once too (an
// activation without an index change).
//
// QtCustomComboBox finds its wrapper through IWindow::fromQObject at each call.
//
// Threads: GUI thread only.

#include "controls/core/icombobox.h"
#include "controls/core/iedit.h"
#include "controls/widgets/sclwidgetcontrol.h"

#include <QComboBox>

#include <memory>

namespace Poker::scl {

class CWidgetEdit;

class CWidgetComboBox : public CComboBoxImpl<CWidgetControl>, public IEditEvents
{
public:
    explicit CWidgetComboBox(IComboBoxEvents* events);
    ~CWidgetComboBox() override;

    void create(IWindow* parent, const CPosition& position, const CFontDesc& font, unsigned style,
                int id) override;
    int count() const override;
    int currentIndex() const override;
    void setCurrentIndex(int index) override;
    orv::base::CStringUtf8 itemText(int index) const override;
    void setItemText(int index, const orv::base::CStringUtf8& text) override;
    std::int64_t itemData(int index) const override;
    void setItemData(int index, std::int64_t value) override;
    CImage itemIcon(int index) const override;
    void setItemIcon(int index, const CImage& image) override;
    void addItem(const orv::base::CStringUtf8& text, std::int64_t value) override;
    void removeItem(int index) override;
    void setMaxVisibleItems(int count) override;
    void clear() override;
    bool isEditable() const override;
    void setEditable(bool editable) override;
    void setStyleSheet(const orv::base::CStringUtf8& styleSheet) override;

    // The window text is the current item's text; setting it selects the item of exactly that
    // text or, on an editable box, fills the line (nothing is reported either way).
    void getText(orv::base::CStringUtf8& text) const override;
    void setText(const orv::base::CStringUtf8& text) override;
    orv::base::CStringUtf8 textStyleSheet() const override;
    void applyTextColor() override;

    // The line typed into is the box's own business: nothing is passed on.
    void onEditTextChanged(IEdit* /*edit*/) override {}
    void onEditFocusIn(IEdit* /*edit*/) override {}
    void onEditFocusOut(IEdit* /*edit*/) override {}

    // The Qt object, or null before create.
    QComboBox* comboBox() const;
    // The embedded line of an editable box, else null.
    CWidgetEdit* lineEditControl() const { return m_lineEdit.get(); }
    const orv::base::CStringUtf8& customStyleSheet() const { return m_customStyleSheet; }

protected:
    void restoreItems(const CSavedItems& items) override;

private:
    QComboBox& requireComboBox() const;
    void dropLineEdit();

    std::unique_ptr<CWidgetEdit> m_lineEdit;
    orv::base::CStringUtf8 m_customStyleSheet;
};

class QtCustomComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit QtCustomComboBox(QWidget* parent);
    ~QtCustomComboBox() override;

    void showPopup() override;
    void hidePopup() override;

public Q_SLOTS:
    void onActivated(int index);
    void onSelChanged(int selIdx);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CWidgetComboBox* owner() const;

    // Set by a user's index change until the activation that follows it.
    bool m_selectionReported = false;
};

} // namespace Poker::scl
