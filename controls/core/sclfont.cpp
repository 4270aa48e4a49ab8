#include "controls/core/sclfont.h"

#include "base/qt_text.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QSet>
#include <QStringList>

#include <cmath>
#include <limits>
#include <mutex>

namespace Poker::scl {

namespace {

using FamilySet = QSet<QString>;

// The installed families, taken once and then only read; a resolution holds its own reference,
// so replacing the list (tests) never pulls it from under a running lookup.
struct FontFamilyRegistry
{
    std::mutex mutex;
    std::shared_ptr<const FamilySet> families;
};

FontFamilyRegistry& fontFamilyRegistry()
{
    static FontFamilyRegistry registry;
    return registry;
}

std::shared_ptr<const FamilySet> installedFontFamilies()
{
    FontFamilyRegistry& registry = fontFamilyRegistry();
    const std::lock_guard<std::mutex> lock(registry.mutex);
    if (!registry.families) {
        auto families = std::make_shared<FamilySet>();
        const QStringList installed = QFontDatabase().families();
        families->reserve(installed.size());
        for (const QString& family : installed) {
            families->insert(family);
        }
        registry.families = std::move(families);
    }
    return registry.families;
}

bool isFaceLetter(QChar c)
{
    const char16_t unit = c.unicode();
    if (unit < 128) {
        return (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z');
    }
    return c.isLetter();
}

// "OpenSansBold" -> "Open Sans Bold": a space before every upper-case letter that follows a
// lower-case one.
QString splitCamelCase(const QString& name)
{
    QString split;
    split.reserve(name.size() + 4);
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (i > 0 && isFaceLetter(c) && c == c.toUpper()) {
            const QChar before = name.at(i - 1);
            if (isFaceLetter(before) && before == before.toLower()) {
                split.append(QLatin1Char(' '));
            }
        }
        split.append(c);
    }
    return split;
}

// Collapses the double spaces left by removed words and trims. A hyphen left at the end by a
// removed word ("Roboto-LightItalic" -> "Roboto-") goes too: no family ends in one, and asking
// for it would make Qt substitute another face.
void tidyFaceName(QString& name)
{
    name.replace(QLatin1String("  "), QLatin1String(" "));
    name = name.trimmed();
    while (name.endsWith(QLatin1Char('-'))) {
        name.chop(1);
        name = name.trimmed();
    }
}

bool containsAny(const QString& name, std::initializer_list<QLatin1String> words)
{
    for (const QLatin1String& word : words) {
        if (name.contains(word)) {
            return true;
        }
    }
    return false;
}

void removeAll(QString& name, std::initializer_list<QLatin1String> words)
{
    for (const QLatin1String& word : words) {
        name.remove(word);
    }
}

void removeSlantWords(QString& name)
{
    const std::initializer_list<QLatin1String> italic = {
        QLatin1String("Italic"), QLatin1String("-Ita"), QLatin1String("-It")};
    const std::initializer_list<QLatin1String> oblique = {
        QLatin1String("Oblique"), QLatin1String("-Obl"), QLatin1String("-Ob")};
    const std::initializer_list<QLatin1String> regular = {QLatin1String("Regular"),
                                                          QLatin1String("-Reg")};
    if (containsAny(name, italic)) {
        removeAll(name, italic);
    } else if (containsAny(name, oblique)) {
        removeAll(name, oblique);
    } else if (containsAny(name, regular)) {
        removeAll(name, regular);
    }
}

struct WeightWords
{
    const char* words[3];
    int weight;
};

// First match wins, so the longer words stand before the ones they contain.
void removeWeightWords(QString& name, int& weight)
{
    static const WeightWords kWeights[] = {
        {{"Thin", nullptr, nullptr}, 25},        {{"ExtraLight", "Extra Light", nullptr}, 25},
        {{"Light", nullptr, nullptr}, 25},       {{"Medium", nullptr, nullptr}, 50},
        {{"DemiBold", "Demi Bold", "Demi"}, 63}, {{"ExtraBold", "Extra Bold", nullptr}, 75},
        {{"Bold", nullptr, nullptr}, 75},        {{"Black", nullptr, nullptr}, 87},
    };
    for (const WeightWords& entry : kWeights) {
        bool found = false;
        for (const char* word : entry.words) {
            found = found || (word != nullptr && name.contains(QLatin1String(word)));
        }
        if (found) {
            for (const char* word : entry.words) {
                if (word != nullptr) {
                    name.remove(QLatin1String(word));
                }
            }
            weight = entry.weight;
            return;
        }
    }
}

int truncatedPoints(double points)
{
    if (std::isnan(points) || points <= 0.0) {
        return 0;
    }
    if (points >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(points);
}

} // namespace

std::int32_t pointsToPixels(double points)
{
    const double pixels = points * 96.0 / 72.0;
    if (std::isnan(pixels)) {
        return 0;
    }
    if (pixels >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (pixels <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(pixels);
}

double pixelsToPoints(std::int32_t pixels)
{
    return pixels * 72.0 / 96;
}

CFontDesc::CFontDesc() : m_faceName("Arial"), m_family("Arial") {}

CFontDesc::CFontDesc(const orv::base::CStringUtf8& faceName, bool bold, bool italic, bool underline,
                     std::int32_t quality, double pointSize, std::uint32_t color,
                     const CResizeRule& resizeRules, const CResizeRule& altResizeRules)
    : m_faceName(faceName), m_family(faceName), m_pointSize(pointSize), m_bold(bold),
      m_italic(italic), m_underline(underline), m_quality(quality), m_color(color),
      m_resizeRules(resizeRules), m_altResizeRules(altResizeRules), m_basePointSize(pointSize)
{}

CFontDesc::CFontDesc(const CFontDesc& other)
    : m_faceName(other.m_faceName), m_family(other.m_family), m_pointSize(other.m_pointSize),
      m_bold(other.m_bold), m_italic(other.m_italic), m_underline(other.m_underline),
      m_quality(other.m_quality), m_color(other.m_color),
      m_shadowBlurRadius(other.m_shadowBlurRadius), m_shadowColor(other.m_shadowColor),
      m_shadowOffset(other.m_shadowOffset), m_resizeRules(other.m_resizeRules),
      m_altResizeRules(other.m_altResizeRules), m_basePointSize(other.m_basePointSize)
{}

CFontDesc& CFontDesc::operator=(const CFontDesc& other)
{
    if (this == &other) {
        return *this;
    }
    dropFont();
    m_faceName = other.m_faceName;
    m_family = other.m_family;
    m_pointSize = other.m_pointSize;
    m_bold = other.m_bold;
    m_italic = other.m_italic;
    m_underline = other.m_underline;
    m_quality = other.m_quality;
    m_color = other.m_color;
    m_shadowBlurRadius = other.m_shadowBlurRadius;
    m_shadowColor = other.m_shadowColor;
    m_shadowOffset = other.m_shadowOffset;
    m_resizeRules = other.m_resizeRules;
    m_altResizeRules = other.m_altResizeRules;
    m_basePointSize = other.m_basePointSize;
    return *this;
}

CFontDesc::~CFontDesc() = default;

void CFontDesc::dropFont()
{
    m_metrics.reset();
    m_font.reset();
}

void CFontDesc::setFace(const orv::base::CStringUtf8& faceName)
{
    if (faceName == m_faceName) {
        return;
    }
    dropFont();
    m_faceName = faceName;
    m_family = faceName;
}

void CFontDesc::setStyle(const orv::base::CStringUtf8& style)
{
    orv::base::CStringUtf8 candidate;
    if (style.isEmpty()) {
        candidate = m_family;
    } else {
        const orv::base::CStringUtf8 loweredStyle = style.toLower();
        const std::string_view lowered = loweredStyle.view();
        if (lowered.find("normal") != std::string_view::npos ||
            lowered.find("regular") != std::string_view::npos) {
            candidate = m_family;
        } else {
            candidate = m_family + " " + style;
        }
    }
    if (candidate.isEmpty() || candidate == m_faceName) {
        return;
    }
    dropFont();
    m_faceName = candidate;
}

void CFontDesc::setPointSize(double pointSize)
{
    if (pointSize == m_pointSize) {
        return;
    }
    dropFont();
    m_pointSize = pointSize;
}

void CFontDesc::setBold(bool bold)
{
    if (bold == m_bold) {
        return;
    }
    dropFont();
    m_bold = bold;
}

void CFontDesc::setItalic(bool italic)
{
    if (italic == m_italic) {
        return;
    }
    dropFont();
    m_italic = italic;
}

void CFontDesc::setUnderline(bool underline)
{
    if (underline == m_underline) {
        return;
    }
    dropFont();
    m_underline = underline;
}

void CFontDesc::setQuality(std::int32_t quality)
{
    if (quality == m_quality) {
        return;
    }
    dropFont();
    m_quality = quality;
}

void CFontDesc::setResizeRules(const CResizeRule& rules)
{
    m_resizeRules = rules;
    m_altResizeRules = rules;
}

const QFont& CFontDesc::qFont() const
{
    if (!m_font) {
        createQFont();
    }
    return *m_font;
}

const QFontMetrics& CFontDesc::fontMetrics() const
{
    if (!m_metrics) {
        m_metrics = std::make_unique<QFontMetrics>(qFont());
    }
    return *m_metrics;
}

const orv::base::CStringUtf8& CFontDesc::resolvedFamily() const
{
    if (!m_font) {
        createQFont();
    }
    return m_resolvedFamily;
}

void CFontDesc::setQFont(const QFont& font)
{
    dropFont();
    m_font = std::make_unique<QFont>(font);
    m_faceName = orv::base::fromQString(font.family());
    m_family = m_faceName;
    // A font sized in points reads back one point smaller.
    m_pointSize = font.pixelSize() > 0 ? font.pixelSize() * 72.0 / 96 : font.pointSizeF() - 1;
    m_bold = font.weight() >= 58;
    m_italic = font.style() != QFont::StyleNormal;
    m_underline = font.underline();
    m_quality = kQualityClearType;
    m_color = kDefaultColor;
    m_shadowBlurRadius = 0;
    m_shadowColor = 0;
    m_shadowOffset = CPoint();
    m_basePointSize = m_pointSize;
}

// Called only while no QFont is built (qFont and resolvedFamily check first).
void CFontDesc::createQFont() const
{
    const CFaceResolution face = resolveFace(orv::base::toQString(m_faceName), m_bold);
    m_resolvedFamily = orv::base::fromQString(face.family);
    auto font =
        std::make_unique<QFont>(face.family, truncatedPoints(m_pointSize), face.weight, m_italic);
    // The pixel size overrides the point size; a size below one pixel keeps Qt's default
    // rather than asking for an invalid one.
    const std::int32_t pixels = pointsToPixels(m_pointSize);
    if (pixels > 0) {
        font->setPixelSize(pixels);
    }
    if (m_underline) {
        font->setUnderline(true);
    }
    font->setStyleStrategy(m_quality == kQualityNonAntialiased ? QFont::NoAntialias
                                                               : QFont::PreferAntialias);
    m_font = std::move(font);
}

CFontDesc::CFaceResolution CFontDesc::resolveFace(const QString& faceName, bool bold)
{
    const std::shared_ptr<const FamilySet> families = installedFontFamilies();
    CFaceResolution result;
    result.weight = bold ? 75 : 50;
    QString name = faceName;
    const auto installed = [&families](const QString& candidate) {
        return families->contains(candidate);
    };

    if (!installed(name)) {
        name = splitCamelCase(name);
        if (!installed(name)) {
            removeSlantWords(name);
            tidyFaceName(name);
            if (!installed(name)) {
                removeWeightWords(name, result.weight);
                tidyFaceName(name);
                if (!installed(name) && name.contains(QLatin1String("Book"))) {
                    name.remove(QLatin1String("Book"));
                    tidyFaceName(name);
                }
            }
        }
    }
    result.family = name;
    return result;
}

void CFontDesc::setInstalledFamilies(const QStringList& families)
{
    auto set = std::make_shared<FamilySet>();
    for (const QString& family : families) {
        set->insert(family);
    }
    FontFamilyRegistry& registry = fontFamilyRegistry();
    const std::lock_guard<std::mutex> lock(registry.mutex);
    registry.families = std::move(set);
}

void CFontDesc::forgetInstalledFamilies()
{
    FontFamilyRegistry& registry = fontFamilyRegistry();
    const std::lock_guard<std::mutex> lock(registry.mutex);
    registry.families.reset();
}

} // namespace Poker::scl
