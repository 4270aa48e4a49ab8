#include "controls/core/iform.h"

#include "config/converters/application_texts.h"
#include "controls/core/icheckbox.h"
#include "controls/core/icontrol.h"
#include "controls/core/sclassert.h"
#include "controls/core/scleventdelivery.h"

#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <QVariant>

#include <algorithm>

namespace Poker::scl {

using orv::base::CStringUtf8;

namespace {

const char* const kModalResultProperty = "sclDlgModalResult";
const char* const kBorderlessProperty = "sclBorderlessFlag";

// Window flag values (Qt::WindowType), spelled out: the core names no widget header.
constexpr std::uint32_t kDialogFlags =
    0x2803; // Dialog | FramelessWindowHint | WindowSystemMenuHint
constexpr std::uint32_t kMaximizeUsingFullscreenGeometryHint = 0x00400000;
constexpr std::uint32_t kModalButtonsMask = 0x7ffe3fff;
constexpr std::uint32_t kButtonsMask = 0x7ffe7fff;
constexpr std::uint32_t kFixedSizeDialogHint = 0x100;

CMessageBoxFactory& factoryStorage()
{
    static CMessageBoxFactory factory;
    return factory;
}

} // namespace

// --- CMessageBoxFormData ----------------------------------------------------------------------

CMessageBoxFormData::CMessageBoxFormData(int kind, const CStringUtf8& text,
                                         const CStringUtf8& title, bool question,
                                         const CStringUtf8& checkBoxText, bool checked,
                                         const CStringUtf8& firstButtonText,
                                         const CStringUtf8& secondButtonText)
    : m_kind(kind), m_text(text), m_title(title), m_question(question),
      m_checkBoxText(checkBoxText), m_checked(checked), m_firstButtonText(firstButtonText),
      m_secondButtonText(secondButtonText)
{
    if (!m_text.isEmpty() && m_text.find(std::uint32_t{0x0A}) == m_text.end()) {
        m_text += "\n";
    }
}

CMessageBoxFormData::~CMessageBoxFormData() = default;

// --- IForm: life ------------------------------------------------------------------------------

IForm::IForm() : CFormBackground(this) {}

IForm::~IForm()
{
    // Entries and the completion callback go without being called.
    m_messageBoxes.clear();
    m_onClosed = nullptr;
    deleteEventWatcher();
}

const CMessageBoxFactory& IForm::messageBoxFactory()
{
    return factoryStorage();
}

void IForm::setMessageBoxFactory(CMessageBoxFactory factory)
{
    factoryStorage() = std::move(factory);
}

const CFormClosedCallback& IForm::noOpCallback()
{
    static const CFormClosedCallback callback = [](int, bool) {};
    return callback;
}

CSize IForm::designSize() const
{
    return backgroundDesignSize();
}

CSize IForm::currentSize() const
{
    return areaSize();
}

bool IForm::isResizing() const
{
    return m_resizing;
}

IFormEventWatcher* IForm::watcher() const
{
    return dynamic_cast<IFormEventWatcher*>(m_eventWatcher.data());
}

void IForm::deleteEventWatcher()
{
    QObject* object = m_eventWatcher.data();
    m_eventWatcher = nullptr;
    if (object == nullptr) {
        return;
    }
    if (auto* w = dynamic_cast<IFormEventWatcher*>(object)) {
        w->releaseForm();
    }
    // The watcher may be the one delivering the event that closes the form.
    deleteQObjectSafely(object);
}

void IForm::destroyFormParts()
{
    deleteEventWatcher();
    destroyBackgroundWindow();
}

void IForm::postCreateForm()
{
    IWindow& win = window();
    if (!win.isWindow()) {
        return;
    }
    win.applyTextColor();
    createBackground();
    if (m_isPanel) {
        win.setVisible(false);
    }
    if (!m_isDialog && !m_isPanel) {
        setWindowFlags(windowFlags() | kMaximizeUsingFullscreenGeometryHint);
    }
    SCL_ASSERT(m_eventWatcher.isNull(), "m_eventWatcher == nullptr", "iform", "postCreateWindow");
    m_eventWatcher = createEventWatcher();
}

// --- properties -------------------------------------------------------------------------------

int IForm::modalResult() const
{
    if (!window().isWindow()) {
        return 0;
    }
    const QVariant value = window().qObject()->property(kModalResultProperty);
    return value.isValid() ? value.toInt() : 0;
}

void IForm::setModalResult(int result)
{
    if (window().isWindow()) {
        window().qObject()->setProperty(kModalResultProperty, result);
    }
}

bool IForm::isBorderless() const
{
    return window().isWindow() && window().qObject()->property(kBorderlessProperty).toBool();
}

void IForm::setSwipeGestureEnabled(bool on)
{
    const bool changed = on != m_swipeGesture;
    m_swipeGesture = on;
    if (changed && watcher() != nullptr) {
        watcher()->gestureFlagsChanged();
    }
}

void IForm::setTapAndHoldGestureEnabled(bool on)
{
    const bool changed = on != m_tapAndHoldGesture;
    m_tapAndHoldGesture = on;
    if (changed && watcher() != nullptr) {
        watcher()->gestureFlagsChanged();
    }
}

bool IForm::isEventWatchingSuspended() const
{
    return watcher() != nullptr && watcher()->isWatchingSuspended();
}

void IForm::suspendEventWatching()
{
    if (watcher() != nullptr) {
        watcher()->suspendWatching();
    }
}

void IForm::resumeEventWatching()
{
    if (watcher() != nullptr) {
        watcher()->resumeWatching();
    }
}

// --- creation ---------------------------------------------------------------------------------

IWindow* IForm::resolveOwner(IForm* owner)
{
    IForm* at = owner;
    while (at != nullptr && at->window().isWindow() && at->m_isPanel) {
        IWindow* parent = at->window().parent(true);
        auto* parentForm = dynamic_cast<IForm*>(parent);
        if (parentForm == nullptr) {
            break;
        }
        at = parentForm;
    }
    return at != nullptr ? &at->window() : nullptr;
}

bool IForm::createWithOwner(IWindow* owner)
{
    QObject* object = createUnderlyingObject(owner);
    if (object == nullptr) {
        return false;
    }
    window().postCreateWindow(object, -1);
    return window().isWindow();
}

bool IForm::createTopLevelForm(IForm* owner)
{
    SCL_ASSERT(!window().isWindow() && !m_isDialog && !m_isPanel,
               "!WIN( *this ).isWindow() && !m_isDialog && !m_isPanel", "iform",
               "createTopLevelForm");
    m_isDialog = false;
    m_isPanel = false;
    m_hasOwnWindow = true;
    return createWithOwner(resolveOwner(owner));
}

bool IForm::createDialog(IForm* owner)
{
    SCL_ASSERT(!window().isWindow() && !m_isPanel, "!WIN( *this ).isWindow() && !m_isPanel",
               "iform", "createDialog");
    m_isDialog = true;
    m_isPanel = false;
    m_hasOwnWindow = true;
    if (!createWithOwner(resolveOwner(owner))) {
        return false;
    }
    window().setModality(1, false);
    exchangeData(false);
    return true;
}

bool IForm::createPanel(IWindow* parent)
{
    SCL_ASSERT(!window().isWindow() && !m_isDialog, "!WIN( *this ).isWindow() && !m_isDialog",
               "iform", "createPanel");
    m_isPanel = true;
    m_isDialog = false;
    m_hasOwnWindow = false;
    return createWithOwner(parent);
}

// --- showing and ending -----------------------------------------------------------------------

int IForm::doModal(IForm* owner, bool withoutActivation)
{
    IWindow* resolved = resolveOwner(owner);
    IWindow* adjusted = adjustOwner(resolved, window().isWindow() ? window().qObject() : nullptr);
    if (!window().isWindow()) {
        // An adjusted owner that is no form (a Qt box) leaves the given owner in charge.
        auto* adjustedForm = dynamic_cast<IForm*>(adjusted);
        IForm* ownerForm = adjustedForm != nullptr ? adjustedForm : owner;
        createDialog(ownerForm);
    }
    if (!window().isWindow()) {
        return 0;
    }
    if (withoutActivation) {
        prepareShowWithoutActivation(resolved, window().qObject());
    }
    const CLiveRef alive = window().liveRef();
    m_finished = false;
    const int result = execDialog();
    if (!alive) {
        // Deleted by a handler of the modal loop: nothing of it may be touched.
        return result;
    }
    if (window().isWindow()) {
        window().destroyWindow();
        return result;
    }
    // The Qt object went with its parent: the loop could not read the result it ended with.
    return m_finished ? m_finishedResult : result;
}

void IForm::show(IForm* owner, CFormClosedCallback onClosed, bool withoutActivation)
{
    IWindow* resolved = resolveOwner(owner);
    IWindow* adjusted = adjustOwner(resolved, window().isWindow() ? window().qObject() : nullptr);
    if (!window().isWindow()) {
        // An adjusted owner that is no form (a Qt box) leaves the given owner in charge.
        auto* adjustedForm = dynamic_cast<IForm*>(adjusted);
        IForm* ownerForm = adjustedForm != nullptr ? adjustedForm : owner;
        const CLiveRef alive = window().liveRef();
        createDialog(ownerForm);
        if (!alive) {
            return;
        }
    }
    if (!window().isWindow()) {
        if (onClosed) {
            const CLiveRef alive = window().liveRef();
            onClosed(0, false);
            if (!alive) {
                return;
            }
        }
        if (m_deleteWhenClosed) {
            delete this;
        }
        return;
    }
    markShowModal();
    if (withoutActivation) {
        prepareShowWithoutActivation(resolved, window().qObject());
    }
    m_onClosed = std::move(onClosed);
    window().setVisible(true);
}

void IForm::endModal(int result)
{
    SCL_ASSERT(window().isWindow() && m_isDialog, "WIN( *this ).isWindow() && m_isDialog", "iform",
               "endModal");
    doneDialog(result);
}

void IForm::showDialog()
{
    if (!window().isWindow()) {
        if (m_deleteWhenClosed) {
            delete this;
        }
        return;
    }
    IWindow* owner = adjustOwner(window().parent(true), window().qObject());
    if (owner != nullptr && owner != window().parent(true)) {
        window().setParent(owner);
    }
    window().setModality(1, false);
    setWindowFlags(0x3); // Qt::Dialog
    window().setVisible(true);
}

void IForm::close(int result)
{
    setModalResult(result);
    IWindow& win = window();
    if (win.isWindow() && m_isDialog) {
        if (win.isVisible()) {
            endModal(result);
        } else {
            win.destroyWindow();
        }
        return;
    }
    if (win.isWindow() && m_isPanel) {
        if (!canClose(result)) {
            return;
        }
        releaseWindowResources(result);
        win.destroyWindow();
        return;
    }
    if (win.isWindow()) {
        const CLiveRef alive = win.liveRef();
        const bool closed = win.close();
        if (!alive || !closed) {
            return;
        }
        if (win.isWindow()) {
            win.destroyWindow();
        }
    }
}

bool IForm::canClose(int /*result*/)
{
    return true;
}

void IForm::releaseWindowResources(int /*result*/)
{
    deleteEventWatcher();
}

bool IForm::firstCheckBoxChecked() const
{
    if (!window().isWindow()) {
        return false;
    }
    for (IWindow* child : window().childWindows()) {
        auto* checkBox = dynamic_cast<ICheckBox*>(child);
        if (checkBox != nullptr && !child->isHidden()) {
            return checkBox->isChecked();
        }
    }
    return false;
}

void IForm::onModalDialogFinished(QObject* watcherObject, QObject* finished, int result)
{
    if (window().isWindow() && finished == window().qObject()) {
        SCL_ASSERT(m_isDialog, "m_isDialog == true", "iform", "onModalDialogFinished");
        finishOwnDialog(result);
        return;
    }
    // One of the form's asynchronous boxes has been answered.
    QGuiApplication::restoreOverrideCursor();
    for (auto it = m_messageBoxes.begin(); it != m_messageBoxes.end(); ++it) {
        if (it->box == finished) {
            const bool question = it->question;
            const CFormClosedCallback callback = std::move(it->callback);
            m_messageBoxes.erase(it);
            if (auto* boxWatcher = dynamic_cast<IMessageBoxWatcher*>(watcherObject)) {
                boxWatcher->finishMessageBox(finished, result, question, callback);
            }
            return;
        }
    }
}

void IForm::finishOwnDialog(int result)
{
    m_finished = true;
    m_finishedResult = result;
    if (!m_onClosed) {
        return;
    }
    const bool checked = firstCheckBoxChecked();
    const CFormClosedCallback onClosed = std::move(m_onClosed);
    m_onClosed = nullptr;
    const CLiveRef alive = window().liveRef();
    onClosed(result, checked);
    if (!alive || !window().isWindow()) {
        return;
    }
    // The dialog is still inside its own finishing: tear it down on the next pass.
    QPointer<QObject> object = window().qObject();
    QTimer::singleShot(0, object, [this, alive, object] {
        if (!alive || object.isNull()) {
            return;
        }
        const CEventDeliveryScope delivery;
        window().destroyWindow();
        if (m_deleteWhenClosed) {
            delete this;
        }
    });
}

// --- window state -----------------------------------------------------------------------------

void IForm::bringToFront()
{
    IForm* host = hostForm();
    if (host == nullptr || !host->window().isWindow()) {
        return;
    }
    if (host->window().isHidden()) {
        host->window().setVisible(true);
    }
    if (host->isMinimized()) {
        host->restore();
    }
    host->activate();
    host->window().raise();
}

void IForm::setBorderless()
{
    if (m_isPanel || !window().isWindow() || isBorderless()) {
        return;
    }
    window().qObject()->setProperty(kBorderlessProperty, true);
    setWindowFlags(kDialogFlags);
    window().applyTextColor();
}

void IForm::updateWindowButtons()
{
    if (m_isPanel || !window().isWindow()) {
        return;
    }
    std::uint32_t flags = windowFlags();
    flags &= (m_isDialog || window().isModal()) ? kModalButtonsMask : kButtonsMask;
    if (!isBorderless()) {
        flags |= kFixedSizeDialogHint;
    }
    setWindowFlags(flags);
}

IForm* IForm::hostForm()
{
    if (!window().isWindow() || !m_isPanel) {
        return this;
    }
    for (IWindow* at = window().parent(true); at != nullptr; at = at->parent(true)) {
        auto* form = dynamic_cast<IForm*>(at);
        if (form != nullptr && (!form->window().isWindow() || !form->m_isPanel)) {
            return form;
        }
    }
    return nullptr;
}

// --- activity -----------------------------------------------------------------------------------

namespace {

std::function<int()>& applicationStateSource()
{
    static std::function<int()> source;
    return source;
}

} // namespace

int IForm::applicationState()
{
    const std::function<int()>& source = applicationStateSource();
    return source ? source() : static_cast<int>(QGuiApplication::applicationState());
}

void IForm::setApplicationStateSource(std::function<int()> source)
{
    applicationStateSource() = std::move(source);
}

bool IForm::isActiveForm(bool includeModal)
{
    IForm* host = hostForm();
    if (host == nullptr) {
        return false;
    }
    const bool applicationActive = applicationState() == Qt::ApplicationActive;
    QObject* modal = includeModal ? activeModalObject() : nullptr;
    if (modal != nullptr) {
        const bool foreignBox =
            modal->inherits("QMessageBox") &&
            std::none_of(m_messageBoxes.begin(), m_messageBoxes.end(),
                         [modal](const CMessageBoxEntry& entry) { return entry.box == modal; });
        if (!foreignBox) {
            // The modal window is the active one by its nature; only the application may not be.
            return (modal == activeWindowObject() || modal == activeModalObject()) &&
                   applicationActive;
        }
    }
    if (!host->window().isWindow()) {
        return false;
    }
    QObject* hostObject = host->window().qObject();
    return (hostObject == host->activeWindowObject() || hostObject == host->activeModalObject()) &&
           applicationActive;
}

// --- menu bar ---------------------------------------------------------------------------------

void IForm::menuBarResized(IMenu* menu, const CSize& previous, const CSize& current)
{
    onMenuBarResized(menu, previous, current);
}

void IForm::onMenuBarResized(IMenu* /*menu*/, const CSize& previous, const CSize& current)
{
    const int dy = current.height - previous.height;
    if (dy == 0) {
        return;
    }
    if (!m_resizing) {
        const std::int32_t width = backgroundWidth();
        const std::int32_t height = backgroundHeight();
        if (width > 0 && height > 0 && window().isWindow()) {
            // The window follows its background; the watcher must not take it for the user's.
            suspendEventWatching();
            window().setClientSize(width, height);
            resumeEventWatching();
        }
    }
    shiftControls(dy);
}

void IForm::shiftControls(int dy)
{
    if (dy == 0 || !window().isWindow()) {
        return;
    }
    for (IWindow* child : window().childWindows()) {
        auto* control = dynamic_cast<IControl*>(child);
        if (control == nullptr) {
            continue;
        }
        CPosition moved = control->designPosition();
        moved.y += dy;
        control->setDesignPosition(moved);
        CPosition placed = control->position();
        placed.y += dy;
        child->setGeometry(placed);
        control->updatePosition();
    }
}

// --- hooks ------------------------------------------------------------------------------------

bool IForm::keyPressed(int /*key*/, int /*modifiers*/, const CStringUtf8& /*text*/)
{
    return false;
}

void IForm::beginResize(const CPosition& /*windowRect*/)
{
    m_resizing = true;
}

void IForm::endResize(const CPosition& /*windowRect*/, bool /*relayout*/)
{
    m_resizing = false;
}

void IForm::onMoved(const CPoint& /*previous*/, const CPoint& /*current*/) {}
void IForm::formActivated(bool /*activated*/, bool /*activeForm*/) {}

bool IForm::formResizing(const CPosition& /*current*/, CPosition& /*next*/, int /*edge*/)
{
    // The dialog framework keeps the design aspect for the dragged edge; a plain form does not.
    return false;
}

void IForm::onMouseMove(const CPoint& /*position*/, bool /*left*/, bool /*right*/) {}
void IForm::onMousePress(const CPoint& /*position*/, bool /*left*/, bool /*right*/) {}
void IForm::onMouseRelease(const CPoint& /*position*/, bool /*left*/, bool /*right*/) {}
void IForm::onMouseDoubleClick(const CPoint& /*position*/, bool /*left*/, bool /*right*/) {}
void IForm::onMouseEnter(const CPoint& /*position*/) {}
void IForm::onMouseLeave() {}

bool IForm::onContextMenu(const CPoint& /*globalPosition*/, const CPoint& /*position*/,
                          bool /*fromMouse*/)
{
    return false;
}

bool IForm::onWheel(const CPoint& /*position*/, int /*delta*/)
{
    return false;
}

void IForm::onSwipe(const CPoint& /*start*/, int /*originSides*/, const CPoint& /*end*/,
                    int /*directionSides*/, double /*dxMm*/, double /*dyMm*/)
{}

void IForm::onTapAndHold(const CPoint& /*position*/) {}

void IForm::onFocusChanged(IWindow* /*previous*/, IWindow* /*current*/) {}

// --- data exchange ----------------------------------------------------------------------------

bool IForm::exchangeData(bool /*fromControls*/)
{
    return true;
}

void IForm::reportInvalidData(int ctrlId)
{
    if (window().isWindow()) {
        if (IWindow* child = window().childWindowByDlgCtrlID(ctrlId)) {
            child->setFocus();
        }
    }
    CStringUtf8 title;
    window().getText(title);
    messageBoxAsync(
        messageBoxWarning,
        applicationText(CStringUtf8("error-message.dialog-data.incorrect-value-entered")), title,
        false, false, CStringUtf8(), false, noOpCallback(), CStringUtf8(), CStringUtf8());
}

// --- message-box list and wrappers -----------------------------------------------------------

void IForm::trackMessageBox(QObject* box)
{
    untrackMessageBox(box);
    m_messageBoxes.push_back(CMessageBoxEntry{box, false, nullptr});
}

void IForm::untrackMessageBox(QObject* box)
{
    for (auto it = m_messageBoxes.begin(); it != m_messageBoxes.end(); ++it) {
        if (it->box == box) {
            m_messageBoxes.erase(it);
            return;
        }
    }
}

void IForm::closeLastMessageBox()
{
    if (m_messageBoxes.empty()) {
        return;
    }
    QPointer<QObject> box = m_messageBoxes.back().box;
    QObject* const boxAddress = m_messageBoxes.back().box;
    const CFormClosedCallback callback = m_messageBoxes.back().callback;
    const CLiveRef alive = window().liveRef();
    if (!box.isNull()) {
        closeMessageBoxWindow(box);
    }
    if (!alive) {
        return;
    }
    if (!m_messageBoxes.empty() && m_messageBoxes.back().box == boxAddress) {
        m_messageBoxes.pop_back();
        if (callback) {
            callback(0, false);
        }
    }
}

void IForm::closeMessageBoxes()
{
    std::list<CMessageBoxEntry> entries;
    entries.swap(m_messageBoxes);
    std::list<QPointer<QObject>> boxes;
    for (const CMessageBoxEntry& entry : entries) {
        boxes.emplace_back(entry.box);
    }
    // The entries are ours now: a callback that deletes the form does not end the round.
    auto box = boxes.rbegin();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it, ++box) {
        if (!box->isNull()) {
            closeMessageBoxWindow(box->data());
        }
        if (it->callback) {
            it->callback(0, false);
        }
    }
}

int IForm::showInformation(const CStringUtf8& text, const CStringUtf8& title,
                           const CStringUtf8& buttonText, bool withoutActivation)
{
    bool checked = false;
    return messageBox(messageBoxInformation, text, title, false, withoutActivation, CStringUtf8(),
                      &checked, buttonText, CStringUtf8());
}

int IForm::showWarning(const CStringUtf8& text, const CStringUtf8& title,
                       const CStringUtf8& buttonText, bool withoutActivation)
{
    bool checked = false;
    return messageBox(messageBoxWarning, text, title, false, withoutActivation, CStringUtf8(),
                      &checked, buttonText, CStringUtf8());
}

int IForm::showError(const CStringUtf8& text, const CStringUtf8& title,
                     const CStringUtf8& buttonText, bool withoutActivation)
{
    bool checked = false;
    return messageBox(messageBoxError, text, title, false, withoutActivation, CStringUtf8(),
                      &checked, buttonText, CStringUtf8());
}

bool IForm::askQuestion(const CStringUtf8& text, const CStringUtf8& title,
                        const CStringUtf8& yesText, const CStringUtf8& noText,
                        bool withoutActivation)
{
    bool checked = false;
    return messageBox(messageBoxQuestion, text, title, true, withoutActivation, CStringUtf8(),
                      &checked, yesText, noText) == messageBoxYes;
}

bool IForm::askQuestion(const CStringUtf8& text, const CStringUtf8& title,
                        const CStringUtf8& checkBoxText, bool* checked, const CStringUtf8& yesText,
                        const CStringUtf8& noText, bool withoutActivation)
{
    return messageBox(messageBoxQuestion, text, title, true, withoutActivation, checkBoxText,
                      checked, yesText, noText) == messageBoxYes;
}

void IForm::showInformationAsync(const CStringUtf8& text, const CStringUtf8& title,
                                 CFormClosedCallback callback, const CStringUtf8& buttonText,
                                 bool withoutActivation)
{
    messageBoxAsync(messageBoxInformation, text, title, false, withoutActivation, CStringUtf8(),
                    false, std::move(callback), buttonText, CStringUtf8());
}

void IForm::showWarningAsync(const CStringUtf8& text, const CStringUtf8& title,
                             CFormClosedCallback callback, const CStringUtf8& buttonText,
                             bool withoutActivation)
{
    messageBoxAsync(messageBoxWarning, text, title, false, withoutActivation, CStringUtf8(), false,
                    std::move(callback), buttonText, CStringUtf8());
}

void IForm::showErrorAsync(const CStringUtf8& text, const CStringUtf8& title,
                           CFormClosedCallback callback, const CStringUtf8& buttonText,
                           bool withoutActivation)
{
    messageBoxAsync(messageBoxError, text, title, false, withoutActivation, CStringUtf8(), false,
                    std::move(callback), buttonText, CStringUtf8());
}

void IForm::askQuestionAsync(const CStringUtf8& text, const CStringUtf8& title,
                             CFormClosedCallback callback, const CStringUtf8& yesText,
                             const CStringUtf8& noText, bool withoutActivation)
{
    messageBoxAsync(messageBoxQuestion, text, title, true, withoutActivation, CStringUtf8(), false,
                    std::move(callback), yesText, noText);
}

} // namespace Poker::scl
