#include "controls/widgets/sclwidgetprogressbar.h"

#include "base/qt_text.h"
#include "controls/core/scleventdelivery.h"
#include "controls/core/sclfont.h"
#include "controls/core/sclimage.h"
#include "controls/core/scltextpainter.h"

#include <QPainter>

#include <algorithm>

namespace Poker::scl {

using orv::base::CStringUtf8;
using orv::base::toQString;

namespace {

QWidget* progressParentWidget(IWindow* parent)
{
    if (parent == nullptr || !parent->isWindow() || !parent->qObject()->isWidgetType()) {
        return nullptr;
    }
    return static_cast<QWidget*>(parent->qObject());
}

} // namespace

IProgressBar* IProgressBar::createInstance(int kind, int orientation)
{
    if (kind == uiKindQuick) {
        return nullptr; // the Qt Quick backend will build its progress bar here
    }
    if (kind != uiKindWidgets) {
        return nullptr;
    }
    return new CWidgetProgressBar(orientation);
}

CWidgetProgressBar::CWidgetProgressBar(int orientation)
    : CProgressBarImpl<CWidgetControl>(orientation)
{}

CWidgetProgressBar::~CWidgetProgressBar()
{
    releaseWindowOnDestruction();
}

QProgressBar* CWidgetProgressBar::progressBar() const
{
    return isWindow() ? qobject_cast<QProgressBar*>(qObject()) : nullptr;
}

void CWidgetProgressBar::setOrientation(int orientation)
{
    IProgressBar::setOrientation(orientation);
    if (isWindow()) {
        progressBar()->setOrientation(orientation == 1 ? Qt::Horizontal : Qt::Vertical);
    }
}

void CWidgetProgressBar::setFormat(const CStringUtf8& format)
{
    IProgressBar::setFormat(format);
    if (isWindow()) {
        progressBar()->setFormat(toQString(m_format));
    }
}

void CWidgetProgressBar::create(IWindow* parent, const CPosition& position, const CFontDesc& font,
                                unsigned style, int id)
{
    setDefaultDrawing(m_images.isEmpty());
    CSavedParams saved = saveParams(style);
    auto* bar = new QtCustomProgressBar(progressParentWidget(parent));
    postCreateControlAndRestoreParams(bar, id, saved);
    if (isWindow()) {
        bar->setAlignment(Qt::Alignment(QFlag(alignmentFlags(position.hAnchor, position.vAnchor))));
        bar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        IProgressBar::create(parent, position, font, style, id);
    }
}

int CWidgetProgressBar::minimum() const
{
    return progressBar()->minimum();
}

void CWidgetProgressBar::setMinimum(int value)
{
    progressBar()->setMinimum(value);
    invalidate();
}

int CWidgetProgressBar::maximum() const
{
    return progressBar()->maximum();
}

void CWidgetProgressBar::setMaximum(int value)
{
    progressBar()->setMaximum(value);
    invalidate();
}

int CWidgetProgressBar::value() const
{
    return progressBar()->value();
}

void CWidgetProgressBar::setValue(int value)
{
    progressBar()->setValue(value);
    invalidate();
}

bool CWidgetProgressBar::isTextVisible() const
{
    return progressBar()->isTextVisible();
}

void CWidgetProgressBar::setTextVisible(bool visible)
{
    progressBar()->setTextVisible(visible);
}

CPosition CWidgetProgressBar::fillArea() const
{
    const QProgressBar* bar = progressBar();
    const int width = bar->width();
    const int height = bar->height();
    if (bar->maximum() == bar->minimum()) {
        return CPosition(); // an empty range has nothing to fill
    }
    const double fraction =
        std::clamp(fillFraction(bar->minimum(), bar->maximum(), bar->value()), 0.0, 1.0);
    if (isHorizontal()) {
        return CPosition(0, 0, static_cast<int>(fraction * width), height);
    }
    return CPosition(0, 0, width, static_cast<int>(fraction * height));
}

QtCustomProgressBar::QtCustomProgressBar(QWidget* parent) : QProgressBar(parent) {}

QtCustomProgressBar::~QtCustomProgressBar() = default;

void QtCustomProgressBar::paintEvent(QPaintEvent* event)
{
    const CEventDeliveryScope delivery;
    auto* owner = dynamic_cast<CWidgetProgressBar*>(IWindow::fromQObject(this));
    if (owner == nullptr || owner->isDefaultDrawing() || owner->images().isEmpty()) {
        QProgressBar::paintEvent(event);
        return;
    }
    const CImageMatrix& images = owner->images();
    QPainter painter(this);
    const CPosition whole(0, 0, width(), height());
    int fillRow = 0;
    if (images.rows() >= 2) {
        images.imageAt(0, 0).draw(painter, whole);
        fillRow = 1;
    }
    const CPosition area = owner->fillArea();
    if (area.width > 0 && area.height > 0) {
        drawPixmapInto(images.imageAt(0, fillRow).pixmap(), painter, area, area, 255, 255);
    }
    if (isTextVisible()) {
        const CFontDesc& shownFont = owner->isAltFontActive() ? owner->altFont() : owner->font();
        paintControlText(painter, toQString(owner->valueText()), whole, 1, 1, shownFont, *owner,
                         owner->isAdjustFont() ? 1 : 0);
    }
}

} // namespace Poker::scl
