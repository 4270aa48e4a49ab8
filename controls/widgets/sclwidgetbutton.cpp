#include "controls/widgets/sclwidgetbutton.h"

#include "base/qt_text.h"
#include "controls/core/scleventdelivery.h"
#include "controls/core/sclfont.h"
#include "controls/core/scltextpainter.h"
#include "controls/widgets/sclpresstimer.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace Poker::scl {

using orv::base::CStringUtf8;
using orv::base::fromQString;
using orv::base::toQString;

namespace {

QWidget* buttonParentWidget(IWindow* parent)
{
    if (parent == nullptr || !parent->isWindow() || !parent->qObject()->isWidgetType()) {
        return nullptr;
    }
    return static_cast<QWidget*>(parent->qObject());
}

bool isButtonArrowKey(QEvent* event)
{
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

IButton* IButton::createInstance(int kind, IButtonEvents* eventProcessor, bool clickOnHold,
                                 bool adjustWidth)
{
    if (kind == uiKindQuick) {
        return nullptr; // the Qt Quick backend will build its button here
    }
    if (kind != uiKindWidgets) {
        return nullptr;
    }
    return new CWidgetButton(eventProcessor, clickOnHold, adjustWidth);
}

CWidgetButton::CWidgetButton(IButtonEvents* eventProcessor, bool clickOnHold, bool adjustWidth)
    : CButtonImpl<CWidgetControl>(eventProcessor, clickOnHold, adjustWidth)
{}

CWidgetButton::~CWidgetButton()
{
    releaseWindowOnDestruction();
}

QtImageButton* CWidgetButton::imageButton() const
{
    return isWindow() ? qobject_cast<QtImageButton*>(qObject()) : nullptr;
}

void CWidgetButton::create(IWindow* parent, const CPosition& position, const CStringUtf8& text,
                           const CFontDesc& font, unsigned flags, int id, const CFontDesc* altFont,
                           const CFontDesc* hoverFont)
{
    setDefaultDrawing(m_images.isEmpty());
    CSavedParams saved = saveParams(flags);
    auto* button = new QtImageButton(toQString(displayText(text)), id, buttonParentWidget(parent),
                                     m_clickOnHold);
    postCreateControlAndRestoreParams(button, id, saved);
    if (isWindow()) {
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        IButton::create(parent, position, text, font, flags, id, altFont, hoverFont);
    }
}

bool CWidgetButton::isDown() const
{
    return isWindow() && imageButton()->isDown();
}

void CWidgetButton::setDown(bool down)
{
    if (isWindow()) {
        imageButton()->setDown(down);
    }
}

bool CWidgetButton::isCheckable() const
{
    return isWindow() && imageButton()->isCheckable();
}

void CWidgetButton::setCheckable(bool checkable)
{
    if (isWindow()) {
        imageButton()->setCheckable(checkable);
    }
}

bool CWidgetButton::isChecked() const
{
    return isWindow() && imageButton()->isChecked();
}

void CWidgetButton::setChecked(bool checked)
{
    if (isWindow()) {
        imageButton()->setChecked(checked);
    }
}

bool CWidgetButton::autoRepeat() const
{
    return isWindow() && imageButton()->autoRepeat();
}

void CWidgetButton::setAutoRepeat(bool autoRepeat)
{
    if (isWindow()) {
        imageButton()->setAutoRepeat(autoRepeat);
    }
}

void CWidgetButton::click()
{
    if (isWindow() && isEnabled()) {
        imageButton()->click();
    }
}

void CWidgetButton::setTabStop(bool tabStop)
{
    qWidget()->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
}

void CWidgetButton::refreshText(const CStringUtf8& text)
{
    if (isWindow()) {
        imageButton()->setText(toQString(text));
    }
}

void CWidgetButton::getText(CStringUtf8& text) const
{
    text = isWindow() ? fromQString(imageButton()->text()) : CStringUtf8();
}

CStringUtf8 CWidgetButton::textStyleSheet() const
{
    CStringUtf8 sheet = CButtonImpl<CWidgetControl>::textStyleSheet();
    sheet += "background-color: transparent; }";
    return sheet;
}

QtImageButton::QtImageButton(const QString& text, int role, QWidget* parent, bool clickOnHold)
    : QPushButton(text, parent)
{
    if (role == 1 || role == 5) {
        setDefault(true);
    }
    // The dialog may hold the button inside a panel: it is the button's window.
    QDialog* dialog = parent != nullptr ? qobject_cast<QDialog*>(parent->window()) : nullptr;
    if (role == 0 && dialog != nullptr) {
        connect(this, &QAbstractButton::clicked, dialog, &QDialog::reject);
    } else if (role == 1 && dialog != nullptr) {
        connect(this, &QAbstractButton::clicked, dialog, &QDialog::accept);
    } else {
        connect(this, &QAbstractButton::clicked, this, &QtImageButton::onClick);
        if (clickOnHold) {
            connect(this, &QAbstractButton::pressed, this, &QtImageButton::onPress);
        }
    }
}

QtImageButton::~QtImageButton()
{
    disconnect(this, nullptr, this, nullptr);
    delete m_pressTimer.data();
}

CWidgetButton* QtImageButton::owner() const
{
    return dynamic_cast<CWidgetButton*>(IWindow::fromQObject(this));
}

void QtImageButton::setTotalOpacity(qreal opacity)
{
    m_totalOpacity = opacity;
    repaint();
}

void QtImageButton::dropPressTimer()
{
    if (CPressTimer* timer = m_pressTimer.data()) {
        timer->stop();
        disconnect(timer, nullptr, this, nullptr);
        timer->deleteLater();
    }
    m_pressTimer = nullptr;
}

void QtImageButton::onClick(bool /*checked*/)
{
    const CEventDeliveryScope delivery;
    CWidgetButton* button = owner();
    if (button == nullptr) {
        return;
    }
    if (!button->clickOnHold()) {
        button->notifyClicked();
        return;
    }
    if (m_pressTimer.isNull()) {
        return; // the hold has already reported this press
    }
    dropPressTimer();
    button->notifyClicked();
    update();
}

void QtImageButton::onPress()
{
    const CEventDeliveryScope delivery;
    dropPressTimer();
    CPressTimer* timer = createPressTimer();
    m_pressTimer = timer;
    connect(timer, &CPressTimer::timeout, this, &QtImageButton::onPressTimerFired);
    timer->start(IButton::kClickOnHoldMs);
    update();
}

void QtImageButton::onPressTimerFired()
{
    const CEventDeliveryScope delivery;
    if (m_pressTimer.isNull()) {
        return;
    }
    dropPressTimer();
    if (isDown()) {
        if (CWidgetButton* button = owner()) {
            button->notifyClicked();
        }
    }
    update();
}

bool QtImageButton::event(QEvent* event)
{
    const CEventDeliveryScope delivery;
    if (isButtonArrowKey(event)) {
        return false;
    }
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        if (CWidgetButton* button = owner()) {
            button->invalidate();
        } else if (isVisible() && updatesEnabled()) {
            update();
        }
    }
    return QPushButton::event(event);
}

void QtImageButton::mousePressEvent(QMouseEvent* event)
{
    const CEventDeliveryScope delivery;
    CWidgetButton* button = owner();
    // The hold timer decides when the pressed look shows: keep the base from painting it now.
    const bool holdsUpdates = button != nullptr && button->clickOnHold();
    if (holdsUpdates) {
        setUpdatesEnabled(false);
    }
    QPushButton::mousePressEvent(event);
    if (holdsUpdates) {
        setUpdatesEnabled(true);
    }
    if (QWidget::mouseGrabber() == nullptr) {
        grabMouse();
        m_mouseGrabbed = true;
    }
}

void QtImageButton::mouseReleaseEvent(QMouseEvent* event)
{
    const CEventDeliveryScope delivery;
    if (m_mouseGrabbed) {
        m_mouseGrabbed = false;
        if (QWidget::mouseGrabber() == this) {
            releaseMouse();
        }
    }
    QPushButton::mouseReleaseEvent(event);
}

void QtImageButton::paintEvent(QPaintEvent* event)
{
    const CEventDeliveryScope delivery;
    CWidgetButton* button = owner();
    if (button == nullptr || button->isDefaultDrawing() || button->images().isEmpty()) {
        QPushButton::paintEvent(event);
        return;
    }
    const CImageMatrix& images = button->images();
    const unsigned flags = button->styleFlags();
    IButton::CPaintRow look =
        IButton::paintRow(button->visualState(), flags, isHoldPending() && button->clickOnHold());
    // A skin strip with fewer rows than its flags announce shows its first row.
    if (look.row >= images.rows()) {
        look.row = 0;
    }
    QPainter painter(this);
    painter.setOpacity(look.opacity * (painter.opacity() * m_totalOpacity));
    const CPosition background(0, 0, width(), height());
    images.imageAt(0, look.row).draw(painter, background);

    const CButtonIcon& icon = button->icon();
    if (!icon.m_images.isEmpty() && look.row < icon.m_images.rows()) {
        const CImage& iconImage = icon.m_images.imageAt(0, look.row);
        const CPosition at(background.x + icon.m_position.x, background.y + icon.m_position.y,
                           icon.m_position.hasWidth ? icon.m_position.width : iconImage.width(),
                           icon.m_position.hasHeight ? icon.m_position.height : iconImage.height());
        iconImage.draw(painter, at);
    }

    const QString shown = text();
    if (shown.isEmpty()) {
        return;
    }
    const CFontDesc* font = &button->font();
    if ((flags & styleHasHotImage) != 0 && look.row == 2) {
        font = &button->hoverFont();
    } else if (look.row != 0) {
        font = &button->altFont();
    }
    paintControlText(painter, shown, button->textRect(background), button->textAlignment(),
                     button->textVerticalAlignment(), *font, *button,
                     button->isAdjustFont() ? 1 : 0);
}

} // namespace Poker::scl
