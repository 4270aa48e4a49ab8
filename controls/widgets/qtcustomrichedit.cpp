#include "controls/widgets/qtcustomrichedit.h"

#include "base/qt_text.h"
#include "controls/core/scleventdelivery.h"
#include "controls/core/sclimage.h"
#include "controls/widgets/sclwidgetrichedit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>

namespace Poker::scl {

namespace {

CWidgetRichEdit* richEditOwner(const QObject* object)
{
    return dynamic_cast<CWidgetRichEdit*>(IWindow::fromQObject(object));
}

bool isRichEditArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}

// The document of the control: images come from its resources only, which the control
// fills from its named images; Qt's own loading would read file addresses and search paths.
class CRichEditDocument : public QTextDocument
{
public:
    explicit CRichEditDocument(QObject* parent) : QTextDocument(parent) {}

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type == QTextDocument::ImageResource) {
            return QVariant();
        }
        return QTextDocument::loadResource(type, name);
    }
};

} // namespace

QtCustomRichEdit::QtCustomRichEdit(QWidget* parent) : QTextBrowser(parent)
{
    setAttribute(Qt::WA_InputMethodEnabled);
    auto* document = new CRichEditDocument(this);
    // As the browser's own document: no undo history (a chat grows for hours).
    document->setUndoRedoEnabled(false);
    setDocument(document);
    connect(this, &QTextEdit::textChanged, this, &QtCustomRichEdit::onTextChanged);
    connect(this, &QTextBrowser::anchorClicked, this, &QtCustomRichEdit::onAnchorClicked);
    connect(this, &QWidget::customContextMenuRequested, this,
            &QtCustomRichEdit::onCustomContextMenuRequested);
}

QtCustomRichEdit::~QtCustomRichEdit()
{
    disconnect(this, nullptr, this, nullptr);
}

void QtCustomRichEdit::onTextChanged()
{
    const CEventDeliveryScope delivery;
    if (CWidgetRichEdit* owner = richEditOwner(this)) {
        owner->onTextChanged();
    }
}

void QtCustomRichEdit::onAnchorClicked(const QUrl& link)
{
    const CEventDeliveryScope delivery;
    if (CWidgetRichEdit* owner = richEditOwner(this)) {
        owner->onAnchorClicked(orv::base::fromQString(link.url()));
    }
}

void QtCustomRichEdit::onCustomContextMenuRequested(const QPoint& pos)
{
    const CEventDeliveryScope delivery;
    if (CWidgetRichEdit* owner = richEditOwner(this)) {
        const QPoint global = mapToGlobal(pos);
        owner->onContextMenuRequested(CPoint(global.x(), global.y()), CPoint(pos.x(), pos.y()));
    }
}

bool QtCustomRichEdit::event(QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        const CEventDeliveryScope delivery;
        CWidgetRichEdit* owner = richEditOwner(this);
        if (owner != nullptr && !owner->images().isEmpty()) {
            QPainter painter(this);
            const bool disabled = (owner->visualState() & visualDisabled) != 0;
            painter.setOpacity(painter.opacity() * (disabled ? kDisabledOpacity : 1.0));
            owner->images().imageAt(0, 0).draw(painter, CPosition(0, 0, width(), height()));
        }
    }
    return QTextBrowser::event(event);
}

void QtCustomRichEdit::keyPressEvent(QKeyEvent* event)
{
    const CEventDeliveryScope delivery;
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        CWidgetRichEdit* owner = richEditOwner(this);
        if (owner == nullptr || !owner->acceptsReturn()) {
            event->ignore(); // the parent (a dialog's default button) takes it
            return;
        }
    }
    QTextBrowser::keyPressEvent(event);
    if (isRichEditArrowKey(key)) {
        if (CWidgetRichEdit* owner = richEditOwner(this)) {
            owner->checkTextColor();
        }
    }
}

QMimeData* QtCustomRichEdit::createMimeDataFromSelection() const
{
    // A new object, not the base's: that one fills its formats from the selection when read,
    // over any text put into it.
    auto* mime = new QMimeData;
    if (const CWidgetRichEdit* owner = richEditOwner(this)) {
        mime->setText(orv::base::toQString(owner->textWithImageKeys()));
    } else {
        mime->setText(textCursor().selectedText());
    }
    return mime;
}

void QtCustomRichEdit::insertFromMimeData(const QMimeData* source)
{
    if (source == nullptr || !source->formats().contains(QStringLiteral("text/plain"))) {
        return; // markup and pictures from outside never enter the document
    }
    QTextCursor cursor = textCursor();
    cursor.insertText(source->text());
    setTextCursor(cursor);
    ensureCursorVisible();
}

} // namespace Poker::scl
