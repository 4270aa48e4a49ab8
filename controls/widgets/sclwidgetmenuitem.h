#pragma once
// The Qt Widgets menu entry: IMenuItem over a QAction. Every setter blocks the action's signals
// while it works, so that programmatic changes report nothing.
//
// Threads: GUI thread only.

#include "controls/core/imenuitem.h"

class QAction;

namespace Poker::scl {

class CWidgetMenuItem : public IMenuItem
{
public:
    // A new action of its own (createAction): id -1, or the given id.
    CWidgetMenuItem(const orv::base::CStringUtf8& text, const orv::base::CStringUtf8& keys,
                    bool applicationWide);
    CWidgetMenuItem(const orv::base::CStringUtf8& text, int id, const orv::base::CStringUtf8& keys,
                    bool applicationWide);
    // An entry titled as the sub-menu it opens; the item owns the sub-menu.
    CWidgetMenuItem(IMenu* subMenu, const orv::base::CStringUtf8& keys, bool applicationWide);
    // Over an existing action; a sub-menu registered on the action's menu is used, not owned.
    CWidgetMenuItem(QObject* existingAction, bool owns);
    ~CWidgetMenuItem() override;

    // A borrowed sub-menu (wrap) is looked up on the action at each call: its wrapper belongs
    // to someone else and may be gone.
    IMenu* subMenu() const override;
    void setSubMenu(IMenu* menu) override;
    int uiKind() const override;
    bool isSeparator() const override;
    IMenu* parentMenu() const override;
    orv::base::CStringUtf8 text() const override;
    void setText(const orv::base::CStringUtf8& text) override;
    bool isChecked() const override;
    void setChecked(bool checked) override;
    bool isEnabled() const override;
    void setEnabled(bool enabled) override;
    std::int64_t data() const override;
    void setData(std::int64_t data) override;
    void setShortcut(const orv::base::CStringUtf8& keys, bool applicationWide) override;
    void setIcon(const CImage& image) override;
    void createAction(const orv::base::CStringUtf8& text, int id,
                      const orv::base::CStringUtf8& keys, bool applicationWide) override;

    QAction* qAction() const;
};

} // namespace Poker::scl
