#pragma once
// The drop-down list of dialogs and panels (currencies, countries, table options): a closed box
// showing the current item and a popup list of items, each with a text, an optional icon and a
// 64-bit value; optionally editable.
//
// IComboBox holds the look (text alignment, the six popup-list colours, the open state) and the
// events receiver; CComboBoxImpl<TControlImpl> joins it to a backend control and carries items,
// current index and editability over a re-creation of the Qt object; the backend class
// (CWidgetComboBox) keeps the items in its Qt object. The backend makes every item and index
// change of the program with the Qt object's signals blocked: only the user's choices reach
// comboBoxSelChanged, one report per choice.
//
// Colours here are 0x00BBGGRR with 0 meaning "not set" (the backend's default look).
//
// The factory's definition lives in the widgets library (it builds CWidgetComboBox).
//
// Threads: GUI thread only.

#include "base/string_utf8.h"
#include "controls/core/icontrol.h"
#include "controls/core/sclcontrolbitmap.h"
#include "controls/core/sclgeometry.h"
#include "controls/core/sclresizerule.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Poker::scl {

class CFontDesc;
class CImage;
class IComboBox;
class IWindow;

class IComboBoxEvents
{
public:
    // The user chose an item (also the current one again).
    virtual void comboBoxSelChanged(IComboBox* box, int index) = 0;
    // The popup list is about to open.
    virtual void comboBoxPopupWillShow(IComboBox* /*box*/) {}

protected:
    virtual ~IComboBoxEvents() = default;
};

class IComboBox : public CControlBitmap
{
public:
    // kind 0 widgets, 1 Qt Quick (not built yet: nullptr), anything else nullptr.
    static IComboBox* createInstance(int kind, IComboBoxEvents* events);

    explicit IComboBox(IComboBoxEvents* events);
    ~IComboBox() override;

    // The backend makes its Qt object, then runs this common part: font and position.
    virtual void create(IWindow* parent, const CPosition& position, const CFontDesc& font,
                        unsigned style, int id);
    virtual int count() const = 0;
    // -1 when no item is current.
    virtual int currentIndex() const = 0;
    virtual void setCurrentIndex(int index) = 0;
    virtual orv::base::CStringUtf8 itemText(int index) const = 0;
    virtual void setItemText(int index, const orv::base::CStringUtf8& text) = 0;
    virtual std::int64_t itemData(int index) const = 0;
    virtual void setItemData(int index, std::int64_t value) = 0;
    // A null image when the item has no icon.
    virtual CImage itemIcon(int index) const = 0;
    // A null image removes the icon.
    virtual void setItemIcon(int index, const CImage& image) = 0;
    // Appends an item without icon; value 0 stores no value.
    virtual void addItem(const orv::base::CStringUtf8& text, std::int64_t value) = 0;
    virtual void removeItem(int index) = 0;
    virtual void setMaxVisibleItems(int count) = 0;
    virtual void clear() = 0;
    virtual bool isEditable() const = 0;
    virtual void setEditable(bool editable) = 0;
    // Replaces the style sheet the backend builds from the popup-list colours (empty: built).
    virtual void setStyleSheet(const orv::base::CStringUtf8& styleSheet) = 0;

    // Setters of the look: a changed value on a live window re-applies the look and repaints.
    void setHAlign(int align);
    void setVAlign(int align);
    void setPopupListBgColor(std::uint32_t color);
    void setPopupListBorderColor(std::uint32_t color);
    void setPopupListTextColor(std::uint32_t color);
    void setPopupListSelectionColor(std::uint32_t color);
    void setPopupListSelectionTextColor(std::uint32_t color);
    void setPopupListPressedColor(std::uint32_t color);
    void setPopupShown(bool shown);
    // All six colours back to "not set"; re-applies the look on a live window.
    void resetPopupListColors();

    int hAlign() const { return m_hAlign; }
    int vAlign() const { return m_vAlign; }
    std::uint32_t popupListBgColor() const { return m_popupListBgColor; }
    std::uint32_t popupListBorderColor() const { return m_popupListBorderColor; }
    std::uint32_t popupListTextColor() const { return m_popupListTextColor; }
    std::uint32_t popupListSelectionColor() const { return m_popupListSelectionColor; }
    std::uint32_t popupListSelectionTextColor() const { return m_popupListSelectionTextColor; }
    std::uint32_t popupListPressedColor() const { return m_popupListPressedColor; }
    bool isPopupShown() const { return m_popupShown; }
    IComboBoxEvents* events() const { return m_eventProcessor; }

    // Rows of the skin picture: 2, plus one with a disabled picture (0x20), plus one with a
    // hover picture (0x08).
    static int imageStateCount(unsigned style);

protected:
    using CSavedItems = std::vector<std::pair<orv::base::CStringUtf8, std::int64_t>>;

    IControl& control();
    // Re-applies the look and repaints when the window exists.
    void refreshLook();
    void changeLook(std::int32_t& field, std::int32_t value);
    void changeColor(std::uint32_t& field, std::uint32_t value);
    CSavedItems savedItems() const;
    // Replaces all items by the saved ones; a backend may insert them in one go.
    virtual void restoreItems(const CSavedItems& items);

    std::int32_t m_hAlign = 1;
    std::int32_t m_vAlign = 1;
    std::uint32_t m_popupListBgColor = 0;
    std::uint32_t m_popupListBorderColor = 0;
    std::uint32_t m_popupListTextColor = 0;
    std::uint32_t m_popupListSelectionColor = 0;
    std::uint32_t m_popupListSelectionTextColor = 0;
    std::uint32_t m_popupListPressedColor = 0;
    bool m_popupShown = false;
    IComboBoxEvents* m_eventProcessor;
};

template <class TControlImpl> class CComboBoxImpl : public IComboBox, public TControlImpl
{
public:
    explicit CComboBoxImpl(IComboBoxEvents* events) : IComboBox(events) {}
    ~CComboBoxImpl() override = default;

    int visualState() const override
    {
        const int state = TControlImpl::visualState();
        return m_popupShown ? (state | visualPressed) : state;
    }
    CSavedParams saveParams(std::uint32_t newStyleFlags) override
    {
        const bool existed = TControlImpl::isWindow();
        const int savedIndex = existed ? currentIndex() : -1;
        CSavedItems items = existed ? savedItems() : CSavedItems();
        const bool editable = existed && isEditable();
        CSavedParams saved = TControlImpl::saveParams(newStyleFlags);
        if (!saved.empty()) {
            saved.emplace_front(std::move(items));
            saved.emplace_front(savedIndex);
            saved.emplace_front(editable);
        }
        return saved;
    }
    void postCreateControlAndRestoreParams(QObject* object, std::int32_t id,
                                           CSavedParams& savedParams) override
    {
        bool editable = false;
        int savedIndex = -1;
        CSavedItems items;
        const bool restoring = !savedParams.empty();
        if (restoring) {
            editable = IControl::takeFrontSavedParam<bool>(savedParams);
            savedIndex = IControl::takeFrontSavedParam<int>(savedParams);
            items = IControl::takeFrontSavedParam<CSavedItems>(savedParams);
        }
        TControlImpl::postCreateControlAndRestoreParams(object, id, savedParams);
        if (!TControlImpl::isWindow()) {
            return;
        }
        if (restoring && static_cast<std::size_t>(count()) != items.size()) {
            restoreItems(items);
        }
        if (restoring && savedIndex != currentIndex() && savedIndex < count()) {
            setCurrentIndex(savedIndex);
        }
        setEditable(editable);
    }
    bool getControlSize(CSize& size) override
    {
        const CPosition& position = TControlImpl::m_position;
        if (TControlImpl::isDefaultDrawing()) {
            const int windowHeight =
                TControlImpl::isWindow() ? TControlImpl::windowRect().height : 0;
            size = CSize(position.width, windowHeight > 0 ? windowHeight : position.height);
            return true;
        }
        size = scaledCellSize(position, TControlImpl::controlScaler(), false);
        return true;
    }
    void updatePosition() override
    {
        TControlImpl::updatePosition();
        fitMatrixToPosition(m_images, TControlImpl::m_position);
    }
};

} // namespace Poker::scl
