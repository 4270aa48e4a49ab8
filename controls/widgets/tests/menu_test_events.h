#pragma once
// For the menu tests: a receiver that records every report and may run a step of the test from
// inside a choice (deleting the menu or its owner), and short ways to reach the Qt objects.

#include "controls/core/imenu.h"
#include "controls/core/imenuitem.h"
#include "controls/core/iwindow.h"

#include <QAction>
#include <QMenu>

#include <functional>
#include <vector>

namespace Poker::scl::testctl {

inline IMenuItem* newItem(const char* text, int id)
{
    return IMenuItem::createInstance(uiKindWidgets, orv::base::CStringUtf8(text), id,
                                     orv::base::CStringUtf8(), false);
}

inline QAction* actionOf(const IMenuItem* item)
{
    return static_cast<QAction*>(item->qObject());
}

inline QMenu* qMenuOf(const IMenu* menu)
{
    return static_cast<QMenu*>(menu->qObject());
}

inline QWidget* widgetOf(const IMenu* menu)
{
    return static_cast<QWidget*>(menu->qObject());
}

class CRecordingMenuEvents : public IMenuEvents
{
public:
    struct Selection
    {
        IMenu* menu;
        IMenuItem* item;
        int id;
    };
    struct Resize
    {
        IMenu* menu;
        CSize oldSize;
        CSize newSize;
    };

    std::vector<Selection> selections;
    std::vector<Resize> resizes;
    std::vector<IMenu*> shown;
    std::vector<IMenu*> hidden;
    std::function<void()> onSelected;

    CRecordingMenuEvents() = default;
    CRecordingMenuEvents(const CRecordingMenuEvents&) = delete;
    CRecordingMenuEvents& operator=(const CRecordingMenuEvents&) = delete;
    virtual ~CRecordingMenuEvents() = default;

    void menuBarResized(IMenu* menu, const CSize& oldSize, const CSize& newSize) override
    {
        resizes.push_back({menu, oldSize, newSize});
    }
    void menuItemSelected(IMenu* menu, IMenuItem* item, int id) override
    {
        selections.push_back({menu, item, id});
        if (onSelected) {
            onSelected();
        }
    }
    void popupMenuWillShow(IMenu* menu) override { shown.push_back(menu); }
    void popupMenuWillHide(IMenu* menu) override { hidden.push_back(menu); }
};

} // namespace Poker::scl::testctl
