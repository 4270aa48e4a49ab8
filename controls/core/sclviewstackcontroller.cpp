#include "controls/core/sclviewstackcontroller.h"

#include "config/converters/application_texts.h"
#include "config/converters/strings_bundle.h"
#include "controls/core/icontrol.h"
#include "controls/core/iform.h"
#include "controls/core/sclassert.h"
#include "controls/core/sclviewstackanimatorbase.h"

#include <algorithm>
#include <map>
#include <string>

namespace Poker::scl {

using orv::base::CStringUtf8;

namespace {

const char* const kOnlyBackTextKey = "common-string.only.btn-back";
// The gap between the back button and a title moved aside for it.
constexpr std::int32_t kTitleGap = 10;

std::map<int, CViewStackController::AnimatorFactory>& animatorFactories()
{
    static std::map<int, CViewStackController::AnimatorFactory> factories;
    return factories;
}

CStringUtf8 withAmpersandsDoubled(const CStringUtf8& text)
{
    const std::string source = text.toStdString();
    std::string doubled;
    doubled.reserve(source.size());
    for (const char c : source) {
        doubled += c;
        if (c == '&') {
            doubled += '&';
        }
    }
    return CStringUtf8(doubled.c_str());
}

bool isLiveWindow(const IWindow* window)
{
    return window != nullptr && window->isWindow();
}

// The one back text of every back button, when the application strings define it.
bool onlyBackText(CStringUtf8& text)
{
    const CStringUtf8 language = applicationLanguage();
    bool found = false;
    withApplicationTexts([&](const CStringBundle& bundle) {
        found = bundle.hasString(kOnlyBackTextKey, language);
        if (found) {
            text = bundle.getString(kOnlyBackTextKey, language);
        }
    });
    return found;
}

} // namespace

// --- CViewStackItemInfo
// ---------------------------------------------------------------------------

CViewStackItemInfo::CViewStackItemInfo(const IViewStackTextSource* textSource,
                                       const CStringUtf8& title, const CStringUtf8& back,
                                       const CStringUtf8& right)
    : skin(textSource), titleKey(title), backKey(back), rightKey(right)
{}

CStringUtf8 CViewStackItemInfo::text(const CStringUtf8& key) const
{
    if (key.isEmpty()) {
        return {};
    }
    return skin != nullptr ? skin->viewStackText(key) : key;
}

CStringUtf8 CViewStackItemInfo::title() const
{
    CStringUtf8 result = withAmpersandsDoubled(text(titleKey));
    for (const CStringUtf8& argument : titleArgs) {
        result = result.arg(argument);
    }
    return result;
}

// --- IViewStackControllerEvents
// -------------------------------------------------------------------

void IViewStackControllerEvents::viewStackWillShowView(CViewStackController* /*controller*/,
                                                       IWindow* /*view*/,
                                                       const CViewStackItemInfo* /*info*/,
                                                       bool /*animated*/)
{}
void IViewStackControllerEvents::viewStackWillHideView(CViewStackController* /*controller*/,
                                                       IWindow* /*view*/, bool /*animated*/)
{}
void IViewStackControllerEvents::viewStackDidShowView(CViewStackController* /*controller*/,
                                                      IWindow* /*view*/,
                                                      const CViewStackItemInfo* /*info*/,
                                                      bool /*animated*/)
{}
void IViewStackControllerEvents::viewStackDidHideView(CViewStackController* /*controller*/,
                                                      IWindow* /*view*/, bool /*animated*/)
{}
void IViewStackControllerEvents::viewStackWillResizeView(CViewStackController* /*controller*/,
                                                         IWindow* /*view*/, bool /*animated*/)
{}
void IViewStackControllerEvents::viewStackDidResizeView(CViewStackController* /*controller*/,
                                                        IWindow* /*view*/, bool /*animated*/)
{}

// --- life
// -----------------------------------------------------------------------------------------

void CViewStackController::setAnimatorFactory(int kind, AnimatorFactory factory)
{
    if (factory) {
        animatorFactories()[kind] = std::move(factory);
    } else {
        animatorFactories().erase(kind);
    }
}

CViewStackController::CViewStackController(IWindow* rootView, CViewStackItemInfo* rootInfo,
                                           IWindow* backButton, IWindow* title,
                                           IWindow* rightButton, bool rootHasBack)
    : m_backButton(backButton), m_title(title), m_rightButton(rightButton),
      m_rootHasBack(rootHasBack)
{
    takeView(rootView);
    m_views.push_back({rootView, rootInfo});
    updateNavigationBar(BackText::FromInfos);
}

CViewStackController::CViewStackController() = default;

CViewStackController::~CViewStackController()
{
    m_listeners.clear();
    if (QtViewStackAnimatorBase* animator = m_animator.data()) {
        // Finishing the running transition closes what it took off the stack; no one hears it.
        // Deleted from inside its own completion (a listener deleting its controller), the
        // animator notices through its guard and touches nothing of itself afterwards.
        animator->completeAnimation();
        animator->detachController();
        m_animator.clear();
        delete animator;
    }
    while (!m_views.empty()) {
        const CEntry entry = m_views.back();
        m_views.pop_back();
        closeView(entry.view);
        delete entry.info;
    }
    m_backButton = nullptr;
    m_title = nullptr;
    m_rightButton = nullptr;
}

// --- helpers
// --------------------------------------------------------------------------------------

void CViewStackController::closeView(IWindow* view)
{
    if (view == nullptr) {
        return;
    }
    if (auto* form = dynamic_cast<IForm*>(view)) {
        if (view->isWindow()) {
            form->close(-1);
        }
    } else {
        view->destroyWindow();
    }
    delete view;
}

void CViewStackController::takeView(IWindow* view)
{
    if (auto* form = dynamic_cast<IForm*>(view)) {
        form->setDeleteWhenClosed(false);
    }
}

void CViewStackController::refreshView(IWindow* view)
{
    if (auto* form = dynamic_cast<IForm*>(view); form != nullptr && view->isWindow()) {
        form->checkForScrollable(0);
    }
}

QtViewStackAnimatorBase* CViewStackController::animator() const
{
    return m_animator.data();
}

bool CViewStackController::isAnimatorRunning() const
{
    return !m_animator.isNull() && m_animator->isAnimation();
}

bool CViewStackController::isAnimating() const
{
    return isAnimatorRunning();
}

bool CViewStackController::isGroupPending() const
{
    return !m_animator.isNull() && m_animator->hasPendingGroup();
}

void CViewStackController::finishRunningAnimation()
{
    if (isAnimatorRunning()) {
        m_animator->completeAnimation();
    }
}

QtViewStackAnimatorBase* CViewStackController::readyAnimator(int kind)
{
    if (!m_animator.isNull() && m_animator->uiKind() != kind) {
        QtViewStackAnimatorBase* old = m_animator.data();
        m_animator.clear();
        old->completeAnimation();
        old->detachController();
        delete old;
    }
    if (m_animator.isNull()) {
        const auto found = animatorFactories().find(kind);
        if (found != animatorFactories().end()) {
            m_animator = found->second(this);
        }
    }
    if (!m_animator.isNull() && m_animationDuration > 0) {
        m_animator->setDuration(m_animationDuration);
    }
    return m_animator.data();
}

const CViewStackItemInfo* CViewStackController::topInfo() const
{
    return m_views.empty() ? nullptr : m_views.back().info;
}

std::vector<IWindow*> CViewStackController::views() const
{
    std::vector<IWindow*> result;
    result.reserve(m_views.size());
    for (const CEntry& entry : m_views) {
        result.push_back(entry.view);
    }
    return result;
}

const CViewStackItemInfo* CViewStackController::itemInfoAt(unsigned index) const
{
    return index < m_views.size() ? m_views[index].info : nullptr;
}

// --- listeners and notices
// ------------------------------------------------------------------------

void CViewStackController::addListener(IViewStackControllerEvents* listener)
{
    removeListener(listener);
    m_listeners.push_back(listener);
}

void CViewStackController::removeListener(IViewStackControllerEvents* listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener),
                      m_listeners.end());
}

bool CViewStackController::hasListener(IViewStackControllerEvents* listener) const
{
    return std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end();
}

template <class Call> void CViewStackController::notifyListeners(const Call& call)
{
    const std::vector<IViewStackControllerEvents*> copy = m_listeners;
    const CLiveRef alive = liveRef();
    for (IViewStackControllerEvents* listener : copy) {
        if (!alive) {
            return;
        }
        if (hasListener(listener)) {
            call(listener);
        }
    }
}

void CViewStackController::notifyWillShow(IWindow* view, const CViewStackItemInfo* info,
                                          bool animated)
{
    notifyListeners([&](IViewStackControllerEvents* l) {
        l->viewStackWillShowView(this, view, info, animated);
    });
}

void CViewStackController::notifyWillHide(IWindow* view, bool animated)
{
    notifyListeners(
        [&](IViewStackControllerEvents* l) { l->viewStackWillHideView(this, view, animated); });
}

void CViewStackController::notifyWillResize(IWindow* view, bool animated)
{
    notifyListeners(
        [&](IViewStackControllerEvents* l) { l->viewStackWillResizeView(this, view, animated); });
}

void CViewStackController::notifyDidShow(IWindow* view, const CViewStackItemInfo* info,
                                         bool animated)
{
    notifyListeners([&](IViewStackControllerEvents* l) {
        l->viewStackDidShowView(this, view, info, animated);
    });
}

void CViewStackController::notifyDidHide(IWindow* view, bool animated)
{
    notifyListeners(
        [&](IViewStackControllerEvents* l) { l->viewStackDidHideView(this, view, animated); });
}

void CViewStackController::notifyDidResize(IWindow* view, bool animated)
{
    notifyListeners(
        [&](IViewStackControllerEvents* l) { l->viewStackDidResizeView(this, view, animated); });
}

// --- navigation bar
// -------------------------------------------------------------------------------

CStringUtf8 CViewStackController::backText(BackText source) const
{
    if (source == BackText::BundleFirst) {
        CStringUtf8 only;
        if (onlyBackText(only)) {
            return only;
        }
    }
    if (m_views.size() >= 2) {
        const CViewStackItemInfo* below = m_views[m_views.size() - 2].info;
        return below != nullptr ? below->text(below->backKey) : CStringUtf8();
    }
    if (m_views.size() == 1 && m_rootHasBack && m_views.front().info != nullptr) {
        const CViewStackItemInfo* root = m_views.front().info;
        return root->text(root->backKey);
    }
    return {};
}

void CViewStackController::updateNavigationBar(BackText source)
{
    const CViewStackItemInfo* top = topInfo();
    if (m_backButtonEnabled && isLiveWindow(m_backButton)) {
        if (m_useBackText) {
            m_backButton->setText(backText(source));
        }
        const std::size_t threshold = m_rootHasBack ? 0 : 1;
        if (m_views.size() > threshold) {
            if (!m_backButton->isVisible()) {
                placeTitleForBackButton(true);
            }
        } else if (m_backButton->isVisible()) {
            readyAnimator(m_backButton->uiKind());
            // The title goes back only when it was moved aside: a back button that the skin
            // shows at first would otherwise send the title to a saved position never taken.
            IWindow* movedTitle = m_savedTitlePosition.isNull() ? nullptr : m_title;
            QtViewStackAnimatorBase::placeWindows(m_backButton, false, movedTitle,
                                                  m_savedTitlePosition);
        }
    }
    if (isLiveWindow(m_title)) {
        m_title->setText(top != nullptr ? top->title() : CStringUtf8());
        if (!m_title->isVisible()) {
            m_title->setVisible(true);
        }
    }
    if (isLiveWindow(m_rightButton)) {
        const CStringUtf8 right = top != nullptr ? top->text(top->rightKey) : CStringUtf8();
        m_rightButton->setText(right);
        if (!right.isEmpty() && !m_rightButton->isVisible()) {
            m_rightButton->setVisible(true);
        } else if (right.isEmpty() && m_rightButton->isVisible()) {
            m_rightButton->setVisible(false);
        }
    }
}

CPosition CViewStackController::titlePositionBesideBackButton()
{
    if (!isLiveWindow(m_title)) {
        return {};
    }
    if (auto* control = dynamic_cast<IControl*>(m_title)) {
        m_savedTitlePosition = control->position();
    } else {
        m_savedTitlePosition = m_title->windowRect();
    }
    CPosition moved = m_savedTitlePosition;
    const std::int32_t d =
        (isLiveWindow(m_backButton) ? m_backButton->windowRect().width : 0) + kTitleGap;
    if (moved.hAnchor == 0) {
        moved.x += d;
    } else if (moved.hAnchor == 1) {
        moved.width -= d;
    }
    return moved;
}

void CViewStackController::placeTitleForBackButton(bool showBackButton)
{
    const std::size_t threshold = m_rootHasBack ? 0 : 1;
    if (!m_backButtonEnabled || m_views.size() <= threshold) {
        return;
    }
    const CPosition moved = titlePositionBesideBackButton();
    IWindow* title = isLiveWindow(m_title) ? m_title : nullptr;
    if (showBackButton) {
        if (m_backButton != nullptr) {
            readyAnimator(m_backButton->uiKind());
        }
        QtViewStackAnimatorBase::placeWindows(m_backButton, true, title, moved);
    } else {
        QtViewStackAnimatorBase::placeWindows(nullptr, false, title, moved);
    }
}

// --- the stack
// ------------------------------------------------------------------------------------

void CViewStackController::push(IWindow* view, CViewStackItemInfo* info, bool animated)
{
    SCL_ASSERT(!m_views.empty(), "!m_views.empty()", "sclviewstackcontroller", "push");
    // A second push while a slide runs (a fast double tap) must not lose its page: the running
    // slide is finished first, as popToView does.
    if (animated) {
        finishRunningAnimation();
    }
    IWindow* below = m_views.back().view;
    const bool groupWasPending = isGroupPending();
    QtViewStackAnimatorBase* animator = nullptr;
    if (animated) {
        animator = readyAnimator(m_views.front().view->uiKind());
        if (animator != nullptr) {
            animator->preparePush(below, view, false);
        }
        notifyWillHide(below, true);
    } else {
        notifyWillHide(below, false);
        below->setVisible(false);
        view->setVisible(true);
    }
    takeView(view);
    m_views.push_back({view, info});
    notifyWillShow(view, info, animated);
    updateNavigationBar(BackText::BundleFirst);
    if (animated) {
        if (animator == nullptr) {
            // No animator for this backend: the slide ends at once.
            below->setVisible(false);
            view->setVisible(true);
            notifyDidHide(below, true);
            refreshView(view);
            notifyDidShow(view, info, true);
        } else if (!groupWasPending) {
            animator->start();
        }
        return;
    }
    notifyDidHide(below, false);
    refreshView(view);
    notifyDidShow(view, info, false);
}

void CViewStackController::pop(bool animated)
{
    if (m_views.size() < 2) {
        return;
    }
    const CEntry top = m_views.back();
    IWindow* newTop = m_views[m_views.size() - 2].view;
    QtViewStackAnimatorBase* animator = nullptr;
    if (animated) {
        if (isAnimatorRunning()) {
            return;
        }
        animator = readyAnimator(m_views.front().view->uiKind());
        if (animator != nullptr) {
            animator->preparePop(top.view, newTop, true);
        }
    }
    notifyWillHide(top.view, animated);
    m_views.pop_back();
    delete top.info;
    const CViewStackItemInfo* newInfo = topInfo();
    notifyWillShow(newTop, newInfo, animated);
    updateNavigationBar(BackText::BundleFirst);
    if (animated && animator != nullptr) {
        animator->start();
        return;
    }
    top.view->setVisible(false);
    newTop->setVisible(true);
    notifyDidHide(top.view, animated);
    refreshView(newTop);
    notifyDidShow(newTop, newInfo, animated);
    closeView(top.view);
}

void CViewStackController::removeTopEntryQuietly(IWindow* target, bool announceTarget)
{
    const CEntry top = m_views.back();
    notifyWillHide(top.view, false);
    m_views.pop_back();
    delete top.info;
    if (announceTarget && m_views.back().view == target) {
        notifyWillShow(target, m_views.back().info, false);
    }
    notifyDidHide(top.view, false);
    closeView(top.view);
}

void CViewStackController::popToView(IWindow* view)
{
    SCL_ASSERT(!m_views.empty(), "!m_views.empty()", "sclviewstackcontroller", "popToView");
    finishRunningAnimation();
    while (m_views.size() >= 2 && m_views.back().view != view) {
        removeTopEntryQuietly(view, true);
    }
    const CEntry top = m_views.back();
    top.view->setVisible(true);
    updateNavigationBar(BackText::FromInfos);
    refreshView(top.view);
    notifyDidShow(top.view, top.info, false);
}

void CViewStackController::popToRoot(bool animated)
{
    if (m_views.size() < 2) {
        return;
    }
    finishRunningAnimation();
    const std::size_t keep = animated ? 2 : 1;
    while (m_views.size() > keep) {
        // Erase the entry just below the top (animated) or the top itself.
        const std::size_t index = m_views.size() - (animated ? 2 : 1);
        const CEntry entry = m_views[index];
        notifyWillHide(entry.view, false);
        m_views.erase(m_views.begin() + static_cast<std::ptrdiff_t>(index));
        delete entry.info;
        if (m_views.size() == 1) {
            notifyWillShow(m_views.front().view, m_views.front().info, false);
        }
        notifyDidHide(entry.view, false);
        closeView(entry.view);
    }
    if (animated) {
        pop(true);
        return;
    }
    const CEntry root = m_views.front();
    root.view->setVisible(true);
    updateNavigationBar(BackText::FromInfos);
    refreshView(root.view);
    notifyDidShow(root.view, root.info, false);
}

void CViewStackController::insertView(IWindow* view, CViewStackItemInfo* info, IWindow* before)
{
    if (m_views.empty()) {
        delete info;
        closeView(view);
        return;
    }
    const auto found = std::find_if(m_views.begin(), m_views.end(),
                                    [before](const CEntry& e) { return e.view == before; });
    if (found == m_views.end()) {
        push(view, info, false);
        return;
    }
    takeView(view);
    view->setVisible(false);
    m_views.insert(found, {view, info});
}

void CViewStackController::removeView(IWindow* view)
{
    if (m_views.size() < 2) {
        return;
    }
    if (m_views.back().view == view) {
        pop(false);
        return;
    }
    const auto found = std::find_if(m_views.begin(), m_views.end(),
                                    [view](const CEntry& e) { return e.view == view; });
    if (found == m_views.end()) {
        return;
    }
    const CEntry entry = *found;
    m_views.erase(found);
    delete entry.info;
    closeView(entry.view);
}

void CViewStackController::replaceView(IWindow* oldView, IWindow* newView)
{
    const auto found = std::find_if(m_views.begin(), m_views.end(),
                                    [oldView](const CEntry& e) { return e.view == oldView; });
    if (found != m_views.end()) {
        takeView(newView);
        found->view = newView;
    }
}

void CViewStackController::show()
{
    SCL_ASSERT(!m_views.empty(), "!m_views.empty()", "sclviewstackcontroller", "show");
    const CEntry top = m_views.back();
    if (!top.view->isWindow()) {
        return;
    }
    notifyWillShow(top.view, top.info, false);
    if (!top.view->isVisible()) {
        top.view->setVisible(true);
    }
    updateNavigationBar(BackText::FromInfos);
    refreshView(top.view);
    notifyDidShow(top.view, top.info, false);
}

void CViewStackController::hide()
{
    SCL_ASSERT(!m_views.empty() && m_views.back().view->isWindow(), "topView->isWindow()",
               "sclviewstackcontroller", "hide");
    IWindow* top = m_views.back().view;
    notifyWillHide(top, false);
    if (top->isVisible()) {
        top->setVisible(false);
    }
    if (m_backButtonEnabled && isLiveWindow(m_backButton) && m_backButton->isVisible()) {
        m_backButton->setVisible(false);
    }
    for (IWindow* control : {m_title, m_rightButton}) {
        if (isLiveWindow(control) && control->isVisible()) {
            control->setVisible(false);
        }
    }
    notifyDidHide(top, false);
}

} // namespace Poker::scl
