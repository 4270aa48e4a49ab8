#include "controls/core/iwindow.h"

#include "base/qt_text.h"
#include "controls/core/sclassert.h"
#include "controls/core/scleventdelivery.h"

#include <QCursor>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QVariant>
#include <QWindow>

namespace Poker::scl {

using orv::base::CStringUtf8;

const char* const kVerticalScrollBarStyleTemplate =
    "*#%1:vertical {    border: none;    background: %2;    width: 9px;    margin: %3px 0px "
    "0px 0px;}*#%1::handle:vertical {    background: rgb( 74, 80, 80 );    border-style: "
    "solid;    border-width: 1px;    border-radius: 4px;    border-color: rgba( 74, 80, 80, "
    "159 );    min-height: 0px;}*#%1::add-line:vertical {    border: none;    background: "
    "transparent;    height: 0px;}*#%1::sub-line:vertical {    border: none;    background: "
    "transparent;    height: 0 px;}";

const char* const kHorizontalScrollBarStyleTemplate =
    "*#%1:horizontal {    border: none;    background: %2;    height: 9px;    margin: 0px 0px "
    "0px 0px;}*#%1::handle:horizontal {    background: rgb( 74, 80, 80 );    border-style: "
    "solid;    border-width: 1px;    border-radius: 4px;    border-color: rgba( 74, 80, 80, "
    "159 );    min-width: 0px;}*#%1::add-line:horizontal {    border: none;    background: "
    "transparent;    width: 0px;}*#%1::sub-line:horizontal {    border: none;    background: "
    "transparent;    width: 0 px;}";

namespace {

const char* const kObjAddressProperty = "sclObjAddress";
const char* const kDlgCtrlIdProperty = "sclDlgCtrlID";
const char* const kCtrlTagProperty = "sclCtrlTag";
const char* const kOwnerScreenProperty = "ownerScreen";

} // namespace

IWindow::~IWindow()
{
    releaseWindowOnDestruction();
}

void IWindow::releaseWindowOnDestruction()
{
    if (m_ownsWindow) {
        destroyWindowHere();
    } else {
        IWindow::detach();
    }
}

// --- text part -------------------------------------------------------------------------------

void IWindow::setFont(const CFontDesc& font)
{
    CControlText::setFont(font);
    if (isWindow() && !isAltFontActive() && !isHoverFontActive()) {
        applyFont(this->font().qFont());
    }
    if (isWindow()) {
        applyTextColor();
        invalidate();
    }
}

void IWindow::setAltFont(const CFontDesc& font)
{
    CControlText::setAltFont(font);
    if (isWindow() && isAltFontActive()) {
        applyFont(altFont().qFont());
    }
    if (isWindow()) {
        applyTextColor();
        invalidate();
    }
}

void IWindow::setHoverFont(const CFontDesc& font)
{
    CControlText::setHoverFont(font);
    if (isWindow() && !isAltFontActive() && isHoverFontActive()) {
        applyFont(hoverFont().qFont());
    }
    if (isWindow()) {
        applyTextColor();
        invalidate();
    }
}

void IWindow::setAdjustFont(bool adjust)
{
    CControlText::setAdjustFont(adjust);
    if (isWindow()) {
        applyTextColor();
        invalidate();
    }
}

void IWindow::setTextOffset(const CTextOffset& offset)
{
    CControlText::setTextOffset(offset);
    if (isWindow()) {
        applyTextColor();
        invalidate();
    }
}

// --- the link to the Qt object ---------------------------------------------------------------

QString IWindow::objectNameFor(const QObject* object)
{
    return QStringLiteral("ORV") +
           QString::number(reinterpret_cast<quintptr>(object), 16).toUpper();
}

void IWindow::setBackPointer(QObject* object)
{
    object->setProperty(kObjAddressProperty, QVariant::fromValue(static_cast<void*>(this)));
}

void IWindow::attach(QObject* object, bool ownsObject)
{
    m_window = object;
    m_ownsWindow = ownsObject;
    if (object != nullptr) {
        setBackPointer(object);
        object->setObjectName(objectNameFor(object));
    }
}

void IWindow::attach(const IWindow& other)
{
    attach(other.qObject(), false);
}

void IWindow::postCreateWindow(QObject* object, std::int32_t id)
{
    SCL_ASSERT(m_window.isNull() && object != nullptr, "m_window == nullptr && qObject != nullptr",
               "iwindow", "postCreateWindow");
    m_window = object;
    m_ownsWindow = true;
    object->setObjectName(objectNameFor(object));
    setDlgCtrlID(id);
    setBackPointer(object);
}

void IWindow::detach()
{
    destroyAllTimers();
    if (QObject* object = m_window.data()) {
        // Only our own back pointer: a later wrapper of the same object keeps its own.
        if (fromQObject(object) == this) {
            object->setProperty(kObjAddressProperty, QVariant());
        }
        m_window.clear();
        m_ownsWindow = false;
    }
}

void IWindow::destroyWindow()
{
    destroyWindowHere();
}

void IWindow::destroyAsChildWindow()
{
    destroyWindow();
}

void IWindow::destroyWindowHere()
{
    destroyAllTimers();
    if (m_window.isNull()) {
        return;
    }

    // Children first. A child's tear-down may delete later siblings (a form closing its own
    // panels), so each is looked up again through a guarded pointer.
    std::vector<QPointer<QObject>> children;
    for (IWindow* child : childWindows()) {
        if (child->isWindow()) {
            children.emplace_back(child->qObject());
        }
    }
    for (const QPointer<QObject>& childObject : children) {
        if (childObject.isNull()) {
            continue;
        }
        if (IWindow* child = fromQObject(childObject.data())) {
            child->destroyAsChildWindow();
        }
    }

    QObject* object = m_window.data();
    if (object == nullptr) {
        return; // a child's tear-down took the object with it
    }
    m_window.clear();
    m_ownsWindow = false;
    if (fromQObject(object) == this) {
        object->setProperty(kObjAddressProperty, QVariant());
    }
    hideForDestruction(object);
    deleteQObjectSafely(object);
}

void IWindow::showWindow(bool show)
{
    setVisible(show);
}

void IWindow::refreshText(const CStringUtf8& /*text*/) {}

std::int32_t IWindow::shownMenuBarHeight() const
{
    return 0;
}

QList<QObject*> IWindow::childObjects() const
{
    return m_window.isNull() ? QList<QObject*>() : m_window->children();
}

QObject* IWindow::lookThroughChild(QObject* /*child*/) const
{
    return nullptr;
}

void IWindow::hideForDestruction(QObject* /*object*/) {}

QScreen* IWindow::backendScreen() const
{
    return nullptr;
}

const IFormGeometry* IWindow::asFormGeometry() const
{
    return nullptr;
}

// --- the Qt object ---------------------------------------------------------------------------

QObject* IWindow::qObject() const
{
    SCL_ASSERT(!m_window.isNull(), "!m_window.isNull()", "iwindow", "qObject");
    return m_window.data();
}

std::int32_t IWindow::dlgCtrlID() const
{
    if (m_window.isNull()) {
        return -1;
    }
    const QVariant id = m_window->property(kDlgCtrlIdProperty);
    bool ok = false;
    const int value = id.toInt(&ok);
    return id.isValid() && ok ? value : -1;
}

void IWindow::setDlgCtrlID(std::int32_t id)
{
    qObject()->setProperty(kDlgCtrlIdProperty, id);
}

CStringUtf8 IWindow::ctrlTag() const
{
    const QVariant tag = qObject()->property(kCtrlTagProperty);
    return tag.isValid() ? orv::base::fromQString(tag.toString()) : CStringUtf8();
}

void IWindow::setCtrlTag(const CStringUtf8& tag)
{
    qObject()->setProperty(kCtrlTagProperty, orv::base::toQString(tag));
}

std::vector<IWindow*> IWindow::childWindows() const
{
    SCL_ASSERT(isWindow(), "isWindow()", "iwindow", "childWindows");
    std::vector<IWindow*> result;
    for (QObject* child : childObjects()) {
        IWindow* wrapper = fromQObject(child);
        if (wrapper == nullptr) {
            wrapper = fromQObject(lookThroughChild(child));
        }
        if (wrapper != nullptr) {
            result.push_back(wrapper);
        }
    }
    return result;
}

IWindow* IWindow::childWindowByDlgCtrlID(std::int32_t id) const
{
    for (IWindow* child : childWindows()) {
        if (child->dlgCtrlID() == id) {
            return child;
        }
    }
    return nullptr;
}

IWindow* IWindow::topLevelParent(bool includeOwner) const
{
    IWindow* outermost = nullptr;
    for (IWindow* at = parent(includeOwner); at != nullptr; at = at->parent(includeOwner)) {
        outermost = at;
    }
    return outermost;
}

IWindow* IWindow::topLevelWindow(bool includeOwner)
{
    IWindow* at = this;
    while (!at->isTopLevel()) {
        IWindow* up = at->parent(includeOwner);
        if (up == nullptr) {
            break;
        }
        at = up;
    }
    return at;
}

IWindow* IWindow::parentForm() const
{
    for (IWindow* at = parent(false); at != nullptr; at = at->parent(false)) {
        if (at->asFormGeometry() != nullptr) {
            return at;
        }
    }
    return nullptr;
}

QScreen* IWindow::screen() const
{
    QScreen* found = nullptr;
    if (!m_window.isNull()) {
        const QVariant owner = m_window->property(kOwnerScreenProperty);
        found = owner.isValid() ? owner.value<QScreen*>() : nullptr;
        if (found == nullptr) {
            found = backendScreen();
        }
    }
    return found != nullptr ? found : QGuiApplication::primaryScreen();
}

// --- geometry conveniences -------------------------------------------------------------------

void IWindow::move(std::int32_t x, std::int32_t y)
{
    const CPosition current = windowRect();
    setGeometry(CPosition(x, y, current.width, current.height));
}

void IWindow::setGeometry(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
{
    setGeometry(CPosition(x, y, width, height));
}

void IWindow::resize(std::int32_t width, std::int32_t height)
{
    const CPosition current = windowRect();
    setGeometry(CPosition(current.left(), current.top(), width, height));
}

void IWindow::setClientSize(std::int32_t width, std::int32_t height)
{
    const CPosition client = clientRect();
    const std::int32_t dw = width - client.width;
    const std::int32_t dh = height - client.height;
    if (dw == 0 && dh == 0) {
        return;
    }
    const CPosition outer = windowRect();
    std::int32_t left = outer.left();
    std::int32_t top = outer.top();
    if (isFullScreen()) {
        left -= dw / 2;
        top -= dh / 2;
    }
    setGeometry(CPosition(left, top, outer.width + dw, outer.height + dh));
}

CPosition IWindow::mapFromGlobal(const CPosition& position) const
{
    CPosition mapped = position;
    const CPoint point = mapFromGlobal(static_cast<const CPoint&>(position));
    mapped.x = point.x;
    mapped.y = point.y;
    return mapped;
}

CPosition IWindow::mapToGlobal(const CPosition& position) const
{
    CPosition mapped = position;
    const CPoint point = mapToGlobal(static_cast<const CPoint&>(position));
    mapped.x = point.x;
    mapped.y = point.y;
    return mapped;
}

// --- static ----------------------------------------------------------------------------------

IWindow* IWindow::fromQObject(const QObject* object)
{
    if (object == nullptr) {
        return nullptr;
    }
    const QVariant address = object->property(kObjAddressProperty);
    if (!address.isValid()) {
        return nullptr;
    }
    return static_cast<IWindow*>(address.value<void*>());
}

std::vector<IWindow*> IWindow::topLevelWindows()
{
    std::vector<IWindow*> result;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (IWindow* wrapper = fromQObject(window)) {
            result.push_back(wrapper);
        }
    }
    return result;
}

IWindow* IWindow::focusWindow()
{
    // Qt Quick items and widgets both form a parent chain of QObjects.
    for (QObject* at = QGuiApplication::focusObject(); at != nullptr; at = at->parent()) {
        if (IWindow* wrapper = fromQObject(at)) {
            return wrapper->isVisible() ? wrapper : nullptr;
        }
    }
    return nullptr;
}

void IWindow::showAllTopLevelWindows()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (IWindow* wrapper = fromQObject(window)) {
            wrapper->setVisible(true);
        } else {
            window->setVisible(true);
        }
    }
}

CPoint IWindow::cursorPos()
{
    const QPoint at = QCursor::pos();
    return CPoint(at.x(), at.y());
}

void IWindow::setCursorPos(const CPoint& point)
{
    QCursor::setPos(point.x, point.y);
}

} // namespace Poker::scl
