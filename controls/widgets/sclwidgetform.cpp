#include "controls/widgets/sclwidgetform.h"

#include "base/qt_text.h"
#include "controls/core/istatic.h"
#include "controls/core/sclassert.h"
#include "controls/core/scleventdelivery.h"
#include "controls/widgets/qtformeventwatcher.h"

#include <QApplication>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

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
    const QVariant stored = widget->property(kOwnerScreenProperty);
    if (!stored.isValid()) {
        return;
    }
    widget->setProperty(kOwnerScreenProperty, QVariant());
    auto* screen = qobject_cast<QScreen*>(stored.value<QObject*>());
    QWindow* native = widget->windowHandle();
    if (screen != nullptr && native != nullptr && native->screen() != screen) {
        native->setScreen(screen);
    }
}

namespace {

IForm* formOf(const QObject* object)
{
    return dynamic_cast<IForm*>(IWindow::fromQObject(object));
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

void CWidgetForm::setVisible(bool visible)
{
    CWidgetWindow::setVisible(visible);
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
