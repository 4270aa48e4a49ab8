#include "controls/widgets/sclwidgetstatic.h"

#include "base/qt_text.h"
#include "controls/core/sclcharacterimages.h"
#include "controls/widgets/qtcustomlabel.h"

#include <QMovie>
#include <QSignalBlocker>

namespace Poker::scl {

using orv::base::CStringUtf8;
using orv::base::toQString;

IStatic* IStatic::createInstance(int kind, CCharacterImages* characters)
{
    if (kind == uiKindQuick) {
        // The Qt Quick backend fills this in when it exists.
        return nullptr;
    }
    if (kind != uiKindWidgets) {
        return nullptr;
    }
    return new CWidgetStatic(characters);
}

CWidgetStatic::CWidgetStatic(CCharacterImages* characters) : CStaticImpl(characters) {}

CWidgetStatic::~CWidgetStatic() = default;

QLabel* CWidgetStatic::label() const
{
    return static_cast<QLabel*>(qWidget());
}

bool CWidgetStatic::isRichText() const
{
    if (m_plainText) {
        return false;
    }
    return label()->textFormat() == Qt::RichText || IStatic::isRichText();
}

void CWidgetStatic::create(IWindow* parent, const CPosition& position, const CStringUtf8& text,
                           const CFontDesc& font, std::uint32_t flags, std::int32_t id)
{
    CSavedParams saved = saveParams(flags);
    QWidget* parentWidget = nullptr;
    if (parent != nullptr && parent->isWindow() && parent->qObject()->isWidgetType()) {
        parentWidget = static_cast<QWidget*>(parent->qObject());
    }
    auto* newLabel = new QtCustomLabel(parentWidget);
    postCreateControlAndRestoreParams(newLabel, id, saved);
    if (isWindow()) {
        IStatic::create(parent, position, text, font, flags, id);
    }
}

void CWidgetStatic::showImage(int column, int row)
{
    IStatic::showImage(column, row);
    if (!isWindow() || !hasShownCell()) {
        return;
    }
    QLabel* own = label();
    const CImage& cell = m_images.imageAt(m_imageColumn, m_imageRow);
    if (cell.isAnimated()) {
        const QString source = toQString(cell.resolvedPath());
        QMovie* movie = own->movie();
        if (movie == nullptr || movie->fileName() != source) {
            movie = new QMovie(source, QByteArray(), own);
            movie->setBackgroundColor(Qt::transparent);
            const QSize logical(cell.width(), cell.height());
            if (logical != QSize(cell.loadedSize().width, cell.loadedSize().height)) {
                movie->setScaledSize(logical);
            }
            own->setMovie(movie);
        }
        if (movie->state() != QMovie::Running) {
            movie->start();
        }
    } else if (QMovie* movie = own->movie()) {
        movie->stop();
        own->setMovie(nullptr);
    }
}

bool CWidgetStatic::wordWrap() const
{
    return label()->wordWrap();
}

void CWidgetStatic::setWordWrap(bool wrap)
{
    label()->setWordWrap(wrap);
}

QString CWidgetStatic::paintedText() const
{
    if (m_characterImages != nullptr) {
        return QString();
    }
    if (wordWrap() || isRichText() || isAdjustFont()) {
        return toQString(m_text);
    }
    const int flags = m_plainText ? 0 : Qt::TextShowMnemonic;
    return toQString(CControlText::elidedText(m_text, font(), label()->width(), flags));
}

void CWidgetStatic::refreshText(const CStringUtf8& /*text*/)
{
    QLabel* own = label();
    if (m_characterImages != nullptr) {
        const QSignalBlocker blocker(own);
        own->setText(QString());
    } else if (own->movie() == nullptr) {
        const QSignalBlocker blocker(own);
        // Outside data never becomes rich text or a link in the label.
        if (m_plainText) {
            own->setTextFormat(Qt::PlainText);
        } else if (own->textFormat() == Qt::PlainText) {
            own->setTextFormat(Qt::AutoText);
        }
        own->setText(paintedText());
    }
    invalidate();
}

CStringUtf8 CWidgetStatic::textStyleSheet() const
{
    CStringUtf8 sheet = CWidgetControl::textStyleSheet();
    sheet += "background-color: transparent; }";
    return sheet;
}

} // namespace Poker::scl
