#include "controls/widgets/sclwidgettrackbar.h"

#include "controls/core/scleventdelivery.h"
#include "controls/core/sclimage.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyleOptionSlider>

#include <string>

namespace Poker::scl {

using orv::base::CStringUtf8;

const char* const kVerticalSliderStyleTemplate =
    "QSlider::groove:vertical { border: 1px solid #808080; } QSlider::handle:vertical { border: "
    "1px solid #808080; height: %1px; margin-left: %2px; margin-top: %3px; margin-right: %4px; "
    "margin-bottom: %5px; }";
const char* const kHorizontalSliderStyleTemplate =
    "QSlider::groove:horizontal { border: 1px solid #808080; } QSlider::handle:horizontal {  "
    "border: 1px solid #808080;  width: %1px;  margin-left: %2px;  margin-top: %3px;  "
    "margin-right: %4px;  margin-bottom: %5px; }";

namespace {

QPointer<CWidgetTrackBarProxyStyle> gTrackBarProxyStyle;

QWidget* sliderParentWidget(IWindow* parent)
{
    if (parent == nullptr || !parent->isWindow() || !parent->qObject()->isWidgetType()) {
        return nullptr;
    }
    return static_cast<QWidget*>(parent->qObject());
}

CWidgetTrackBar* sliderOwner(const QObject* object)
{
    return dynamic_cast<CWidgetTrackBar*>(IWindow::fromQObject(object));
}

} // namespace

CStringUtf8 formatSliderStyleSheet(const char* sheetTemplate, int a1, int a2, int a3, int a4,
                                   int a5)
{
    const int values[5] = {a1, a2, a3, a4, a5};
    std::string out;
    for (const char* at = sheetTemplate; *at != '\0'; ++at) {
        if (*at != '%') {
            out += *at;
            continue;
        }
        const char next = at[1];
        if (next == '\0') {
            break; // a final "%" is dropped
        }
        ++at;
        if (next >= '1' && next <= '5') {
            out += std::to_string(values[next - '1']);
        } else {
            out += next;
        }
    }
    return CStringUtf8(out.c_str());
}

ITrackBar* ITrackBar::createInstance(int kind, ITrackBarEvents* eventProcessor)
{
    if (kind == uiKindQuick) {
        return nullptr; // the Qt Quick backend will build its slider here
    }
    if (kind != uiKindWidgets) {
        return nullptr;
    }
    return new CWidgetTrackBar(eventProcessor);
}

CWidgetTrackBar::CWidgetTrackBar(ITrackBarEvents* eventProcessor)
    : CTrackBarImpl<CWidgetControl>(eventProcessor)
{}

CWidgetTrackBar::~CWidgetTrackBar()
{
    releaseWindowOnDestruction();
}

QSlider* CWidgetTrackBar::slider() const
{
    return isWindow() ? qobject_cast<QSlider*>(qObject()) : nullptr;
}

void CWidgetTrackBar::create(IWindow* parent, const CPosition& position, unsigned flags, int id)
{
    setDefaultDrawing(m_images.isEmpty());
    CSavedParams saved = saveParams(flags);
    auto* qSlider = new QtCustomSlider(m_vertical, sliderParentWidget(parent));
    postCreateControlAndRestoreParams(qSlider, id, saved);
    if (isWindow()) {
        qSlider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        ITrackBar::create(parent, position, flags, id);
    }
}

int CWidgetTrackBar::minimum() const
{
    return slider()->minimum();
}

void CWidgetTrackBar::setMinimum(int value)
{
    const QSignalBlocker blocker(slider());
    slider()->setMinimum(value);
}

int CWidgetTrackBar::maximum() const
{
    return slider()->maximum();
}

void CWidgetTrackBar::setMaximum(int value)
{
    const QSignalBlocker blocker(slider());
    slider()->setMaximum(value);
}

int CWidgetTrackBar::singleStep() const
{
    return slider()->singleStep();
}

void CWidgetTrackBar::setSingleStep(int value)
{
    const QSignalBlocker blocker(slider());
    slider()->setSingleStep(value);
}

int CWidgetTrackBar::pageStep() const
{
    return slider()->pageStep();
}

void CWidgetTrackBar::setPageStep(int value)
{
    const QSignalBlocker blocker(slider());
    slider()->setPageStep(value);
}

int CWidgetTrackBar::value() const
{
    return slider()->value();
}

void CWidgetTrackBar::setValue(int value)
{
    const QSignalBlocker blocker(slider());
    slider()->setValue(value);
}

bool CWidgetTrackBar::isSliderDown() const
{
    return isWindow() && slider()->isSliderDown();
}

void CWidgetTrackBar::setSliderDown(bool down)
{
    const QSignalBlocker blocker(slider());
    slider()->setSliderDown(down);
}

CStringUtf8 CWidgetTrackBar::textStyleSheet() const
{
    if (m_thumbImages.isEmpty()) {
        return CStringUtf8();
    }
    const CTextOffset& offset = textOffset();
    if (m_vertical) {
        return formatSliderStyleSheet(kVerticalSliderStyleTemplate, m_thumbImages.cellHeight(),
                                      offset.left, offset.top, offset.right, offset.bottom);
    }
    return formatSliderStyleSheet(kHorizontalSliderStyleTemplate, m_thumbImages.cellWidth(),
                                  offset.left, offset.top, offset.right, offset.bottom);
}

CWidgetTrackBarProxyStyle::CWidgetTrackBarProxyStyle() : QProxyStyle(static_cast<QStyle*>(nullptr))
{}

CWidgetTrackBarProxyStyle* CWidgetTrackBarProxyStyle::instance()
{
    if (gTrackBarProxyStyle.isNull()) {
        gTrackBarProxyStyle = new CWidgetTrackBarProxyStyle;
        // Lives as long as the application; sliders only refer to it.
        gTrackBarProxyStyle->setParent(QCoreApplication::instance());
    }
    return gTrackBarProxyStyle.data();
}

int CWidgetTrackBarProxyStyle::styleHint(StyleHint hint, const QStyleOption* option,
                                         const QWidget* widget, QStyleHintReturn* returnData) const
{
    switch (hint) {
    case QStyle::SH_Slider_AbsoluteSetButtons:
        return 0;
    case QStyle::SH_Slider_PageSetButtons:
        return static_cast<int>(Qt::LeftButton | Qt::MiddleButton);
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

QtCustomSlider::QtCustomSlider(bool vertical, QWidget* parent)
    : QSlider(vertical ? Qt::Vertical : Qt::Horizontal, parent)
{
    setStyle(CWidgetTrackBarProxyStyle::instance());
    setTracking(true);
    connect(this, &QSlider::valueChanged, this, &QtCustomSlider::onValueChanged);
    connect(this, &QSlider::sliderReleased, this, &QtCustomSlider::onSliderReleased);
}

QtCustomSlider::~QtCustomSlider()
{
    disconnect(this, nullptr, this, nullptr);
}

void QtCustomSlider::onValueChanged(int value)
{
    const CEventDeliveryScope delivery;
    if (CWidgetTrackBar* owner = sliderOwner(this)) {
        owner->notifyValueChanged(value);
    }
}

void QtCustomSlider::onSliderReleased()
{
    const CEventDeliveryScope delivery;
    if (CWidgetTrackBar* owner = sliderOwner(this)) {
        owner->notifyReleased();
    }
}

QRect QtCustomSlider::handleRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

void QtCustomSlider::paintEvent(QPaintEvent* event)
{
    const CEventDeliveryScope delivery;
    CWidgetTrackBar* owner = sliderOwner(this);
    if (owner == nullptr || owner->isDefaultDrawing() || owner->images().isEmpty() ||
        owner->thumbImages().isEmpty()) {
        QSlider::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if ((owner->visualState() & visualDisabled) != 0) {
        painter.setOpacity(painter.opacity() * kDisabledOpacity);
    }
    owner->images().imageAt(0, 0).draw(painter, CPosition(0, 0, width(), height()));

    const QRect handle = handleRect();
    // A skin without a fill picture shows groove and handle only.
    if (!owner->progressImages().isEmpty()) {
        CPosition filled(0, 0, width(), height());
        if (orientation() == Qt::Vertical) {
            const int top = (handle.top() + handle.bottom()) / 2;
            filled.y = top;
            filled.height = height() - top;
        } else {
            filled.width = (handle.left() + handle.right()) / 2 + 1;
        }
        if (filled.width > 0 && filled.height > 0) {
            const CImage& fill = owner->progressImages().imageAt(0, 0);
            drawPixmapInto(fill.pixmap(), painter, filled, filled, 255, 255);
        }
    }

    const CImageMatrix& thumbs = owner->thumbImages();
    const bool hovered = (owner->visualState() & visualHovered) != 0 &&
                         (owner->styleFlags() & styleHasHotImage) != 0 && thumbs.rows() > 1;
    const CImage& thumb = thumbs.imageAt(0, hovered ? 1 : 0);
    thumb.draw(painter, CPoint(handle.left(), handle.top()));
}

} // namespace Poker::scl
