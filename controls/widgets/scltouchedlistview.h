#pragma once
// The widget touch list: ITouchedListView over the kinetic list QtTouchedListView
// (qttouchedlistview.h). Every list operation forwards to the view while the Qt object exists;
// the view and its items report to the receiver, the control itself reports nothing.
//
// useQuickListView is kept for forms that ask for the Qt Quick list inside widget windows; until
// the Qt Quick backend exists those lists show the kinetic list too.
//
// Threads: GUI thread only.

#include "controls/core/itouchedlistview.h"
#include "controls/widgets/sclwidgetcontrol.h"

namespace Poker::scl {

class QtTouchedListView;

class CWidgetTouchedListView : public CTouchedListViewImpl<CWidgetControl>
{
public:
    CWidgetTouchedListView(ITouchedListViewEvents* eventProcessor, bool useSystemScrollBar);
    ~CWidgetTouchedListView() override;

    void create(IWindow* parent, const CPosition& position, const CFontDesc& font,
                std::uint32_t style, int id) override;
    int selectedIndex() const override;
    void setSelectedIndex(int index) override;
    void clearSelection() override;
    void clearSelectionAnimated(int postSelectedIndex) override;
    void clearSelectionDelayed() override;
    void moveSelectionAnimated(int postSelectedIndex) override;
    void scrollToTop() override;
    void reload(int rowHint) override;
    void showBackground() override;
    void hideBackground() override;
    void updateBackground() override;
    void update() override;
    void invalidate() override;

    bool useQuickListView() const { return m_useQuickListView; }
    void setUseQuickListView(bool use);
    // The kinetic list while the Qt object exists, else null.
    QtTouchedListView* listView() const;

private:
    bool m_useQuickListView = false;
};

} // namespace Poker::scl
