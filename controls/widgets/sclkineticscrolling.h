#pragma once
// The one QScroller set-up of the widget scroll areas and touch lists: flick with the left mouse
// button (or touch only), a long deceleration, and optional overshoot at the ends.
//
// Threads: GUI thread only.

class QObject;

namespace Poker::scl {

// overshootMode 2: the content may be dragged and thrown past its ends; other values: not.
void enableKineticScrolling(QObject* target, bool touchOnly, int overshootMode);
void disableKineticScrolling(QObject* target);

} // namespace Poker::scl
