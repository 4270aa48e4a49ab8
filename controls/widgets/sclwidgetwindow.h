#pragma once
// The Qt Widgets side of the window interface: every widget control, form and panel is a
// CWidgetWindow whose Qt object is a QWidget. It adds no state; each operation acts on the
// attached widget.
//
// Colours reach the widget through a style sheet that selects it by its object name:
// "*#ORV... { color: rgba( r, g, b, a );" from textStyleSheet, which controls extend with
// their own declarations, closed with " }" by applyTextColor.
//
// Threads: GUI thread only.

#include "controls/core/iwindow.h"

class QWidget;

namespace Poker::scl {

class CWidgetWindow : public IWindow
{
public:
    CWidgetWindow() = default;
    CWidgetWindow(QObject* object, bool ownsObject);
    ~CWidgetWindow() override;

    void getText(orv::base::CStringUtf8& text) const override;
    void setText(const orv::base::CStringUtf8& text) override;

    int uiKind() const override { return uiKindWidgets; }
    bool isEnabled() const override;
    void setEnabled(bool enabled) override;
    bool hasFocus() const override;
    bool isTabStop() const override;
    void setTabStop(bool tabStop) override;
    void setFocus() override;
    bool isTopLevel() const override;
    IWindow* parent(bool includeOwner) const override;
    void setParent(IWindow* parent) override;
    QCursor cursor() const override;
    void setCursor(const QCursor& cursor) override;
    void unsetCursor() override;
    bool isVisible() const override;
    bool isHidden() const override;
    bool isModal() const override;
    bool isActive() const override;
    bool isFullScreen() const override;
    CPosition clientRect() const override;
    CPosition windowRect() const override;
    using IWindow::mapFromGlobal;
    using IWindow::mapToGlobal;
    CPoint mapFromGlobal(const CPoint& point) const override;
    CPoint mapToGlobal(const CPoint& point) const override;
    orv::base::CStringUtf8 styleSheet() const override;
    bool isAncestorOf(const IWindow* other) const override;
    bool close() override;
    void update() override;
    void lockUpdates(bool lock) override;
    bool renderTo(CImage& image, const CPoint& offset) override;
    void setModality(int modality, bool applicationModal) override;
    using IWindow::setGeometry;
    void setGeometry(const CPosition& position) override;
    void invalidate() override;
    CSize minimumSize() const override;
    using IWindow::setMinimumSize;
    void setMinimumSize(const CSize& size) override;
    void setVisible(bool visible) override;
    void applyFont(const QFont& font) override;
    void applyTextColor() override;
    void syncView() override;
    void lower() override;
    void raise() override;
    void stackUnder(IWindow* other) override;
    void postCreateWindow(QObject* object, std::int32_t id) override;
    std::int32_t shownMenuBarHeight() const override;

    // "*#<object name> { color: <css colour of the font in effect>;" with the brace left open;
    // controls append their own declarations.
    virtual orv::base::CStringUtf8 textStyleSheet() const;

protected:
    // The attached object as a widget, or null.
    QWidget* qWidget() const;

    QList<QObject*> childObjects() const override;
    QObject* lookThroughChild(QObject* child) const override;
    void hideForDestruction(QObject* object) override;
    QScreen* backendScreen() const override;
};

} // namespace Poker::scl
