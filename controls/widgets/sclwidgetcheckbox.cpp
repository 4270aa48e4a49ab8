#include "controls/widgets/sclwidgetcheckbox.h"

#include "base/qt_text.h"
#include "controls/core/sclassert.h"
#include "controls/core/scleventdelivery.h"
#include "controls/core/sclfont.h"
#include "controls/core/sclimagematrix.h"
#include "controls/core/sclresizerule.h"
#include "controls/core/scltextpainter.h"

#include <QButtonGroup>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>

namespace Poker::scl {

using orv::base::CStringUtf8;
using orv::base::fromQString;
using orv::base::toQString;

namespace {

QPointer<QButtonGroup> gCurrentRadioGroup;

QWidget* checkBoxParentWidget(IWindow* parent)
{
    if (parent == nullptr || !parent->isWindow() || !parent->qObject()->isWidgetType()) {
        return nullptr;
    }
    return static_cast<QWidget*>(parent->qObject());
}

CWidgetCheckBox* checkBoxOwner(const QObject* object)
{
    return dynamic_cast<CWidgetCheckBox*>(IWindow::fromQObject(object));
}

bool isCheckBoxArrowKey(QEvent* event)
{
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Up || key == Qt::Key_Down;
}

void setCheckBoxIndicatorIcon(QAbstractButton* button, const CImageMatrix& images)
{
    if (images.isEmpty()) {
        return;
    }
    button->setIcon(QIcon(images.imageAt(0, 0).pixmap()));
    button->setIconSize(QSize(images.cellWidth(), images.cellHeight()));
}

} // namespace

ICheckBox* ICheckBox::createInstance(int kind, ICheckBoxEvents* eventProcessor)
{
    SCL_ASSERT(eventProcessor != nullptr, "eventProcessor != nullptr", "icheckbox",
               "createInstance");
    if (kind == uiKindQuick) {
        return nullptr; // the Qt Quick backend will build its check box here
    }
    if (kind != uiKindWidgets) {
        return nullptr;
    }
    return new CWidgetCheckBox(eventProcessor);
}

QButtonGroup* currentRadioGroup()
{
    return gCurrentRadioGroup.data();
}

CWidgetCheckBox::CWidgetCheckBox(ICheckBoxEvents* eventProcessor)
    : CCheckBoxImpl<CWidgetControl>(eventProcessor)
{}

CWidgetCheckBox::~CWidgetCheckBox()
{
    releaseWindowOnDestruction();
}

QAbstractButton* CWidgetCheckBox::abstractButton() const
{
    return isWindow() ? qobject_cast<QAbstractButton*>(qObject()) : nullptr;
}

void CWidgetCheckBox::create(IWindow* parent, const CPosition& position, const CStringUtf8& text,
                             const CFontDesc& font, unsigned flags, int id,
                             const CFontDesc* altFont)
{
    setDefaultDrawing(m_images.isEmpty());
    m_radio = hasRadioStyle() || ((flags & styleRadioAny) != 0 && !isWindow());
    CSavedParams saved = saveParams(flags);
    QWidget* parentWidget = checkBoxParentWidget(parent);
    QAbstractButton* button = nullptr;
    if (m_radio) {
        button = new QtCustomRadioButton(parentWidget, m_images, (flags & styleRadioNewGroup) != 0);
    } else {
        button = new QtCustomCheckBox(parentWidget, m_images);
    }
    postCreateControlAndRestoreParams(button, id, saved);
    if (isWindow()) {
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        ICheckBox::create(parent, position, text, font, flags, id, altFont);
    }
}

bool CWidgetCheckBox::isDown() const
{
    return isWindow() && abstractButton()->isDown();
}

bool CWidgetCheckBox::isChecked() const
{
    if (!isWindow()) {
        return false;
    }
    if (m_radio) {
        return abstractButton()->isChecked();
    }
    const auto* box = qobject_cast<const QCheckBox*>(qObject());
    return box != nullptr && box->checkState() == Qt::Checked;
}

void CWidgetCheckBox::setChecked(bool checked, bool notify)
{
    if (!isWindow() || isChecked() == checked) {
        return;
    }
    if (notify && isEnabled()) {
        click();
    } else {
        QAbstractButton* button = abstractButton();
        const QSignalBlocker blocker(button);
        if (auto* box = qobject_cast<QCheckBox*>(button)) {
            box->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        } else {
            button->setChecked(checked);
        }
    }
    invalidate();
}

void CWidgetCheckBox::click()
{
    if (isWindow() && isEnabled()) {
        abstractButton()->click();
    }
}

void CWidgetCheckBox::refreshText(const CStringUtf8& text)
{
    if (isWindow()) {
        abstractButton()->setText(toQString(text));
    }
}

void CWidgetCheckBox::getText(CStringUtf8& text) const
{
    text = isWindow() ? fromQString(abstractButton()->text()) : CStringUtf8();
}

CStringUtf8 CWidgetCheckBox::textStyleSheet() const
{
    CStringUtf8 sheet = CCheckBoxImpl<CWidgetControl>::textStyleSheet();
    sheet += "background-color: transparent; }";
    return sheet;
}

void CWidgetCheckBox::paintIndicator(QWidget* widget, const QString& text, int row,
                                     double opacityFactor)
{
    // A skin strip with fewer rows than its flags announce shows its first row.
    if (row >= m_images.rows()) {
        row = 0;
    }
    QPainter painter(widget);
    painter.setOpacity(painter.opacity() * opacityFactor);
    const CImage& indicator = m_images.imageAt(0, row);
    CSize size(indicator.width(), indicator.height());
    if (isScaledByForm()) {
        const CControlScaler scaler = controlScaler();
        size = CSize(scaler.scaleX(size.width), scaler.scaleY(size.height));
    }
    const int top = (widget->height() - size.height) / 2;
    indicator.draw(painter, CPosition(0, top, size.width, size.height));
    if (text.isEmpty()) {
        return;
    }
    const CFontDesc& shownFont = row == 0 ? font() : altFont();
    const CTextOffset& offset = textOffset();
    const CPosition area(offset.left, offset.top, widget->width() - offset.left,
                         widget->height() - offset.top);
    paintControlText(painter, text, area, 0, 1, shownFont, *this, isAdjustFont() ? 1 : 0);
}

QtCustomCheckBox::QtCustomCheckBox(QWidget* parent, const CImageMatrix& images) : QCheckBox(parent)
{
    setCheckBoxIndicatorIcon(this, images);
    connect(this, &QCheckBox::stateChanged, this, &QtCustomCheckBox::onStateChanged);
}

QtCustomCheckBox::~QtCustomCheckBox()
{
    disconnect(this, nullptr, this, nullptr);
}

void QtCustomCheckBox::onStateChanged(int /*state*/)
{
    const CEventDeliveryScope delivery;
    if (CWidgetCheckBox* owner = checkBoxOwner(this)) {
        owner->notifyStateChanged();
    }
}

bool QtCustomCheckBox::event(QEvent* event)
{
    const CEventDeliveryScope delivery;
    if (isCheckBoxArrowKey(event)) {
        return false;
    }
    return QCheckBox::event(event);
}

void QtCustomCheckBox::mousePressEvent(QMouseEvent* event)
{
    const CEventDeliveryScope delivery;
    QCheckBox::mousePressEvent(event);
    grabMouse();
    m_mouseGrabbed = true;
}

void QtCustomCheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    const CEventDeliveryScope delivery;
    if (m_mouseGrabbed) {
        m_mouseGrabbed = false;
        releaseMouse();
    }
    QCheckBox::mouseReleaseEvent(event);
}

void QtCustomCheckBox::paintEvent(QPaintEvent* event)
{
    const CEventDeliveryScope delivery;
    CWidgetCheckBox* owner = checkBoxOwner(this);
    if (owner == nullptr || owner->isDefaultDrawing() || owner->images().isEmpty()) {
        QCheckBox::paintEvent(event);
        return;
    }
    const int state = owner->visualState();
    const int row = (state & visualPressed) != 0 ? 1 : 0;
    owner->paintIndicator(this, text(), row,
                          (state & visualDisabled) != 0 ? kDisabledOpacity : 1.0);
}

QtCustomRadioButton::QtCustomRadioButton(QWidget* parent, const CImageMatrix& images, bool newGroup)
    : QRadioButton(parent)
{
    setCheckBoxIndicatorIcon(this, images);
    if (!gCurrentRadioGroup.isNull() && gCurrentRadioGroup->parent() != parent) {
        gCurrentRadioGroup = nullptr;
    }
    if (newGroup) {
        // Owned by the parent widget; a radio button without a parent owns its group itself.
        QObject* groupOwner = parent != nullptr ? static_cast<QObject*>(parent) : this;
        gCurrentRadioGroup = new QButtonGroup(groupOwner);
    }
    if (!gCurrentRadioGroup.isNull()) {
        gCurrentRadioGroup->addButton(this, -1);
    }
    connect(this, &QRadioButton::toggled, this, &QtCustomRadioButton::onStateChanged);
}

QtCustomRadioButton::~QtCustomRadioButton()
{
    disconnect(this, nullptr, this, nullptr);
}

void QtCustomRadioButton::onStateChanged(bool checked)
{
    const CEventDeliveryScope delivery;
    if (!checked) {
        return;
    }
    if (CWidgetCheckBox* owner = checkBoxOwner(this)) {
        owner->notifyStateChanged();
    }
}

bool QtCustomRadioButton::event(QEvent* event)
{
    const CEventDeliveryScope delivery;
    if (isCheckBoxArrowKey(event)) {
        return false;
    }
    return QRadioButton::event(event);
}

void QtCustomRadioButton::mousePressEvent(QMouseEvent* event)
{
    const CEventDeliveryScope delivery;
    QRadioButton::mousePressEvent(event);
    grabMouse();
    m_mouseGrabbed = true;
}

void QtCustomRadioButton::mouseReleaseEvent(QMouseEvent* event)
{
    const CEventDeliveryScope delivery;
    if (m_mouseGrabbed) {
        m_mouseGrabbed = false;
        releaseMouse();
    }
    QRadioButton::mouseReleaseEvent(event);
}

void QtCustomRadioButton::paintEvent(QPaintEvent* event)
{
    const CEventDeliveryScope delivery;
    CWidgetCheckBox* owner = checkBoxOwner(this);
    if (owner == nullptr || owner->isDefaultDrawing() || owner->images().isEmpty()) {
        QRadioButton::paintEvent(event);
        return;
    }
    const int state = owner->visualState();
    const unsigned flags = owner->styleFlags();
    const bool hasHover = (flags & styleHasHotImage) != 0;
    int row = 0;
    double factor = 1.0;
    if ((state & visualDisabled) != 0) {
        if ((flags & styleHasDisabledImage) != 0) {
            row = hasHover ? 3 : 2;
        } else {
            factor = kDisabledOpacity;
        }
    } else if ((state & visualPressed) != 0) {
        row = 1;
    } else if ((state & visualHovered) != 0 && hasHover) {
        row = 2;
    }
    owner->paintIndicator(this, text(), row, factor);
}

} // namespace Poker::scl
