#pragma once
// The font of every text of the control library: a plain value filled from a skin's font node
// (face, size, style flags, quality, colour, shadow, the rules by which it grows with its form)
// that builds the matching QFont the first time somebody asks for it.
//
// Skins may name a face the way a design tool does ("OpenSansBold", "Roboto-LightItalic");
// building the QFont turns such a name into an installed family plus a weight
// (resolveFace). The installed families are taken from the font database once, at the first
// resolution: families registered later (the content's "fonts" folder) are not seen, so they
// must be registered before the first font is built.
//
// Colours are 0xAABBGGRR: red in the low byte, alpha in the top one.
//
// GUI thread: building a QFont needs the application's font database. The family list itself
// is safe to read from any thread.

#include "base/string_utf8.h"
#include "controls/core/sclgeometry.h"
#include "controls/core/sclresizerule.h"

#include <QString>

#include <cstdint>
#include <memory>

class QFont;
class QFontMetrics;
class QStringList;

namespace Poker::scl {

// Points to pixels at 96 pixels per 72 points, truncated toward zero (saturating).
std::int32_t pointsToPixels(double points);
double pixelsToPoints(std::int32_t pixels);

class CFontDesc
{
public:
    // The skin's "quality" words; only kQualityNonAntialiased changes the QFont.
    static constexpr std::int32_t kQualityDefault = 0;
    static constexpr std::int32_t kQualityDraft = 1;
    static constexpr std::int32_t kQualityProof = 2;
    static constexpr std::int32_t kQualityNonAntialiased = 3;
    static constexpr std::int32_t kQualityAntialiased = 4;
    static constexpr std::int32_t kQualityClearType = 5;

    static constexpr std::uint32_t kDefaultColor = 0xFF000000U; // opaque black

    // "Arial", 10 points, not bold, italic or underlined, quality 5, opaque black.
    CFontDesc();
    CFontDesc(const orv::base::CStringUtf8& faceName, bool bold, bool italic, bool underline,
              std::int32_t quality, double pointSize, std::uint32_t color,
              const CResizeRule& resizeRules, const CResizeRule& altResizeRules);
    // Copies every attribute; the copy builds its own QFont on first use.
    CFontDesc(const CFontDesc& other);
    // Drops this description's QFont and copies the attributes; the resolved family name is
    // left as it was (it means nothing until the next QFont is built).
    CFontDesc& operator=(const CFontDesc& other);
    ~CFontDesc();

    // The requested face: the family, or the family followed by style words.
    const orv::base::CStringUtf8& faceName() const { return m_faceName; }
    // The bare family as set by setFace (setStyle leaves it).
    const orv::base::CStringUtf8& family() const { return m_family; }
    double pointSize() const { return m_pointSize; }
    bool isBold() const { return m_bold; }
    bool isItalic() const { return m_italic; }
    bool isUnderline() const { return m_underline; }
    std::int32_t quality() const { return m_quality; }
    std::uint32_t color() const { return m_color; }
    std::int32_t shadowBlurRadius() const { return m_shadowBlurRadius; }
    std::uint32_t shadowColor() const { return m_shadowColor; }
    const CPoint& shadowOffset() const { return m_shadowOffset; }
    const CResizeRule& resizeRules() const { return m_resizeRules; }
    const CResizeRule& altResizeRules() const { return m_altResizeRules; }
    // The size as loaded: rescaling with the form always starts from it.
    double basePointSize() const { return m_basePointSize; }

    // Each compares first: an equal value keeps the built QFont, a different one drops it.
    // Sets the face and the family both.
    void setFace(const orv::base::CStringUtf8& faceName);
    // The face becomes the family followed by the style, or the bare family for an empty style
    // or one that says "normal" or "regular" (in any case).
    void setStyle(const orv::base::CStringUtf8& style);
    // basePointSize is not touched.
    void setPointSize(double pointSize);
    void setBold(bool bold);
    void setItalic(bool italic);
    void setUnderline(bool underline);
    void setQuality(std::int32_t quality);

    // Not part of the QFont: these keep it.
    void setColor(std::uint32_t color) { m_color = color; }
    void setShadowBlurRadius(std::int32_t radius) { m_shadowBlurRadius = radius; }
    void setShadowColor(std::uint32_t color) { m_shadowColor = color; }
    void setShadowOffset(const CPoint& offset) { m_shadowOffset = offset; }
    // Stores the rules for BOTH layouts; call setAltResizeRules afterwards for a different
    // alternative rule.
    void setResizeRules(const CResizeRule& rules);
    void setAltResizeRules(const CResizeRule& rules) { m_altResizeRules = rules; }
    void setBasePointSize(double pointSize) { m_basePointSize = pointSize; }

    // The QFont of the current attributes, built on first use. The reference stays valid
    // until the next attribute change, assignment or setQFont.
    const QFont& qFont() const;
    // Metrics of qFont(), kept with it, so measuring does not build them per call.
    const QFontMetrics& fontMetrics() const;
    // The family name the QFont was built with (builds it when needed).
    const orv::base::CStringUtf8& resolvedFamily() const;
    // Takes a copy of `font` as the QFont and reads the attributes back from it: face and
    // family = its family; points = its pixel size x 72 / 96 when it has one, else its point
    // size - 1; bold from weight >= 58; quality 5, colour black, no shadow. The resolved family
    // and the resize rules stay.
    void setQFont(const QFont& font);

    struct CFaceResolution
    {
        QString family;
        int weight = 50;
    };
    // The installed family and QFont weight (25..87) a skin's face name stands for: the name
    // itself when installed, else after splitting CamelCase, removing slant words, then weight
    // words, then "Book", stopping at the first installed name. A name that never matches is
    // used as it ends up; a trailing hyphen left by removed words is dropped.
    static CFaceResolution resolveFace(const QString& faceName, bool bold);

    // Replaces the installed family list (tests, which pin the families they resolve against).
    static void setInstalledFamilies(const QStringList& families);
    // The next resolution takes the list from the font database again.
    static void forgetInstalledFamilies();

private:
    void dropFont();
    void createQFont() const;

    mutable std::unique_ptr<QFont> m_font;
    mutable std::unique_ptr<QFontMetrics> m_metrics;
    orv::base::CStringUtf8 m_faceName;
    orv::base::CStringUtf8 m_family;
    mutable orv::base::CStringUtf8 m_resolvedFamily;
    double m_pointSize = 10.0;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    std::int32_t m_quality = kQualityClearType;
    std::uint32_t m_color = kDefaultColor;
    std::int32_t m_shadowBlurRadius = 0;
    std::uint32_t m_shadowColor = 0;
    CPoint m_shadowOffset;
    CResizeRule m_resizeRules;
    CResizeRule m_altResizeRules;
    double m_basePointSize = 10.0;
};

} // namespace Poker::scl
