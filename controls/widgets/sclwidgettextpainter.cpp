#include "controls/widgets/sclwidgettextpainter.h"

#include "base/qt_text.h"
#include "controls/core/sclcontroltext.h"
#include "controls/core/sclcsscolor.h"
#include "controls/core/sclfont.h"
#include "controls/core/scltextpainter.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QTextBlock>
#include <QTextDocument>

// Qt's own blur of the drop shadows (exported by Qt Widgets, not declared in its public headers).
Q_DECL_IMPORT void qt_blurImage(QPainter* painter, QImage& blurImage, qreal radius, bool quality,
                                bool alphaOnly, int transposed = 0);

namespace Poker::scl {

namespace {

// Beyond this many entries a cache starts again empty: the working set of a screen is far
// smaller, and a bounded cache cannot grow with every text a long session shows.
constexpr int kTextPainterCacheLimit = 1024;

QHash<QString, int>& fittedSizeCache()
{
    static QHash<QString, int> cache;
    return cache;
}

QHash<QString, QImage>& shadowCache()
{
    static QHash<QString, QImage> cache;
    return cache;
}

// What painting a one-line plain text needs beyond its inputs: the fitted size, the elided
// text, the flags and (once painted) its shadow at the opacity it was made for.
struct CLineLayout
{
    int pixelSize = -1; // -1: the font's own
    QString toDraw;
    int flags = 0;
    QImage shadow;
    qreal shadowOpacity = -1;
};

QHash<QString, CLineLayout>& lineLayoutCache()
{
    static QHash<QString, CLineLayout> cache;
    return cache;
}

bool hasShadow(const CFontDesc& font)
{
    return font.shadowOffset().x != 0 || font.shadowBlurRadius() != 0 || font.shadowOffset().y != 0;
}

int pixelSizeOf(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

int horizontalFlag(int hAnchor)
{
    return hAnchor == 0 ? Qt::AlignLeft : (hAnchor == 2 ? Qt::AlignRight : Qt::AlignHCenter);
}

int verticalFlag(int vAnchor)
{
    return vAnchor == 0 ? Qt::AlignTop : (vAnchor == 2 ? Qt::AlignBottom : Qt::AlignVCenter);
}

// Blurs the text's pixels and paints them in the shadow colour.
QImage blurredShadow(QImage drawn, const CFontDesc& font)
{
    QImage blurred(drawn.size(), QImage::Format_ARGB32_Premultiplied);
    blurred.fill(0);
    {
        QPainter blurPainter(&blurred);
        qt_blurImage(&blurPainter, drawn, font.shadowBlurRadius(), false, true);
    }
    {
        QPainter colourPainter(&blurred);
        colourPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        colourPainter.fillRect(blurred.rect(), qColorOf(font.shadowColor()));
    }
    return blurred;
}

void drawRichText(QPainter& painter, const QString& given, QString copy, QRect rect, int hAnchor,
                  int vAnchor, const CFontDesc& font)
{
    const bool hadBreak = given.contains(QLatin1Char('\n'));
    QTextDocument document;
    if (hadBreak) {
        document.setTextWidth(rect.width());
        if (copy.endsWith(QLatin1Char('\n'))) {
            copy.chop(1);
        }
        copy.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    }
    if (hAnchor == 1) {
        copy =
            QStringLiteral("<div style=\"text-align: center;\">") + copy + QStringLiteral("</div>");
    } else if (hAnchor == 2) {
        copy =
            QStringLiteral("<div style=\"text-align: right;\">") + copy + QStringLiteral("</div>");
    }
    document.setHtml(copy);
    document.setDocumentMargin(1);
    document.setDefaultFont(font.qFont());
    QAbstractTextDocumentLayout::PaintContext context;
    const QColor textColour = qColorOf(font.color());
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        context.palette.setBrush(static_cast<QPalette::ColorGroup>(group), QPalette::Text,
                                 QBrush(textColour));
    }

    painter.save();
    QRectF box;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        box = box.united(layout->blockBoundingRect(block));
    }
    const int w = qRound(box.width());
    const int h = qRound(box.height());
    int left = rect.left();
    int top = rect.top();
    const int right = rect.right();
    const int bottom = rect.bottom();
    if (vAnchor == 1) {
        top += (bottom - h - top + 1) / 2;
    } else if (vAnchor == 2) {
        top = bottom - h + 1;
    }
    if (hAnchor == 1) {
        left += (right - w - left + 1) / 2;
    } else if (hAnchor == 2) {
        left = right - w + 1;
    }
    painter.translate(left, top);
    const QRect clip(0, 0, right - left + 1, bottom - top + 1);
    painter.setClipRect(clip, Qt::ReplaceClip);
    if (hasShadow(font)) {
        const int dx = font.shadowOffset().x;
        const int dy = font.shadowOffset().y;
        QImage drawn(clip.width() + dx, clip.height() + dy, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(0);
        {
            QPainter shadowPainter(&drawn);
            shadowPainter.setCompositionMode(QPainter::CompositionMode_Source);
            shadowPainter.setOpacity(painter.opacity());
            shadowPainter.setPen(painter.pen());
            shadowPainter.setBrush(painter.brush());
            shadowPainter.setFont(painter.font());
            shadowPainter.translate(dx, dy);
            layout->draw(&shadowPainter, context);
        }
        painter.drawImage(0, 0, blurredShadow(drawn, font));
    }
    painter.setOpacity(painter.opacity() * 0.95);
    layout->draw(&painter, context);
    painter.restore();
}

QString fontKey(const QFont& font, const CFontDesc& fontDesc)
{
    return font.key() + QLatin1Char('|') + QString::number(pixelSizeOf(font)) + QLatin1Char('|') +
           QString::number(fontDesc.shadowColor()) + QLatin1Char('|') +
           QString::number(fontDesc.shadowBlurRadius()) + QLatin1Char('|') +
           QString::number(fontDesc.shadowOffset().x) + QLatin1Char('|') +
           QString::number(fontDesc.shadowOffset().y);
}

template <class V> void insertBounded(QHash<QString, V>& cache, const QString& key, const V& value)
{
    if (cache.size() >= kTextPainterCacheLimit) {
        cache.clear();
    }
    cache.insert(key, value);
}

} // namespace

int fittedPixelSize(const QString& text, const QRect& rect, int flags, const QFont& font)
{
    QString key = text;
    key += QLatin1Char('\x1f') + QString::number(rect.width()) + QLatin1Char('x') +
           QString::number(rect.height()) + QLatin1Char('|') + QString::number(flags) +
           QLatin1Char('|') + font.key() + QLatin1Char('|') + QString::number(pixelSizeOf(font));
    QHash<QString, int>& cache = fittedSizeCache();
    const auto found = cache.constFind(key);
    if (found != cache.constEnd()) {
        return found.value();
    }
    QFont trial = font;
    int pixelSize = pixelSizeOf(font);
    // The box is measured at the rectangle's own place, so only the size matters.
    const QRect area(0, 0, rect.width(), rect.height());
    while (pixelSize >= kMinimumFittedPixelSize) {
        trial.setPixelSize(pixelSize);
        const QRect box = QFontMetrics(trial).boundingRect(area, flags, text);
        if (area.contains(box)) {
            break;
        }
        --pixelSize;
    }
    if (pixelSize < kMinimumFittedPixelSize) {
        pixelSize = kMinimumFittedPixelSize;
    }
    insertBounded(cache, key, pixelSize);
    return pixelSize;
}

QImage plainTextShadow(const QString& text, const CSize& size, int flags, const QFont& font,
                       const CFontDesc& fontDesc, double opacity)
{
    QString key = text;
    key += QLatin1Char('\x1f') + QString::number(size.width) + QLatin1Char('x') +
           QString::number(size.height) + QLatin1Char('|') + QString::number(flags) +
           QLatin1Char('|') + fontKey(font, fontDesc) + QLatin1Char('|') +
           QString::number(opacity, 'g', 6);
    QHash<QString, QImage>& cache = shadowCache();
    const auto found = cache.constFind(key);
    if (found != cache.constEnd()) {
        return found.value();
    }
    const int dx = fontDesc.shadowOffset().x;
    const int dy = fontDesc.shadowOffset().y;
    const int width = std::max(size.width + dx, 1);
    const int height = std::max(size.height + dy, 1);
    QImage drawn(width, height, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(0);
    {
        QPainter shadowPainter(&drawn);
        shadowPainter.setCompositionMode(QPainter::CompositionMode_Source);
        shadowPainter.setOpacity(opacity);
        shadowPainter.setPen(qColorOf(fontDesc.color()));
        shadowPainter.setFont(font);
        shadowPainter.drawText(QRect(dx, dy, size.width, size.height), flags, text);
    }
    const QImage shadow = blurredShadow(drawn, fontDesc);
    insertBounded(cache, key, shadow);
    return shadow;
}

CTextPainterCacheCounts textPainterCacheCounts()
{
    return CTextPainterCacheCounts{fittedSizeCache().size(), shadowCache().size(),
                                   lineLayoutCache().size()};
}

void clearTextPainterCaches()
{
    fittedSizeCache().clear();
    shadowCache().clear();
    lineLayoutCache().clear();
}

namespace {

int shrinkFlags(int hAnchor, int vAnchor, bool wordWrap)
{
    int flags = Qt::TextDontClip | Qt::TextSingleLine;
    if (wordWrap) {
        flags |= Qt::TextWordWrap;
    }
    if (hAnchor >= 0 && hAnchor <= 2) {
        flags |= horizontalFlag(hAnchor);
    }
    if (vAnchor >= 0 && vAnchor <= 2) {
        flags |= verticalFlag(vAnchor);
    }
    return flags;
}

// A text without line breaks: its layout (fitted size, elided text, flags) and its shadow are
// kept, so a repaint costs one look-up, the shadow's blit and the text itself.
void drawPlainLine(QPainter& painter, const QString& text, const QRect& rect, int hAnchor,
                   int vAnchor, const CFontDesc& font, int options)
{
    const QFont& ownFont = font.qFont();
    const bool plainOnly = (options & textPainterPlainText) != 0;
    QString key = text;
    key += QLatin1Char('\x1f') + QString::number(rect.width()) + QLatin1Char('x') +
           QString::number(rect.height()) + QLatin1Char('|') + QString::number(hAnchor) +
           QLatin1Char('|') + QString::number(vAnchor) + QLatin1Char('|') +
           QString::number(options & (textPainterShrinkToFit | textPainterPlainText)) +
           QLatin1Char('|') + ownFont.key();
    if (hasShadow(font)) {
        key += QLatin1Char('|') + QString::number(font.color()) + QLatin1Char('|') +
               QString::number(font.shadowColor()) + QLatin1Char('|') +
               QString::number(font.shadowBlurRadius()) + QLatin1Char('|') +
               QString::number(font.shadowOffset().x) + QLatin1Char('|') +
               QString::number(font.shadowOffset().y);
    }
    QHash<QString, CLineLayout>& cache = lineLayoutCache();
    auto found = cache.find(key);
    if (found == cache.end()) {
        CLineLayout layout;
        QFont fitted = ownFont;
        if ((options & textPainterShrinkToFit) != 0) {
            const int pixelSize =
                fittedPixelSize(text, rect, shrinkFlags(hAnchor, vAnchor, false), ownFont);
            if (pixelSize != pixelSizeOf(ownFont)) {
                layout.pixelSize = pixelSize;
                fitted.setPixelSize(pixelSize);
            }
        }
        const int mnemonic = plainOnly ? 0 : Qt::TextShowMnemonic;
        layout.toDraw =
            QFontMetrics(fitted).elidedText(text, Qt::ElideRight, rect.width(), mnemonic);
        layout.flags = horizontalFlag(hAnchor) | verticalFlag(vAnchor) | mnemonic;
        if (cache.size() >= kTextPainterCacheLimit) {
            cache.clear();
        }
        found = cache.insert(key, layout);
    }
    CLineLayout& layout = found.value();
    QFont drawingFont = ownFont;
    if (layout.pixelSize > 0) {
        drawingFont.setPixelSize(layout.pixelSize);
    }
    painter.setPen(qColorOf(font.color()));
    painter.setFont(drawingFont);
    if (hasShadow(font)) {
        if (layout.shadow.isNull() || layout.shadowOpacity != painter.opacity()) {
            layout.shadow = plainTextShadow(layout.toDraw, CSize(rect.width(), rect.height()),
                                            layout.flags, drawingFont, font, painter.opacity());
            layout.shadowOpacity = painter.opacity();
        }
        painter.drawImage(rect.topLeft(), layout.shadow);
    }
    painter.setOpacity(painter.opacity() * 0.95);
    painter.drawText(rect, layout.flags, layout.toDraw);
}

} // namespace

void drawControlText(QPainter& painter, const QString& text, const CPosition& position, int hAnchor,
                     int vAnchor, const CFontDesc& font, const CControlText& textPart, int options)
{
    const CTextOffset& offset = textPart.textOffset();
    QRect rect =
        position.toQRect().adjusted(offset.left, offset.top, -offset.right, -offset.bottom);
    const bool plainOnly = (options & textPainterPlainText) != 0;
    const int mnemonic = plainOnly ? 0 : Qt::TextShowMnemonic;
    const int hFlag = horizontalFlag(hAnchor);

    const bool hadBreak = text.contains(QLatin1Char('\n'));
    QString copy = text;
    if (hadBreak && copy.endsWith(QLatin1Char('\n'))) {
        copy.chop(1);
        if (copy.isEmpty()) {
            return;
        }
    }
    const bool multiLine = copy.contains(QLatin1Char('\n'));
    if (!plainOnly && CControlText::isMarkup(copy)) {
        drawRichText(painter, text, copy, rect, hAnchor, vAnchor, font);
        return;
    }

    if (!hadBreak) {
        drawPlainLine(painter, text, rect, hAnchor, vAnchor, font, options);
        return;
    }

    QFont drawingFont = font.qFont();
    const CFontDesc* measuringFont = &font;
    CFontDesc shrunk;
    if ((options & textPainterShrinkToFit) != 0) {
        int flags = Qt::TextDontClip | Qt::TextSingleLine;
        if (hadBreak) {
            flags |= Qt::TextWordWrap;
        }
        if (hAnchor >= 0 && hAnchor <= 2) {
            flags |= hFlag;
        }
        if (vAnchor >= 0 && vAnchor <= 2) {
            flags |= verticalFlag(vAnchor);
        }
        const int pixelSize = fittedPixelSize(copy, rect, flags, drawingFont);
        if (pixelSize != pixelSizeOf(drawingFont)) {
            drawingFont.setPixelSize(pixelSize);
            shrunk = font;
            shrunk.setPointSize(pixelSize * 72.0 / 96.0);
            measuringFont = &shrunk;
        }
    }

    QString toDraw = copy;
    bool elided = false;
    if (!hadBreak || !multiLine) {
        toDraw = QFontMetrics(drawingFont).elidedText(copy, Qt::ElideRight, rect.width(), mnemonic);
        elided = toDraw != copy;
    }
    int flags = 0;
    if (hadBreak && (multiLine || elided)) {
        flags = hFlag | Qt::TextWordWrap | mnemonic;
        toDraw = text;
        if (vAnchor != 0) {
            const int h =
                textPart.textSize(orv::base::fromQString(text), rect.width(), measuringFont).height;
            if (vAnchor == 1) {
                rect.setTop(rect.top() + (rect.bottom() - h - rect.top() + 1) / 2);
            } else if (vAnchor == 2) {
                rect.setTop(rect.bottom() - h + 1);
            }
        }
    } else {
        flags = hFlag | verticalFlag(vAnchor) | mnemonic;
    }

    painter.setPen(qColorOf(font.color()));
    painter.setFont(drawingFont);
    if (hasShadow(font)) {
        const QImage shadow = plainTextShadow(toDraw, CSize(rect.width(), rect.height()), flags,
                                              drawingFont, font, painter.opacity());
        painter.drawImage(rect.topLeft(), shadow);
    }
    painter.setOpacity(painter.opacity() * 0.95);
    painter.drawText(rect, flags, toDraw);
}

} // namespace Poker::scl
