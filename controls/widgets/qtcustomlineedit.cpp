#include "controls/widgets/qtcustomlineedit.h"

#include "controls/core/scleventdelivery.h"
#include "controls/core/sclimage.h"
#include "controls/widgets/sclwidgetedit.h"

#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>

namespace Poker::scl {

namespace {

CWidgetEdit* lineEditOwner(const QObject* object)
{
    return dynamic_cast<CWidgetEdit*>(IWindow::fromQObject(object));
}

} // namespace

QtCustomLineEdit::QtCustomLineEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent)
{
    setAttribute(Qt::WA_InputMethodEnabled);
    connect(this, &QLineEdit::textChanged, this, &QtCustomLineEdit::onTextChanged);
}

QtCustomLineEdit::~QtCustomLineEdit()
{
    disconnect(this, nullptr, this, nullptr);
}

void QtCustomLineEdit::onTextChanged(const QString& /*text*/)
{
    const CEventDeliveryScope delivery;
    if (CWidgetEdit* owner = lineEditOwner(this)) {
        owner->notifyTextChanged();
    }
}

void QtCustomLineEdit::keyPressEvent(QKeyEvent* event)
{
    const CEventDeliveryScope delivery;
    CWidgetEdit* owner = lineEditOwner(this);
    if (owner == nullptr || !owner->isHotKeyCapture() || owner->hotKeyKeys() == 0) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const CHotKeyResult result =
        IEdit::filterHotKey(event->key(), event->modifiers(), owner->hotKeyKeys(), true);
    if (result.action == CHotKeyResult::ignore) {
        return;
    }
    const QSignalBlocker blocker(this);
    if (result.action == CHotKeyResult::clearText) {
        setText(QString());
        return;
    }
    setText(result.text);
    if (!hasAcceptableInput()) {
        setText(QString());
    }
}

void QtCustomLineEdit::focusInEvent(QFocusEvent* event)
{
    const CEventDeliveryScope delivery;
    if (CWidgetEdit* owner = lineEditOwner(this)) {
        owner->onFocusIn();
    }
    QLineEdit::focusInEvent(event);
}

void QtCustomLineEdit::focusOutEvent(QFocusEvent* event)
{
    const CEventDeliveryScope delivery;
    if (CWidgetEdit* owner = lineEditOwner(this)) {
        owner->onFocusOut();
    }
    QLineEdit::focusOutEvent(event);
}

void QtCustomLineEdit::paintEvent(QPaintEvent* event)
{
    const CEventDeliveryScope delivery;
    CWidgetEdit* owner = lineEditOwner(this);
    if (owner != nullptr && !owner->isDefaultDrawing() && !owner->images().isEmpty()) {
        QPainter painter(this);
        const bool disabled = (owner->visualState() & visualDisabled) != 0;
        painter.setOpacity(painter.opacity() * (disabled ? kDisabledOpacity : 1.0));
        owner->images().imageAt(0, 0).draw(painter, CPosition(0, 0, width(), height()));
        painter.end();
    }
    QLineEdit::paintEvent(event);
}

} // namespace Poker::scl
