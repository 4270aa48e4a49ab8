// The single-view animations of the view-stack controller: views on no stack slide, fade or
// resize, with will-notices here and did-notices from the animator at the end.
#include "controls/core/iwindow.h"
#include "controls/core/sclviewstackanimatorbase.h"
#include "controls/core/sclviewstackcontroller.h"

namespace Poker::scl {

void CViewStackController::slideViews(const std::vector<IWindow*>& views, std::uint32_t edges,
                                      bool show, bool start)
{
    if (views.empty() || views.front() == nullptr || !views.front()->isWindow()) {
        return;
    }
    finishRunningAnimation();
    QtViewStackAnimatorBase* animator = readyAnimator(views.front()->uiKind());
    for (IWindow* view : views) {
        if (view == nullptr || !view->isWindow()) {
            continue;
        }
        if (show) {
            notifyWillShow(view, nullptr, true);
        } else {
            notifyWillHide(view, true);
        }
        if (animator != nullptr && m_animator == animator) {
            animator->prepareSlide(view, show, edges);
        } else {
            // No animator for this backend: the view is where it ends at once.
            view->setVisible(show);
            if (show) {
                notifyDidShow(view, nullptr, false);
            } else {
                notifyDidHide(view, false);
            }
        }
    }
    if (start && animator != nullptr && m_animator == animator) {
        animator->start();
    }
}

void CViewStackController::slideInView(IWindow* view, std::uint32_t edges)
{
    slideViews({view}, edges, true, !isGroupPending());
}

void CViewStackController::slideOutView(IWindow* view, std::uint32_t edges)
{
    slideViews({view}, edges, false, !isGroupPending());
}

void CViewStackController::slideInViews(const std::vector<IWindow*>& views, std::uint32_t edges,
                                        bool start)
{
    slideViews(views, edges, true, start);
}

void CViewStackController::slideOutViews(const std::vector<IWindow*>& views, std::uint32_t edges,
                                         bool start)
{
    slideViews(views, edges, false, start);
}

void CViewStackController::slideInOutView(IWindow* view, bool in)
{
    if (view == nullptr || !view->isWindow()) {
        return;
    }
    if (in) {
        notifyWillShow(view, nullptr, true);
    } else {
        notifyWillHide(view, true);
    }
    if (isAnimatorRunning()) {
        view->setVisible(in);
        if (in) {
            notifyDidShow(view, nullptr, false);
        } else {
            notifyDidHide(view, false);
        }
        return;
    }
    const bool groupWasPending = isGroupPending();
    QtViewStackAnimatorBase* animator = readyAnimator(view->uiKind());
    if (animator == nullptr) {
        view->setVisible(in);
        if (in) {
            notifyDidShow(view, nullptr, false);
        } else {
            notifyDidHide(view, false);
        }
        return;
    }
    animator->prepareSlideInOut(view, in);
    if (!groupWasPending) {
        animator->start();
    }
}

void CViewStackController::fadeInView(IWindow* view, IWindow* viewToHide)
{
    if (view == nullptr || !view->isWindow()) {
        return;
    }
    const bool running = isAnimatorRunning();
    notifyWillShow(view, nullptr, !running);
    QtViewStackAnimatorBase* animator = running ? nullptr : readyAnimator(view->uiKind());
    if (animator == nullptr) {
        view->setVisible(true);
        if (viewToHide != nullptr && viewToHide != view && viewToHide->isWindow()) {
            viewToHide->setVisible(false);
        }
        notifyDidShow(view, nullptr, false);
        return;
    }
    const bool groupWasPending = isGroupPending();
    // The snapshot of the view to hide is what the new view fades in over.
    animator->prepareFade(view, viewToHide, true);
    if (viewToHide != nullptr && viewToHide != view && viewToHide->isWindow()) {
        viewToHide->setVisible(false);
    }
    if (!groupWasPending) {
        animator->start();
    }
}

void CViewStackController::fadeOutView(IWindow* view)
{
    if (view == nullptr || !view->isWindow()) {
        return;
    }
    const bool running = isAnimatorRunning();
    notifyWillHide(view, !running);
    QtViewStackAnimatorBase* animator = running ? nullptr : readyAnimator(view->uiKind());
    if (animator == nullptr) {
        view->setVisible(false);
        notifyDidHide(view, false);
        return;
    }
    const bool groupWasPending = isGroupPending();
    animator->prepareFade(view, nullptr, false);
    if (!groupWasPending) {
        animator->start();
    }
}

void CViewStackController::resizeView(IWindow* view, const CPosition& target)
{
    if (view == nullptr || !view->isWindow()) {
        return;
    }
    finishRunningAnimation();
    notifyWillResize(view, true);
    const bool groupWasPending = isGroupPending();
    QtViewStackAnimatorBase* animator = readyAnimator(view->uiKind());
    if (animator == nullptr) {
        view->setGeometry(target);
        notifyDidResize(view, false);
        return;
    }
    animator->resizeView(view, target);
    if (!groupWasPending) {
        animator->start();
    }
}

} // namespace Poker::scl
