#include "controls/widgets/sclwidgetform.h"

#include "base/qt_text.h"
#include "controls/core/imenu.h"
#include "controls/core/istatic.h"
#include "controls/core/sclassert.h"
#include "controls/core/scleventdelivery.h"
#include "controls/widgets/qtformeventwatcher.h"
#include "controls/widgets/sclkineticscrolling.h"

#include <QApplication>
#include <QGroupBox>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>

namespace Poker::scl {

using orv::base::CStringUtf8;

namespace {

const char* const kOwnerWindowProperty = "ownerWindow";
const char* const kOwnerScreenProperty = "ownerScreen";
const char* const kWidgetBorderlessProperty = "sclBorderlessFlag";

// "ownerWindow" when the window has no parent widget, "ownerScreen" with two or more screens.
void storeOwnerProperties(QWidget* widget, QWidget* parent, QWindow* owner, bool windowFirst)
{
    if (parent == nullptr && owner != nullptr) {
        widget->setProperty(kOwnerWindowProperty, QVariant::fromValue<QObject*>(owner));
    }
    if (QGuiApplication::screens().size() < 2) {
        return;
    }
    QScreen* screen = nullptr;
    QWindow* parentWindow = parent != nullptr ? parent->window()->windowHandle() : nullptr;
    if (windowFirst && parentWindow != nullptr) {
        screen = parentWindow->screen();
    } else if (owner != nullptr) {
        screen = owner->screen();
    } else if (parentWindow != nullptr) {
        screen = parentWindow->screen();
    } else if (QGuiApplication::focusWindow() != nullptr) {
        screen = QGuiApplication::focusWindow()->screen();
    }
    if (screen != nullptr) {
        widget->setProperty(kOwnerScreenProperty, QVariant::fromValue<QObject*>(screen));
    }
}

} // namespace

void CWidgetForm::applyOwnerScreen(QWidget* widget)
{
    if (widget == nullptr) {
        return;
    }
    const QVariant stored = widget->property(kOwnerScreenProperty);
    if (!stored.isValid()) {
        return;
    }
    auto* screen = qobject_cast<QScreen*>(stored.value<QObject*>());
    if (screen == nullptr) {
        widget->setProperty(kOwnerScreenProperty, QVariant());
        return;
    }
    // Without a native window yet the screen is kept for the call that follows its creation.
    QWindow* native = widget->windowHandle();
    if (native == nullptr) {
        return;
    }
    widget->setProperty(kOwnerScreenProperty, QVariant());
    if (native->screen() != screen) {
        native->setScreen(screen);
        if (auto* form = dynamic_cast<IForm*>(IWindow::fromQObject(widget))) {
            form->moveToCenter();
        }
    }
}

namespace {

IForm* formOf(const QObject* object)
{
    return dynamic_cast<IForm*>(IWindow::fromQObject(object));
}

// The shared thin look of the backend's scroll bars, on a transparent track.
void styleScrolledPanelBar(QScrollBar* bar, const char* sheetTemplate, bool vertical)
{
    const QString name = IWindow::objectNameFor(bar);
    bar->setObjectName(name);
    QString sheet = QString::fromUtf8(sheetTemplate).arg(name).arg(QStringLiteral("transparent"));
    if (vertical) {
        sheet = sheet.arg(0);
    }
    bar->setStyleSheet(sheet);
}

} // namespace

// --- QtCustomDialog ---------------------------------------------------------------------------

QtCustomDialog::QtCustomDialog(QWidget* parent, QWindow* owner) : QDialog(parent)
{
    storeOwnerProperties(this, parent, owner, true);
}

void QtCustomDialog::done(int result)
{
    const CEventDeliveryScope delivery;
    IForm* form = formOf(this);
    if (form != nullptr && form->isDialog()) {
        const CLiveRef alive = form->window().liveRef();
        if (result == QDialog::Accepted && !form->exchangeData(true)) {
            return;
        }
        if (!alive || !form->canClose(result)) {
            return;
        }
        form->releaseWindowResources(result);
        if (!alive) {
            return;
        }
    }
    const QPointer<QtCustomDialog> guard(this);
    QDialog::done(result);
    if (guard.isNull()) {
        return;
    }
    // Found again: a handler of the finishing may have let the form go.
    if (IForm* still = formOf(this)) {
        still->onModalDialogFinished(nullptr, this, result);
    }
}

void QtCustomDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (testAttribute(Qt::WA_WState_Visible)) {
        CWidgetForm::applyOwnerWindow(this);
    }
}

void QtCustomDialog::resizeEvent(QResizeEvent* event)
{
    CWidgetForm::applyOwnerScreen(this);
    QDialog::resizeEvent(event);
}

// --- QtCustomMessageBox -----------------------------------------------------------------------

QtCustomMessageBox::QtCustomMessageBox(QWidget* parent, QWindow* owner) : QMessageBox(parent)
{
    storeOwnerProperties(this, parent, owner, true);
}

void QtCustomMessageBox::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    if (testAttribute(Qt::WA_WState_Visible)) {
        CWidgetForm::applyOwnerWindow(this);
    }
}

void QtCustomMessageBox::resizeEvent(QResizeEvent* event)
{
    CWidgetForm::applyOwnerScreen(this);
    QMessageBox::resizeEvent(event);
}

// --- CWidgetForm ------------------------------------------------------------------------------

CWidgetForm::CWidgetForm() = default;

CWidgetForm::~CWidgetForm()
{
    dismantleScrollArea();
    forgetMenuBar();
    tearDownForm();
}

QMainWindow* CWidgetForm::qForm() const
{
    SCL_ASSERT(!m_isDialog && !m_isPanel, "m_isDialog == false && m_isPanel == false", "sclform",
               "qForm");
    return static_cast<QMainWindow*>(qWidget());
}

QtCustomDialog* CWidgetForm::qDialog() const
{
    SCL_ASSERT(m_isDialog && !m_isPanel, "m_isDialog == true && m_isPanel == false", "sclform",
               "qDialog");
    return static_cast<QtCustomDialog*>(qWidget());
}

QGroupBox* CWidgetForm::qPanel() const
{
    SCL_ASSERT(!m_isDialog && m_isPanel, "m_isDialog == false && m_isPanel == true", "sclform",
               "qPanel");
    return static_cast<QGroupBox*>(qWidget());
}

QObject* CWidgetForm::createUnderlyingObject(IWindow* owner)
{
    QWidget* parentWidget = nullptr;
    QWindow* ownerWindow = nullptr;
    if (owner != nullptr && owner->isWindow()) {
        auto* ownerForm = dynamic_cast<IForm*>(owner);
        if (ownerForm == nullptr || ownerForm->isPanel()) {
            if (m_isPanel) {
                parentWidget = static_cast<QWidget*>(owner->qObject());
            } else {
                owner =
                    owner->topLevelParent(true) != nullptr ? owner->topLevelParent(true) : owner;
            }
        }
        if (parentWidget == nullptr && owner != nullptr && owner->isWindow()) {
            if (owner->uiKind() == uiKindWidgets) {
                parentWidget = static_cast<QWidget*>(owner->qObject());
            } else {
                ownerWindow = qobject_cast<QWindow*>(owner->qObject());
            }
        }
    }
    if (m_isPanel) {
        SCL_ASSERT(parentWidget != nullptr, "qOwnerWidget != nullptr", "sclform",
                   "createUnderlyingObject");
        return new QGroupBox(parentWidget);
    }
    if (m_isDialog) {
        return new QtCustomDialog(parentWidget, ownerWindow);
    }
    auto* main = new QMainWindow(parentWidget, Qt::WindowFlags());
    storeOwnerProperties(main, parentWidget, ownerWindow, false);
    return main;
}

IStatic* CWidgetForm::createBackgroundStatic()
{
    return IStatic::createInstance(uiKindWidgets, nullptr);
}

QObject* CWidgetForm::createEventWatcher()
{
    return new QtFormEventWatcher(this);
}

void CWidgetForm::postCreateWindow(QObject* object, std::int32_t id)
{
    CFormImpl<CWidgetWindow>::postCreateWindow(object, id);
    if (!isWindow()) {
        return;
    }
    if (hasBackgroundStatic()) {
        // Clicks on the picture belong to the form and its controls.
        for (IWindow* child : childWindows()) {
            if (child->dlgCtrlID() == -1) {
                static_cast<QWidget*>(child->qObject())
                    ->setAttribute(Qt::WA_TransparentForMouseEvents);
            }
        }
    }
    if (m_isPanel) {
        qPanel()->setFlat(true);
    } else if (!m_isDialog) {
        // A plain central widget keeps the main window's client area free for the controls;
        // it lets every click through.
        auto* central = new QWidget(qForm());
        central->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        central->setAttribute(Qt::WA_TransparentForMouseEvents);
        qForm()->setCentralWidget(central);
        central->lower();
    }
}

IWindow* CWidgetForm::parent(bool includeOwner) const
{
    if (m_scrollArea != nullptr) {
        return fromQObject(m_scrollArea->parent());
    }
    return CWidgetWindow::parent(includeOwner);
}

void CWidgetForm::setVisible(bool visible)
{
    CWidgetWindow::setVisible(visible);
    if (m_scrollArea != nullptr) {
        // A scrolled panel is seen through its area.
        m_scrollArea->setVisible(visible);
    }
    if (visible && isWindow() && !m_isDialog && !m_isPanel && qWidget()->isVisible()) {
        applyOwnerWindow(qWidget());
    }
}

void CWidgetForm::setFixedSizeRule()
{
    m_fixedSize = true;
    if (isWindow()) {
        qWidget()->setFixedSize(qWidget()->size());
    }
}

void CWidgetForm::setGeometry(const CPosition& position)
{
    if (m_scrollArea != nullptr && isWindow()) {
        // The panel keeps its place inside the area; the area takes the place and the change
        // of size.
        const QRect panel = qWidget()->geometry();
        const int dw = position.width - panel.width();
        const int dh = position.height - panel.height();
        if (dw != 0 || dh != 0) {
            qWidget()->resize(position.width, position.height);
            m_scrollArea->resize(m_scrollArea->width() + dw, m_scrollArea->height() + dh);
        }
        const CPoint topLeft = position.topLeft();
        m_scrollArea->move(topLeft.x, topLeft.y);
        return;
    }
    const bool fixedSize = m_fixedSize && isWindow();
    if (fixedSize) {
        qWidget()->setMinimumSize(0, 0);
        qWidget()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    CWidgetWindow::setGeometry(position);
    if (fixedSize && isWindow()) {
        qWidget()->setFixedSize(qWidget()->size());
    }
}

CStringUtf8 CWidgetForm::textStyleSheet() const
{
    CStringUtf8 sheet = CWidgetWindow::textStyleSheet();
    if (m_isPanel) {
        sheet += "background-color: transparent; border: none; }";
    } else if (qWidget()->property(kWidgetBorderlessProperty).toBool()) {
        sheet += "background-color: transparent; }";
    } else {
        sheet += "background-color: black; }";
    }
    return sheet;
}

std::int32_t CWidgetForm::extraHeight() const
{
    if (m_isDialog || m_isPanel || !isWindow()) {
        return 0;
    }
    QWidget* menu = static_cast<QMainWindow*>(qWidget())->menuWidget();
    return menu != nullptr ? menu->frameGeometry().height() : 0;
}

void CWidgetForm::formActivated(bool activated, bool /*activeForm*/)
{
    if (!activated || !isWindow()) {
        return;
    }
    QWindow* native = qWidget()->windowHandle();
    if (native != nullptr && !native->property("sclObjAddress").isValid()) {
        native->setProperty("sclObjAddress",
                            QVariant::fromValue(static_cast<void*>(static_cast<IWindow*>(this))));
    }
}

void CWidgetForm::releaseWindowResources(int result)
{
    CFormImpl<CWidgetWindow>::releaseWindowResources(result);
    dismantleScrollArea();
}

void CWidgetForm::destroyWindow()
{
    dismantleScrollArea();
    forgetMenuBar();
    CFormImpl<CWidgetWindow>::destroyWindow();
}

void CWidgetForm::forgetMenuBar()
{
    if (m_isDialog || m_isPanel || !isWindow()) {
        return;
    }
    // The bar goes with the window; its menu lives on and must not report to a form that
    // may be gone.
    QWidget* bar = static_cast<QMainWindow*>(qWidget())->menuWidget();
    IMenu* menu = bar != nullptr ? IMenu::fromQObject(bar) : nullptr;
    if (menu != nullptr && menu->events() == static_cast<IMenuEvents*>(this)) {
        menu->setEvents(nullptr);
    }
}

// --- menu bar ---------------------------------------------------------------------------------

void CWidgetForm::setMenuBar(IMenu* menu)
{
    QMainWindow* mainWindow = qForm();
    if (menu == nullptr || !menu->isMenuBar() || !menu->hasQObject() || mainWindow == nullptr) {
        return;
    }
    auto* bar = qobject_cast<QMenuBar*>(menu->qObject());
    if (bar == nullptr || mainWindow->menuWidget() == bar) {
        return;
    }
    menu->releaseQObject();
    mainWindow->setMenuBar(bar);
    // The bar gets its height from the layout; read it now rather than on the first show.
    mainWindow->layout()->activate();
    // Set after the bar is in place: the menu then remembers its installed size, and only
    // later changes reach onMenuBarResized.
    menu->setEvents(this);
    const int height = bar->isHidden() ? 0 : bar->frameGeometry().height();
    if (height != 0) {
        shiftControls(height);
    }
}

void CWidgetForm::removeMenuBar()
{
    QMainWindow* mainWindow = qForm();
    QWidget* bar = mainWindow != nullptr ? mainWindow->menuWidget() : nullptr;
    if (bar == nullptr) {
        return;
    }
    const int dy = bar->isHidden() ? 0 : -bar->frameGeometry().height();
    // Taken out through the layout: QMainWindow::setMenuBar(nullptr) would delete the bar the
    // menu gets back.
    mainWindow->layout()->setMenuBar(nullptr);
    bar->setParent(nullptr);
    if (IMenu* menu = IMenu::fromQObject(bar)) {
        menu->acquireQObject();
        menu->setEvents(nullptr);
    }
    if (dy != 0) {
        mainWindow->setMinimumHeight(std::max(0, mainWindow->minimumHeight() + dy));
    }
    const std::int32_t width = backgroundWidth();
    const std::int32_t height = backgroundHeight();
    if (width > 0 && height > 0) {
        suspendEventWatching();
        setClientSize(width, height);
        resumeEventWatching();
    }
    if (dy != 0) {
        shiftControls(dy);
    }
}

// --- scrolling panels -------------------------------------------------------------------------

CPosition CWidgetForm::contentGeometry() const
{
    if (m_scrollArea != nullptr) {
        const QRect frame = m_scrollArea->frameGeometry();
        return CPosition(frame.x(), frame.y(), frame.width(), frame.height());
    }
    return windowRect();
}

QObject* CWidgetForm::scrollArea() const
{
    return m_scrollArea.data();
}

void CWidgetForm::checkForScrollable(int showScrollBars)
{
    if (!m_isPanel || !isWindow()) {
        return;
    }
    IWindow* parentWindow = parent(true);
    if (parentWindow == nullptr || !parentWindow->isWindow()) {
        return;
    }
    QWidget* panel = qWidget();
    QRect placed = panel->geometry();
    if (m_scrollArea != nullptr) {
        placed.moveTopLeft(m_scrollArea->pos());
    }
    const CPosition client = parentWindow->clientRect();
    const int cw = client.width;
    const int ch = client.height;
    // Only a panel that starts inside its parent and overflows it by more than 2 pixels.
    const bool needed =
        placed.x() < cw && placed.y() < ch &&
        (placed.x() + placed.width() > cw + 2 || placed.y() + placed.height() > ch + 2);
    if (!needed) {
        dismantleScrollArea();
        return;
    }
    if (m_scrollArea != nullptr) {
        return;
    }
    const bool shown = !panel->isHidden();
    auto* area = new QScrollArea(panel->parentWidget());
    QPalette palette = area->palette();
    palette.setBrush(QPalette::All, area->backgroundRole(), QBrush(Qt::transparent));
    area->setPalette(palette);
    area->setFrameStyle(QFrame::NoFrame | QFrame::Plain);
    if (showScrollBars == 0) {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        styleScrolledPanelBar(area->verticalScrollBar(), kVerticalScrollBarStyleTemplate, true);
        styleScrolledPanelBar(area->horizontalScrollBar(), kHorizontalScrollBarStyleTemplate,
                              false);
    }
    area->resize(cw - placed.x(), ch - placed.y());
    area->move(placed.topLeft());
    m_scrollArea = area;
    area->setWidget(panel);
    if (shown) {
        area->show();
        panel->show();
    } else {
        area->hide();
    }
    if (showScrollBars == 0) {
        enableKineticScrolling(area->viewport(), false, 2);
    }
}

void CWidgetForm::centerScrollBars()
{
    if (m_scrollArea == nullptr) {
        return;
    }
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    disableKineticScrolling(m_scrollArea->viewport());
    for (QScrollBar* bar :
         {m_scrollArea->verticalScrollBar(), m_scrollArea->horizontalScrollBar()}) {
        if (bar->minimum() < bar->maximum()) {
            bar->setValue((bar->maximum() - bar->minimum()) / 2);
        }
    }
}

void CWidgetForm::dismantleScrollArea()
{
    if (m_scrollArea == nullptr) {
        return;
    }
    QScrollArea* area = m_scrollArea.data();
    m_scrollArea.clear();
    const bool shown = !area->isHidden();
    QWidget* areaParent = area->parentWidget();
    const QPoint place = area->pos();
    if (QWidget* panel = area->takeWidget()) {
        panel->setParent(areaParent);
        panel->move(place);
        if (shown) {
            panel->show();
        }
    }
    if (CEventDeliveryScope::isActive()) {
        // The area may be the one delivering the event now.
        area->hide();
        area->deleteLater();
    } else {
        delete area;
    }
}

// --- activity ---------------------------------------------------------------------------------

QObject* CWidgetForm::activeWindowObject() const
{
    return QApplication::activeWindow();
}

QObject* CWidgetForm::activeModalObject() const
{
    return QApplication::activeModalWidget();
}

bool CWidgetForm::isMinimized() const
{
    return !m_isPanel && isWindow() && qWidget()->isMinimized();
}

void CWidgetForm::minimize()
{
    if (!m_isPanel && isWindow() && !isMinimized()) {
        qWidget()->setWindowState(qWidget()->windowState() | Qt::WindowMinimized);
    }
}

bool CWidgetForm::isMaximized() const
{
    return !m_isPanel && isWindow() && qWidget()->isMaximized();
}

void CWidgetForm::maximize()
{
    if (m_isPanel || !isWindow() || isMaximized() || isFullScreen()) {
        return;
    }
    bringToFront();
    qWidget()->setWindowState(qWidget()->windowState() | Qt::WindowMaximized);
}

void CWidgetForm::activate()
{
    if (!m_isPanel && isWindow() && !qWidget()->isActiveWindow()) {
        qWidget()->activateWindow();
    }
}

void CWidgetForm::restore()
{
    if (m_isPanel || !isWindow()) {
        return;
    }
    const Qt::WindowStates mask = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    const Qt::WindowStates state = qWidget()->windowState();
    if ((state & mask) != 0) {
        qWidget()->setWindowState(state & ~mask);
    }
}

void CWidgetForm::requestAttention(bool request)
{
    // The window manager's urgency hint; it clears itself when the window is activated.
    if (request && isWindow() && !m_isPanel) {
        QApplication::alert(qWidget()->window());
    }
}

std::uint32_t CWidgetForm::windowFlags() const
{
    if (m_isPanel || !isWindow()) {
        return 0;
    }
    return static_cast<std::uint32_t>(qWidget()->windowFlags());
}

void CWidgetForm::setWindowFlags(std::uint32_t flags)
{
    if (m_isPanel || !isWindow()) {
        return;
    }
    QWidget* widget = qWidget();
    const bool wasVisible = widget->isVisible();
    widget->setWindowFlags(Qt::WindowFlags(static_cast<int>(flags)));
    if (flags & Qt::FramelessWindowHint) {
        widget->setAttribute(Qt::WA_TranslucentBackground);
    }
    if (wasVisible) {
        widget->show();
    }
}

int CWidgetForm::execDialog()
{
    return qDialog()->exec();
}

void CWidgetForm::doneDialog(int result)
{
    qDialog()->done(result);
}

void CWidgetForm::markShowModal()
{
    qWidget()->setAttribute(Qt::WA_ShowModal);
}

IWindow* CWidgetForm::adjustOwner(IWindow* owner, QObject* object)
{
    if (owner == nullptr) {
        return nullptr;
    }
    QWidget* ownerTop = owner->isWindow() && owner->uiKind() == uiKindWidgets
                            ? static_cast<QWidget*>(owner->qObject())->window()
                            : nullptr;
    std::vector<QWidget*> candidates;
    if (QWidget* modal = QApplication::activeModalWidget()) {
        candidates.push_back(modal);
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isModal() && top->windowHandle() != nullptr && top->windowHandle()->isExposed()) {
            candidates.push_back(top);
        }
    }
    for (QWidget* candidate : candidates) {
        if (candidate == object || !candidate->isVisible()) {
            continue;
        }
        IWindow* wrapper = IWindow::fromQObject(candidate);
        if (wrapper == nullptr) {
            // A modal window without a wrapper (a Qt box) cannot own a form.
            continue;
        }
        QWidget* candidateOwner =
            candidate->parentWidget() != nullptr ? candidate->parentWidget()->window() : nullptr;
        if (candidateOwner == ownerTop || candidate == ownerTop) {
            if (candidate == ownerTop) {
                return owner;
            }
            if (IWindow* self = IWindow::fromQObject(object)) {
                self->setParent(wrapper);
            }
            return wrapper;
        }
    }
    return owner;
}

void CWidgetForm::prepareShowWithoutActivation(IWindow* owner, QObject* object)
{
    if (QGuiApplication::applicationState() != Qt::ApplicationActive || object == nullptr ||
        !object->isWidgetType()) {
        return;
    }
    if (owner != nullptr && owner->isWindow() &&
        (owner->qObject() == QApplication::activeWindow() ||
         (owner->uiKind() == uiKindWidgets &&
          static_cast<QWidget*>(owner->qObject())->windowHandle() ==
              QGuiApplication::focusWindow()))) {
        return;
    }
    static_cast<QWidget*>(object)->setAttribute(Qt::WA_ShowWithoutActivating);
}

void CWidgetForm::closeMessageBoxWindow(QObject* box)
{
    closeWidget(box);
}

void CWidgetForm::closeWidget(QObject* box)
{
    if (box == nullptr || !box->isWidgetType()) {
        return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(box)) {
        if (dialog->windowModality() != Qt::NonModal) {
            dialog->done(0);
            return;
        }
    }
    static_cast<QWidget*>(box)->close();
}

void CWidgetForm::applyOwnerWindow(QWidget* widget)
{
    const QVariant stored = widget->property(kOwnerWindowProperty);
    if (!stored.isValid()) {
        return;
    }
    widget->setProperty(kOwnerWindowProperty, QVariant());
    auto* owner = qobject_cast<QWindow*>(stored.value<QObject*>());
    if (owner == nullptr || widget->windowHandle() == nullptr) {
        return;
    }
    widget->windowHandle()->setTransientParent(owner);
    QRect frame = widget->frameGeometry();
    frame.moveCenter(owner->frameGeometry().center());
    widget->move(frame.topLeft());
    if (widget->isVisible()) {
        widget->hide();
        widget->show();
    }
}

IForm* IForm::createInstance(int kind)
{
    switch (kind) {
    case uiKindWidgets:
        return new CWidgetForm;
    case uiKindQuick:
        // The Qt Quick backend will fill this in.
        return nullptr;
    default:
        return nullptr;
    }
}

} // namespace Poker::scl
