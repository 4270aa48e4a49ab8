#pragma once
// Installs the widget backend's parts of core operations that need Qt Widgets: the gradient
// painting of control backgrounds and the control text painter (sclwidgettextpainter.h). The
// program calls it once after the QApplication exists, before the first window; calling it again
// does nothing more.
//
// Threads: GUI thread.

namespace Poker::scl {

void initWidgetBackend();

} // namespace Poker::scl
