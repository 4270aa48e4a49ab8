#include "controls/core/icontrol.h"

#include "controls/core/sclassert.h"
#include "controls/core/sclresizerule.h"

#include <QCursor>

namespace Poker::scl {

using orv::base::CStringUtf8;

std::int32_t shownMenuBarHeight(IWindow* window)
{
    return window != nullptr && window->isWindow() ? window->shownMenuBarHeight() : 0;
}

IControl::~IControl() = default;

void IControl::updatePosition()
{
    CControlPosition<IControl>::updatePosition();
}

void IControl::placeAtPosition(const CPoint& topLeft)
{
    if (window().isWindow()) {
        placeWindow(topLeft.x, topLeft.y, m_position.width, m_position.height);
    }
}

int IControl::visualState() const
{
    const IWindow& own = window();
    const bool enabled = own.isEnabled();
    CPoint at = own.mapFromGlobal(IWindow::cursorPos());
    const CPosition client = own.clientRect();
    // A Qt Quick item reports a pointer on its right or bottom edge as inside.
    if (own.uiKind() == uiKindQuick && !client.isNull()) {
        if (at.x == client.right()) {
            at.x = client.right() - 1;
        }
        if (at.y == client.bottom()) {
            at.y = client.bottom() - 1;
        }
    }
    return (enabled ? visualEnabled : visualDisabled) + (client.contains(at) ? visualHovered : 0);
}

bool IControl::lacksDisabledImage() const
{
    return (m_styleFlags & styleHasDisabledImage) == 0;
}

CSavedParams IControl::saveParams(std::uint32_t newStyleFlags)
{
    CSavedParams saved;
    IWindow& own = window();
    if (own.isWindow()) {
        saved.emplace_back(own.isEnabled());
        saved.emplace_back(own.isHidden());
        saved.emplace_back(own.text());
        own.destroyWindow();
    }
    m_styleFlags = newStyleFlags;
    return saved;
}

void IControl::restoreParams(CSavedParams& savedParams)
{
    IWindow& own = window();
    bool hidden = (m_styleFlags & styleStartsHidden) != 0;
    if (!savedParams.empty()) {
        const bool enabled = takeFrontSavedParam<bool>(savedParams);
        if (enabled != own.isEnabled()) {
            own.setEnabled(enabled);
        }
        hidden = takeFrontSavedParam<bool>(savedParams);
        const CStringUtf8 text = takeFrontSavedParam<CStringUtf8>(savedParams);
        if (own.text().isEmpty()) {
            own.setText(text);
        }
        SCL_ASSERT(savedParams.empty(), "savedParams.empty()", "icontrol",
                   "postCreateControlAndRestoreParams");
    }
    if (hidden) {
        if (!own.isHidden()) {
            own.setVisible(false);
        }
    } else if (own.isHidden()) {
        own.setVisible(true);
    }
    const bool tabStop = (m_styleFlags & styleNoTabStop) == 0;
    if (tabStop != own.isTabStop()) {
        own.setTabStop(tabStop);
    }
}

std::any IControl::extractFrontSavedParam(CSavedParams& savedParams)
{
    SCL_ASSERT(!savedParams.empty(), "!savedParams.empty()", "icontrol", "extractFrontSavedParam");
    std::any front = std::move(savedParams.front());
    savedParams.pop_front();
    return front;
}

const IFormGeometry* IControl::nearestForm(const IWindow** formWindow) const
{
    const IWindow& own = window();
    if (!own.isWindow()) {
        return nullptr;
    }
    for (const IWindow* at = own.parent(true); at != nullptr; at = at->parent(true)) {
        if (const IFormGeometry* form = at->asFormGeometry()) {
            if (formWindow != nullptr) {
                *formWindow = at;
            }
            return form;
        }
    }
    return nullptr;
}

bool IControl::isScaledByForm() const
{
    const IWindow* formWindow = nullptr;
    return nearestForm(&formWindow) != nullptr && isScaledByForm(formWindow);
}

bool IControl::isScaledByForm(const IWindow* form) const
{
    const IFormGeometry* geometry = form != nullptr ? form->asFormGeometry() : nullptr;
    if (geometry == nullptr) {
        return false;
    }
    const CResizeRule& rule = geometry->isResizing() ? m_altResizeRule : m_resizeRule;
    return (rule.wRule() != 0 || rule.hRule() != 0) &&
           geometry->currentSize() != geometry->designSize();
}

CControlScaler IControl::controlScaler() const
{
    // Only the direct parent counts here: a control inside a panel scales with the panel.
    const IWindow& own = window();
    const IWindow* parent = own.isWindow() ? own.parent(true) : nullptr;
    const IFormGeometry* form = parent != nullptr ? parent->asFormGeometry() : nullptr;
    if (form != nullptr) {
        return CControlScaler(form->designSize(), form->currentSize(),
                              form->isResizing() ? m_altResizeRule : m_resizeRule);
    }
    return CControlScaler(m_position.size(), m_position.size(), m_resizeRule);
}

void IControl::placeWindow(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
{
    const CPosition kept = m_position;
    window().setGeometry(CPosition(x, y, width, height));
    m_position = kept;
}

int IControl::horizontalAlignment(int hAnchor)
{
    switch (hAnchor) {
    case 0:
        return 0x1; // Qt::AlignLeft
    case 2:
        return 0x2; // Qt::AlignRight
    default:
        return 0x4; // Qt::AlignHCenter
    }
}

int IControl::verticalAlignment(int vAnchor)
{
    switch (vAnchor) {
    case 0:
        return 0x20; // Qt::AlignTop
    case 2:
        return 0x40; // Qt::AlignBottom
    default:
        return 0x80; // Qt::AlignVCenter
    }
}

int IControl::alignmentFlags(int hAnchor, int vAnchor)
{
    return horizontalAlignment(hAnchor) | verticalAlignment(vAnchor);
}

} // namespace Poker::scl
