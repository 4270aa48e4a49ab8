#pragma once
// The skin loader: holds a skin's XML document ("res.xml") and answers what windows ask of it
// while they build their controls: which node a skin path names (with the language variants of
// its elements), attribute values in the skin's value syntaxes, geometry (positions, resize
// rules, text offsets) scaled for the window being built, and fonts with their size variants.
//
// Skin paths are "/"-separated element names below the document's root, each optionally with
// one selector [attr=value] ("/texts/text[type=paymentsystems]"). With a tag provider every
// lookup first tries the path with one element at a time replaced by its tagged name
// ("/texts.de/text[...]", then "/texts/text.de[...]"), and then the path as written.
//
// Errors are the base library's exceptions: a missing node EElementNotFound, a malformed path
// EXmlPathError, a lookup before load EXmlNullNode, a number that does not convert
// EConversionException. Windows test optional nodes with hasNode first.
//
// The scaling state (design size, target size, safe-area offsets) belongs to the loader and
// stays until the next window changes it.
//
// GUI thread only; no locking. Node handles live until the next load or the loader's end.

#include "base/string_utf8.h"
#include "base/xml/xml_elem.h"
#include "controls/core/sclfont.h"
#include "controls/core/sclgeometry.h"
#include "controls/core/sclresizerule.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class TiXmlAttribute;

namespace orv::base::xml {
class CXmlDocument;
}

namespace Poker::scl {
class CCharacterImages;
class CControlText;
class CImage;
class CImageMatrix;
class CImageWithPoint;
class IWindow;
struct CTextOffset;
} // namespace Poker::scl

namespace Poker::gui {

class IResDataProvider;
class INLSTagProvider;

// The skin's colour text as 0xAABBGGRR: the text is trimmed in place; empty gives opaque black
// 0xFF000000; "#RRGGBB" (alpha 0xFF) or "#AARRGGBB"; anything else 0.
std::uint32_t parseSkinColor(orv::base::CStringUtf8& text);
// The value of the element's first child when that child is text, else empty. EXmlNullNode
// for a null element.
orv::base::CStringUtf8 xmlElementText(const orv::base::xml::CXmlElem& element);
// The rule code of a rule letter: "K" 2 (proportional), "D" 1 (shift), anything else 0.
std::int32_t parseResizeRule(const orv::base::CStringUtf8& text);
// The attributes of one position element over the default position (0, 0, 100, 20, anchors
// 0): "x", "y", "w", "h" (strict integers; "w" and "h" set the given flags), "align",
// "valign". EXmlNullNode for a null node.
void readPositionElement(const orv::base::xml::CXmlElem& node, scl::CPosition& position);
// Whether a skin file name is a root path (begins with "/" or "\\"): it is taken from the skin
// folder as written, without the "rpath" prefixes of its elements.
bool isRootPath(const orv::base::CStringUtf8& path);
// The nominal long-side / short-side ratio of a screen aspect class (1 "13x6" .. 9 "4x3");
// 4/3 outside 1 to 8. `phone` picks the phone's ratio for class 4.
double screenAspectTypeRatio(std::int32_t aspectType, bool phone = false);

// Moves x by the width for the far anchor (2) or half of it for the centre (1), when the width
// is given; y likewise. The anchors stay.
void shiftByAnchors(scl::CPosition& position);

class CResLoader
{
public:
    // One size variant of a font element.
    struct FontVariant
    {
        std::int32_t width = 0; // the smallest target size the variant is meant for
        std::int32_t height = 0;
        scl::CFontDesc font;
        scl::CResizeRule rule;
        scl::CResizeRule altRule;
    };

    struct SafeAreaOffsets
    {
        std::int32_t left = 0;
        std::int32_t top = 0;
        std::int32_t right = 0;
        std::int32_t bottom = 0;
    };

    // Answers whether a parent window is a child-form panel whose skin asks for the safe-area
    // shift ("ignore-safe-area"). Set by the dialog layer; without it no panel is shifted.
    using SafeAreaPanelTest = bool (*)(scl::IWindow* parent);

    // Neither provider is owned; the tag provider may be null (no language variants).
    CResLoader(IResDataProvider* dataProvider, INLSTagProvider* tagProvider);
    ~CResLoader();
    CResLoader(const CResLoader&) = delete;
    CResLoader& operator=(const CResLoader&) = delete;

    // --- document (guiresloader.cpp) ------------------------------------------------------
    // Parses the skin file (UTF-8). On success the new document replaces the old one; on any
    // failure (EXmlException with the parser's position, EXmlNullNode without a root) the
    // previous document stays, so a failed skin switch leaves the loader usable.
    void load(const orv::base::CStringUtf8& filePath);
    IResDataProvider* dataProvider() const { return m_dataProvider; }
    // The root element (null before a successful load).
    orv::base::xml::CXmlElem rootNode() const;

    bool hasNode(const orv::base::CStringUtf8& path) const;
    orv::base::xml::CXmlElem getNode(const orv::base::CStringUtf8& path) const;
    // Variant i of the split path: element i carries the tagged name.
    orv::base::CStringUtf8 languageVariantPath(const std::vector<orv::base::CStringUtf8>& elements,
                                               std::size_t i) const;
    // The non-empty elements between the "/" of a path.
    static std::vector<orv::base::CStringUtf8> splitSkinPath(const orv::base::CStringUtf8& path);

    orv::base::CStringUtf8 getAttributeText(const orv::base::CStringUtf8& path,
                                            const orv::base::CStringUtf8& name) const;
    // "true" / "false" in any letter case; false (flag untouched) for a missing path,
    // attribute or another text.
    bool getBoolAttribute(const orv::base::CStringUtf8& path, const orv::base::CStringUtf8& name,
                          bool& flag) const;
    bool readCapitalize(const orv::base::CStringUtf8& path,
                        const orv::base::CStringUtf8& childName) const;
    static void applyCapitalize(const orv::base::xml::CXmlElem& node, scl::CControlText& text);
    bool readElementText(const orv::base::CStringUtf8& path, orv::base::CStringUtf8& text,
                         const orv::base::CStringUtf8& childName) const;
    // Reads a whole skin file into a new buffer that replaces `buffer`; returns its size.
    // EOSError ("res-loader.error.resource-file-not-found" text + name) for a missing, empty
    // or unreadable file.
    std::int32_t loadResToBuffer(std::unique_ptr<char[]>& buffer,
                                 const orv::base::CStringUtf8& name) const;

    // --- geometry (guiresloader_geometry.cpp) ---------------------------------------------
    void setScaling(const scl::CSize& designSize, const scl::CSize& targetSize);
    void resetDesignSize();
    const scl::CSize& designSize() const { return m_designSize; }
    const scl::CSize& targetSize() const { return m_targetSize; }
    void setOffsets(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
    void resetOffsets();
    const SafeAreaOffsets& safeAreaOffsets() const { return m_safeAreaOffsets; }
    bool needsScaling() const;
    // A scaler for the current state with a fixed rule; the target is reduced by the safe area
    // (both sizes become the available screen size first when neither is set).
    scl::CControlScaler getScale() const;

    bool readNodePosition(const orv::base::xml::CXmlElem& positionNode, scl::CPosition& position,
                          const orv::base::CStringUtf8& name) const;
    bool readPosition(const orv::base::CStringUtf8& path, scl::CPosition& position,
                      const orv::base::CStringUtf8& name = "pos") const;
    bool applySafeAreaOffset(scl::IWindow* parent, scl::CPosition& position) const;
    static void setSafeAreaPanelTest(SafeAreaPanelTest test);
    // The screen aspect classes that the picture loaders choose variants by.
    std::int32_t screenAspectType() const { return m_screenAspectType; }
    std::int32_t defaultScreenAspectType() const { return m_defaultScreenAspectType; }

    bool readNodeResize(const orv::base::xml::CXmlElem& node, scl::CResizeRule& rule,
                        const orv::base::CStringUtf8& name = "resize") const;
    bool readResize(const orv::base::CStringUtf8& path, scl::CResizeRule& rule,
                    const orv::base::CStringUtf8& name = "resize") const;
    static bool readAlign(std::int32_t& anchor, const orv::base::xml::CXmlElem& node,
                          const orv::base::CStringUtf8& name = "align");
    static bool readVAlign(std::int32_t& anchor, const orv::base::xml::CXmlElem& node,
                           const orv::base::CStringUtf8& name = "valign");
    void readOffset(const orv::base::xml::CXmlElem& node, scl::CTextOffset& margins) const;
    bool isVisible(const orv::base::CStringUtf8& path) const;
    bool isTabStop(const orv::base::CStringUtf8& path) const;

    // --- fonts (guiresloader_fonts.cpp) ---------------------------------------------------
    bool readFont(const orv::base::CStringUtf8& path, scl::CFontDesc& font,
                  const orv::base::CStringUtf8& name = "font") const;
    bool readNodeFont(const orv::base::xml::CXmlElem& node, scl::CFontDesc& font,
                      const orv::base::CStringUtf8& name = "font") const;
    void ParseFontNode(const orv::base::xml::CXmlElem& fontNode,
                       std::vector<FontVariant>& variants) const;
    static void ParseSingleFontNode(const orv::base::xml::CXmlElem& fontNode, scl::CFontDesc& font);
    static const TiXmlAttribute* findInheritedAttribute(const orv::base::xml::CXmlElem& element,
                                                        const orv::base::CStringUtf8& name);

    // --- attribute readers (guiresloader_fonts.cpp) ---------------------------------------
    bool getAttribute(const orv::base::CStringUtf8& path, const orv::base::CStringUtf8& name,
                      orv::base::CStringUtf8& text) const;
    bool getAttributeInt(const orv::base::CStringUtf8& path, const orv::base::CStringUtf8& name,
                         std::int32_t& value) const;
    bool readAttributeMap(const orv::base::CStringUtf8& path,
                          std::map<orv::base::CStringUtf8, std::int32_t>& values) const;
    bool readIntList(const orv::base::CStringUtf8& path, const orv::base::CStringUtf8& childName,
                     const orv::base::CStringUtf8& name, std::vector<std::int32_t>& values) const;
    static void fillDefaultColors(std::vector<std::uint32_t>& colors,
                                  const std::vector<orv::base::CStringUtf8>& names,
                                  bool transparentDefaults);
    void loadOffsets(const orv::base::CStringUtf8& path, scl::CTextOffset& margins) const;
    // One colour per name from the attributes of the node's child `childName`: the skin colour
    // of the attribute, or the default (0 with transparent defaults, else 0xFF000000) when the
    // attribute or the child is missing.
    static void readColorSet(const orv::base::xml::CXmlElem& node,
                             const orv::base::CStringUtf8& childName, bool transparentDefaults,
                             std::vector<std::uint32_t>& colors,
                             const std::vector<orv::base::CStringUtf8>& names);
    // The same by path; a missing path gives the defaults.
    void loadColorList(const orv::base::CStringUtf8& path, const orv::base::CStringUtf8& childName,
                       bool transparentDefaults, std::vector<std::uint32_t>& colors,
                       const std::vector<orv::base::CStringUtf8>& names) const;
    // The names as a list instead of a null-ended run of arguments.
    void loadColorListByNames(const orv::base::CStringUtf8& path,
                              const orv::base::CStringUtf8& childName, bool transparentDefaults,
                              std::vector<std::uint32_t>& colors,
                              std::initializer_list<const char*> names) const;
    static void readColorListByNames(const orv::base::xml::CXmlElem& node,
                                     const orv::base::CStringUtf8& childName,
                                     bool transparentDefaults, std::vector<std::uint32_t>& colors,
                                     std::initializer_list<const char*> names);
    // (even, odd) row colours of the node's "background_colors" child: each 0 when missing,
    // else a skin colour; (0, 0) without the child.
    static std::pair<std::uint32_t, std::uint32_t>
    readBackgroundColors(const orv::base::xml::CXmlElem& node);
    // The same by path; (0, 0) for a missing path.
    std::pair<std::uint32_t, std::uint32_t>
    loadBackgroundColors(const orv::base::CStringUtf8& path) const;
    // The leading decimal integer of a text (white space, sign, digits); 0 when none,
    // saturated at the 32-bit limits.
    static std::int32_t leadingInt(const orv::base::CStringUtf8& text);

    // ======================================================================================
    // Pictures. Every file is read through the data provider, so a name that leaves the skin
    // folder is "missing" (logged by the provider); existence tests only choose among names.
    // While the variant search runs only headers are read; exactly one file is decoded per
    // picture, and the picture cache of CImage keeps it decoded for the rest of the build.

    // --- picture sources and text lists (guiresloader_sources.cpp) ------------------------
    // The folder prefix of the "rpath" children of the element and its ancestors, innermost
    // last; a root-path prefix ends the walk. With overrides "src-override" wins over "src".
    orv::base::CStringUtf8 getImageSource(const orv::base::xml::CXmlElem& element,
                                          bool useOverrides) const;
    // A picture element's "src" as a skin-relative name: root paths as written; others behind
    // the parent's prefix with overrides, or without them when that file does not exist.
    orv::base::CStringUtf8 resolveImageSource(const orv::base::xml::CXmlElem& parent,
                                              const orv::base::CStringUtf8& src) const;
    // Whether a skin-relative file (or folder) exists; a name leaving the skin does not.
    bool skinFileExists(const orv::base::CStringUtf8& name) const;
    // No "src", and "w" and "h" both above 0: true with that size. The size is written whenever
    // there is no "src" and both attributes are present.
    static bool readPlainSize(const orv::base::xml::CXmlElem& element, scl::CSize& size);
    // The size a picture element describes without decoding pixels (`path`, when not empty,
    // replaces the element's file).
    bool getImageSize(const orv::base::xml::CXmlElem& element, scl::CSize& size,
                      const orv::base::CStringUtf8& path) const;
    orv::base::CStringUtf8 getFullPath(const orv::base::CStringUtf8& name) const;
    // The prefix of the path's element without overrides; EElementNotFound when it is missing.
    orv::base::CStringUtf8 getNodeFolder(const orv::base::CStringUtf8& path) const;
    orv::base::CStringUtf8 getNodeFolderPath(const orv::base::xml::CXmlElem& node,
                                             bool useOverrides) const;
    // Which background skins are drawn behind this loader's windows: set by the skins manager
    // that owns the loader, with the folder path of the background skin the user chose (empty:
    // none chosen).
    enum class BackgroundKind
    {
        None,
        Client,
        Table
    };
    void setBackgroundSkin(BackgroundKind kind, const orv::base::CStringUtf8& selectedSkinPath);
    // The chosen background skin's name and the backgrounds folder (skin-relative, ending in
    // "/"): the skin's own "client_backgrounds/" or "table_backgrounds/", else the content
    // folder's shared one. A name whose folder is missing, or would leave the backgrounds
    // folder, becomes "base". False (both untouched) when no background skin applies.
    bool getBackgroundFolder(orv::base::CStringUtf8& name, orv::base::CStringUtf8& folder) const;
    // The non-empty lines of the file named by the node's "text" (relative to its folder),
    // and its "main" text. Lines beginning with a byte-order mark and lines that are not UTF-8
    // are dropped. The node, the attribute and the file are required (exceptions otherwise).
    void loadTextList(std::vector<orv::base::CStringUtf8>& list, const orv::base::CStringUtf8& path,
                      orv::base::CStringUtf8& main) const;

    // --- aspect classes and picture variants (guiresloader_aspect.cpp) --------------------
    // The aspect class of a screen with the given safe-area insets: the nearest row of the
    // ratio table, ties to the lower class; `defaultType` when every inset is 0; 9 for a
    // screen with nothing left.
    static std::int32_t classifyScreenAspect(const scl::CSize& screen,
                                             const SafeAreaOffsets& insets,
                                             std::int32_t defaultType, bool phone);
    void detectScreenAspect(scl::IWindow* window);
    orv::base::CStringUtf8 aspectName() const;
    static orv::base::CStringUtf8 aspectNameOf(std::int32_t aspectType);
    double screenAspectRatio() const;
    void setScreenAspectType(std::int32_t aspectType);
    // Whether the loader treats the device as a phone (the default class 4 and its ratio);
    // the desktop client is not one.
    void setPhoneDevice(bool phone) { m_phoneDevice = phone; }
    // The path with `suffix` inserted before its last "." (".suffix" in dot form).
    static orv::base::CStringUtf8 variantFileName(const orv::base::CStringUtf8& path,
                                                  const orv::base::CStringUtf8& suffix, bool dot);
    static orv::base::CStringUtf8 numberedVariantFileName(const orv::base::CStringUtf8& path,
                                                          std::int32_t number, bool dot);
    // A colour fill: no "src", "w" and "h" above 0; `colour` set from "color" when present.
    bool readColorFill(const orv::base::xml::CXmlElem& node, scl::CSize& size,
                       std::uint32_t& colour) const;
    bool makeColourFillImage(const orv::base::xml::CXmlElem& element, scl::CImage& image) const;
    // Loads the picture of a picture element, choosing by headers among its aspect, numbered
    // and density variants when the layout is scaled, and decoding exactly one file.
    bool loadImageVariant(const orv::base::xml::CXmlElem& element, scl::CImage& image, bool& scaled,
                          scl::CSize& size, const orv::base::CStringUtf8& path,
                          std::int32_t columns, std::int32_t rows) const;
    bool loadImageFile(const orv::base::CStringUtf8& skinPath, scl::CImage& image,
                       const orv::base::CStringUtf8& filePath) const;

    // --- pictures of controls (guiresloader_pictures.cpp) ---------------------------------
    // State pictures: the element's picture as columns x rows cells, its "offsets" trimming
    // (cells outside the grid are skipped with a log line) and its "apply-to-scaled" rescale.
    bool loadImageMatrix(const orv::base::xml::CXmlElem& element, scl::CImageMatrix& matrix,
                         std::int32_t columns, std::int32_t rows,
                         const orv::base::CStringUtf8& filePath) const;
    bool loadImageMatrixNode(const orv::base::xml::CXmlElem& element, scl::CImageMatrix& matrix,
                             const orv::base::CStringUtf8& filePath) const;
    bool loadNodeImage(const orv::base::xml::CXmlElem& element, scl::CImage& image,
                       const orv::base::CStringUtf8& filePath) const;
    bool loadImage(const orv::base::CStringUtf8& path, scl::CImage& image,
                   const orv::base::CStringUtf8& elementName,
                   const orv::base::CStringUtf8& filePath) const;
    bool getImageDesignSize(const orv::base::xml::CXmlElem& element, scl::CSize& size) const;
    bool loadImageWithPoint(const orv::base::CStringUtf8& path, scl::CImageWithPoint& image) const;
    bool loadNodeImageWithPoint(const orv::base::xml::CXmlElem& node,
                                scl::CImageWithPoint& image) const;
    void loadWindowIcon(scl::CImage& image) const;
    bool loadCharImages(const orv::base::CStringUtf8& path, scl::CCharacterImages& images) const;

private:
    // The variant search of a scaled picture: the chosen file and whether it is a variant.
    bool searchImageVariant(const orv::base::xml::CXmlElem& element, const scl::CResizeRule& rule,
                            orv::base::CStringUtf8& file, const scl::CSize& designCell,
                            std::int32_t columns, std::int32_t rows) const;

    IResDataProvider* m_dataProvider;
    INLSTagProvider* m_tagProvider;
    std::unique_ptr<orv::base::xml::CXmlDocument> m_document;
    std::int32_t m_screenAspectType = 0;
    std::int32_t m_defaultScreenAspectType = 0;
    scl::CSize m_designSize;
    scl::CSize m_targetSize;
    SafeAreaOffsets m_safeAreaOffsets;
    bool m_phoneDevice = false;
    BackgroundKind m_backgroundKind = BackgroundKind::None;
    orv::base::CStringUtf8 m_backgroundSkinPath;
};

} // namespace Poker::gui
