// The default skins of the repository (content/skins/<kind>/base), read the way the client reads
// them: XML through the base library, pictures through QImage, texts through the strings
// bundle. A skin that misses a node, names a picture that is not there or has the wrong number
// of state rows breaks windows only at run time, so every default skin is checked here.

#include "base/qt_text.h"
#include "base/xml/xml_document.h"
#include "base/xml/xml_elem.h"
#include "config/converters/strings_bundle.h"
#include "platform/linux/application_folders.h"
#include "skins/skinlanguages.h"
#include "testsupport/qt_event_wait.h"

#include <QCalendarWidget>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tinyxml.h>
#include <vector>

namespace Poker::gui {
namespace {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlDocument;
using orv::base::xml::CXmlElem;

const char* const kDefaultSkinKinds[] = {
    "client", "client_background", "table", "table_background", "felt", "cards", "card_back"};

QString defaultSkinFolder(const std::string& kind)
{
    return QStringLiteral(VQ_DEFAULT_SKINS_DIR "/") + QString::fromStdString(kind) +
           QStringLiteral("/base");
}

// A file a skin names, as a path inside the skin folder: relative, without "..", and still
// inside the folder once links are followed. Empty, with the reason in `error`, otherwise.
QString defaultSkinFile(const QString& skinFolder, const std::string& name, std::string& error)
{
    const QString relative = QString::fromStdString(name);
    if (relative.isEmpty()) {
        error = "empty file name";
        return QString();
    }
    if (relative.startsWith(QLatin1Char('/')) || relative.startsWith(QLatin1Char('\\')) ||
        relative.contains(QLatin1Char('\\')) || relative.contains(QLatin1Char(':'))) {
        error = "not a plain relative path: " + name;
        return QString();
    }
    const QStringList parts = relative.split(QLatin1Char('/'));
    if (parts.contains(QStringLiteral("..")) || parts.contains(QStringLiteral("."))) {
        error = "dot steps in path: " + name;
        return QString();
    }
    const QString root = QFileInfo(skinFolder).canonicalFilePath();
    const QFileInfo file(skinFolder + QLatin1Char('/') + relative);
    const QString canonical = file.canonicalFilePath();
    if (canonical.isEmpty() || !file.isFile()) {
        error = "no such file: " + name;
        return QString();
    }
    if (root.isEmpty() || !canonical.startsWith(root + QLatin1Char('/'))) {
        error = "outside the skin: " + name;
        return QString();
    }
    return canonical;
}

// The folder prefix that the "rpath" children of the picture element's ancestors give, nearest
// last; a prefix beginning with "/" ends the walk (the loader resolves pictures this way).
std::string defaultSkinPicturePrefix(const TiXmlElement* picture)
{
    std::string prefix;
    const TiXmlNode* level = picture->Parent();
    while (level != nullptr && level->ToElement() != nullptr) {
        const TiXmlElement* rpath = level->FirstChildElement("rpath");
        if (rpath != nullptr) {
            const char* src = rpath->Attribute("src");
            const std::string taken = src != nullptr ? src : "";
            prefix = taken + prefix;
            if (!taken.empty() && (taken[0] == '/' || taken[0] == '\\')) {
                break;
            }
        }
        level = level->Parent();
    }
    return prefix;
}

std::string defaultSkinElementPath(const TiXmlElement* element)
{
    std::string path;
    for (const TiXmlNode* node = element; node != nullptr && node->ToElement() != nullptr;
         node = node->Parent()) {
        path = "/" + node->ValueStr() + path;
    }
    return path;
}

bool isSkinColourText(const std::string& text)
{
    static const QRegularExpression colour(QStringLiteral("^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"));
    return colour.match(QString::fromStdString(text)).hasMatch();
}

bool isStrictInteger(const std::string& text)
{
    static const QRegularExpression integer(QStringLiteral("^-?[0-9]+$"));
    return integer.match(QString::fromStdString(text)).hasMatch();
}

// One loaded res.xml.
class DefaultSkinDocument
{
public:
    explicit DefaultSkinDocument(const std::string& kind) : m_folder(defaultSkinFolder(kind))
    {
        m_root = m_document.loadFile(orv::base::fromQString(m_folder + QStringLiteral("/res.xml")));
    }

    const QString& folder() const { return m_folder; }
    const CXmlElem& root() const { return m_root; }
    CXmlElem find(const std::string& path) const { return m_root.findNode(CStringUtf8(path)); }

    // Every element below the root, document order.
    std::vector<const TiXmlElement*> elements() const
    {
        std::vector<const TiXmlElement*> all;
        collect(m_root.element(), all);
        return all;
    }

private:
    static void collect(const TiXmlElement* element, std::vector<const TiXmlElement*>& all)
    {
        for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
             child = child->NextSiblingElement()) {
            all.push_back(child);
            collect(child, all);
        }
    }

    QString m_folder;
    CXmlDocument m_document;
    CXmlElem m_root;
};

TEST(DefaultSkinFiles, PathsThatLeaveTheSkinAreRefused)
{
    const QString client = defaultSkinFolder("client");
    struct Case
    {
        const char* name;
        bool accepted;
    };
    const Case cases[] = {
        {"img/icon.png", true},
        {"res.xml", true},
        {"", false},
        {"../base/img/icon.png", false},
        {"img/../img/icon.png", false},
        {"./img/icon.png", false},
        {"/etc/hostname", false},
        {"\\img\\icon.png", false},
        {"img\\icon.png", false},
        {"C:/img/icon.png", false},
        {"img/missing.png", false},
        {"img", false},
        {"../../table/base/img/icon.png", false},
    };
    for (const Case& c : cases) {
        std::string error;
        const QString resolved = defaultSkinFile(client, c.name, error);
        EXPECT_EQ(!resolved.isEmpty(), c.accepted) << c.name << ": " << error;
    }
}

TEST(DefaultSkins, EveryKindIsListedWithTitleAndSetupPicture)
{
    for (const char* kind : kDefaultSkinKinds) {
        SCOPED_TRACE(kind);
        const QString folder = defaultSkinFolder(kind);
        ASSERT_TRUE(QFileInfo(folder + QStringLiteral("/res.xml")).isFile());
        CXmlDocument description;
        const CXmlElem root = description.loadFile(
            orv::base::fromQString(folder + QStringLiteral("/description.xml")));
        const CStringUtf8 title =
            root.child(CStringUtf8("title")).attributeValue(CStringUtf8("value"));
        EXPECT_FALSE(title.isEmpty());
        const CStringUtf8 setup =
            root.child(CStringUtf8("setup")).attributeValue(CStringUtf8("src"));
        std::string error;
        const QString picture = defaultSkinFile(folder, setup.c_str(), error);
        ASSERT_FALSE(picture.isEmpty()) << error;
        EXPECT_FALSE(QImage(picture).isNull()) << setup.c_str();
    }
}

TEST(DefaultSkins, RequiredNodesCarryTheirAttributes)
{
    struct Case
    {
        const char* kind;
        const char* path;
        std::vector<const char*> attributes;
    };
    const std::vector<const char*> position = {"x", "y", "w", "h"};
    const std::vector<const char*> fill = {"w", "h", "color"};
    const std::vector<Case> cases = {
        {"client", "/font", {"face", "size", "color"}},
        {"client", "/rpath", {"src"}},
        {"client", "/icon/img", {"src"}},
        {"client", "/combobox-popup-colors/color[type=bg]", {"color"}},
        {"client", "/combobox-popup-colors/color[type=border]", {"color"}},
        {"client", "/combobox-popup-colors/color[type=text]", {"color"}},
        {"client", "/combobox-popup-colors/color[type=selection]", {"color"}},
        {"client", "/combobox-popup-colors/color[type=selection-text]", {"color"}},
        {"client", "/combobox-popup-colors/color[type=pressed]", {"color"}},
        {"client", "/calendar-style-sheet", {}},
        {"client", "/avatars", {"use-nick-abbreviation"}},
        {"client", "/avatars/default_avatar", {"src"}},
        {"client", "/avatars/font", {}},
        {"client", "/avatars/flag/pos", position},
        {"client", "/message_box/img", fill},
        {"client", "/message_box/icons", {"cols", "rows"}},
        {"client", "/message_box/icons/img", {"src"}},
        {"client", "/message_box/st-caption/pos", position},
        {"client", "/message_box/st_icon/pos", position},
        {"client", "/message_box/st_top/pos", position},
        {"client", "/message_box/st_text/pos", position},
        {"client", "/message_box/st_line1/pos", position},
        {"client", "/message_box/st_bottom/pos", position},
        {"client", "/message_box/chk_checkbox/pos", position},
        {"client", "/message_box/chk_checkbox/img", {"src"}},
        {"client", "/message_box/btn_ok/pos", position},
        {"client", "/message_box/btn_ok/img", {"src", "hasHot", "hasDisabled"}},
        {"client", "/message_box/btn_yes/pos", position},
        {"client", "/message_box/btn_yes/img", {"src", "hasHot", "hasDisabled"}},
        {"client", "/message_box/btn_no/pos", position},
        {"client", "/message_box/btn_no/img", {"src", "hasHot", "hasDisabled"}},
        {"table", "/font", {"face", "size", "color"}},
        {"table", "/icon/img", {"src"}},
        {"table", "/avatars/default_avatar", {"src"}},
        {"table", "/tablegraphics/img", fill},
        {"table", "/tablegraphics/avatars/avatar-min-size", {"w", "h"}},
        {"table", "/tablegraphics/avatars/own-avatar-min-size", {"w", "h"}},
        {"client_background", "/background/img", fill},
        {"table_background", "/background/img", fill},
        {"felt", "/felt/img", fill},
        {"cards", "/cards/imgm", {"cols", "rows"}},
        {"cards", "/cards/imgm/img", {"src"}},
        {"card_back", "/card_back/img", {"src"}},
    };
    std::string loadedKind;
    std::unique_ptr<DefaultSkinDocument> skin;
    for (const Case& c : cases) {
        if (loadedKind != c.kind) {
            skin = std::make_unique<DefaultSkinDocument>(c.kind);
            loadedKind = c.kind;
        }
        const CXmlElem node = skin->find(c.path);
        ASSERT_FALSE(node.isNull()) << c.kind << " " << c.path;
        for (const char* attribute : c.attributes) {
            EXPECT_TRUE(node.hasAttribute(CStringUtf8(attribute)))
                << c.kind << " " << c.path << " lacks " << attribute;
        }
    }
}

// The message box's controls: every control node with a position inside the form, and line
// slots numbered from 1 without a gap (the dialog stops at the first missing number).
TEST(DefaultSkins, MessageBoxControlsLieInsideItsBackground)
{
    DefaultSkinDocument skin("client");
    const CXmlElem box = skin.find("/message_box");
    ASSERT_FALSE(box.isNull());
    const TiXmlElement* background = box.element()->FirstChildElement("img");
    ASSERT_NE(background, nullptr);
    int width = 0;
    int height = 0;
    ASSERT_EQ(background->QueryIntAttribute("w", &width), TIXML_SUCCESS);
    ASSERT_EQ(background->QueryIntAttribute("h", &height), TIXML_SUCCESS);

    int lineSlots = 0;
    for (const TiXmlElement* control = box.element()->FirstChildElement(); control != nullptr;
         control = control->NextSiblingElement()) {
        const TiXmlElement* pos = control->FirstChildElement("pos");
        if (pos == nullptr) {
            continue;
        }
        int x = 0, y = 0, w = 0, h = 0;
        ASSERT_EQ(pos->QueryIntAttribute("x", &x), TIXML_SUCCESS) << control->ValueStr();
        ASSERT_EQ(pos->QueryIntAttribute("y", &y), TIXML_SUCCESS) << control->ValueStr();
        ASSERT_EQ(pos->QueryIntAttribute("w", &w), TIXML_SUCCESS) << control->ValueStr();
        ASSERT_EQ(pos->QueryIntAttribute("h", &h), TIXML_SUCCESS) << control->ValueStr();
        EXPECT_TRUE(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= width && y + h <= height)
            << control->ValueStr() << " at " << x << "," << y << " " << w << "x" << h;
    }
    while (!skin.find("/message_box/st_line" + std::to_string(lineSlots + 1)).isNull()) {
        ++lineSlots;
    }
    EXPECT_GE(lineSlots, 1);
    for (const TiXmlElement* control = box.element()->FirstChildElement(); control != nullptr;
         control = control->NextSiblingElement()) {
        const std::string name = control->ValueStr();
        if (name.rfind("st_line", 0) == 0) {
            const int number = std::stoi(name.substr(7));
            EXPECT_TRUE(number >= 1 && number <= lineSlots) << name << " is never loaded";
        }
    }
}

// State pictures: the strip's cells must match the state rows that the control kind reads.
// Buttons read 3 rows, one more with hover pictures, one fewer without a disabled picture;
// check boxes 2 (unchecked, checked); the message box's icon sheet one row per kind 0 to 4.
TEST(DefaultSkins, PictureStripsHaveTheRowsTheirControlsRead)
{
    struct Case
    {
        const char* kind;
        const char* path;
        int cols;
        int rows;
        int cellWidth;
        int cellHeight;
    };
    const Case cases[] = {
        {"client", "/icon/img", 1, 1, 32, 32},
        {"client", "/avatars/default_avatar", 1, 1, 64, 64},
        {"client", "/message_box/icons/img", 1, 5, 32, 32},
        {"client", "/message_box/chk_checkbox/img", 1, 2, 16, 16},
        {"client", "/message_box/btn_ok/img", 1, 4, 96, 28},
        {"client", "/message_box/btn_yes/img", 1, 4, 96, 28},
        {"client", "/message_box/btn_no/img", 1, 4, 96, 28},
        {"table", "/icon/img", 1, 1, 32, 32},
        {"table", "/avatars/default_avatar", 1, 1, 64, 64},
        {"cards", "/cards/imgm/img", 13, 4, 30, 42},
        {"card_back", "/card_back/img", 1, 1, 30, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.path);
        DefaultSkinDocument skin(c.kind);
        const CXmlElem node = skin.find(c.path);
        ASSERT_FALSE(node.isNull());
        const TiXmlElement* element = node.element();

        const TiXmlElement* grid = element->Parent()->ToElement();
        if (grid != nullptr && grid->ValueStr() == "imgm") {
            int cols = 0, rows = 0;
            ASSERT_EQ(grid->QueryIntAttribute("cols", &cols), TIXML_SUCCESS);
            ASSERT_EQ(grid->QueryIntAttribute("rows", &rows), TIXML_SUCCESS);
            EXPECT_EQ(cols, c.cols);
            EXPECT_EQ(rows, c.rows);
        }
        const char* hasHot = element->Attribute("hasHot");
        const char* hasDisabled = element->Attribute("hasDisabled");
        if (hasHot != nullptr || hasDisabled != nullptr) {
            const bool hot = hasHot != nullptr && std::string(hasHot) == "true";
            const bool disabled = hasDisabled != nullptr && std::string(hasDisabled) == "true";
            EXPECT_EQ(3 + (hot ? 1 : 0) - (disabled ? 0 : 1), c.rows);
        }

        std::string error;
        const QString file = defaultSkinFile(
            skin.folder(), defaultSkinPicturePrefix(element) + element->Attribute("src"), error);
        ASSERT_FALSE(file.isEmpty()) << error;
        const QImage picture(file);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.width(), c.cols * c.cellWidth);
        EXPECT_EQ(picture.height(), c.rows * c.cellHeight);
    }
}

TEST(DefaultSkins, LanguageCheckBoxesForEveryOfferedLanguage)
{
    DefaultSkinDocument skin("client");
    for (const CLanguagesList::Item& language : languagesList().Items()) {
        const std::string path =
            std::string("/languages/chk-lang[lang=") + language.second.c_str() + "]";
        const CXmlElem box = skin.find(path);
        ASSERT_FALSE(box.isNull()) << path;
        EXPECT_STREQ(box.element()->Attribute("lang"), language.second.c_str());
        EXPECT_NE(box.element()->FirstChildElement("pos"), nullptr) << path;
        const TiXmlElement* img = box.element()->FirstChildElement("img");
        ASSERT_NE(img, nullptr) << path;
        std::string error;
        const QString file = defaultSkinFile(
            skin.folder(), defaultSkinPicturePrefix(img) + img->Attribute("src"), error);
        ASSERT_FALSE(file.isEmpty()) << error;
        // Unchecked and checked.
        const QImage picture(file);
        EXPECT_EQ(picture.height() % 2, 0) << path;
        EXPECT_EQ(picture.height() / 2, picture.width()) << path;
    }
}

// Whatever the required-node table does not name: every picture element of every skin is a
// file inside its skin that decodes, or a colour fill; every number, colour, word and flag
// has the syntax the loader reads (a flag other than exactly "true" reads as false).
TEST(DefaultSkins, EveryValueHasTheSyntaxTheLoaderReads)
{
    const std::set<std::string> integers = {"x", "y", "w",   "h",   "l",    "t",
                                            "r", "b", "row", "col", "cols", "rows"};
    const std::set<std::string> flags = {"abs",
                                         "capitalize",
                                         "hasHot",
                                         "hasDisabled",
                                         "useText",
                                         "adjust-font",
                                         "adjust-width",
                                         "info",
                                         "bold",
                                         "italic",
                                         "underline",
                                         "apply-to-scaled",
                                         "use-nick-abbreviation"};
    const std::set<std::string> colours = {"color", "bgcolor", "shadow-color"};
    const std::set<std::string> aligns = {"left", "center", "right"};
    const std::set<std::string> valigns = {"top", "middle", "bottom"};
    const std::set<std::string> pictureElements = {"img", "default_avatar"};

    for (const char* kind : kDefaultSkinKinds) {
        DefaultSkinDocument skin(kind);
        for (const TiXmlElement* element : skin.elements()) {
            const std::string where = std::string(kind) + defaultSkinElementPath(element);
            for (const TiXmlAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next()) {
                const std::string name = a->Name();
                const std::string value = a->ValueStr();
                if (integers.count(name) != 0) {
                    EXPECT_TRUE(isStrictInteger(value)) << where << " " << name << "=" << value;
                } else if (flags.count(name) != 0) {
                    EXPECT_TRUE(value == "true" || value == "false")
                        << where << " " << name << "=" << value;
                } else if (colours.count(name) != 0) {
                    EXPECT_TRUE(isSkinColourText(value)) << where << " " << name << "=" << value;
                } else if (name == "size") {
                    bool ok = false;
                    const double size = QString::fromStdString(value).toDouble(&ok);
                    EXPECT_TRUE(ok && size > 0) << where << " size=" << value;
                } else if (name == "align") {
                    EXPECT_EQ(aligns.count(value), 1U) << where << " align=" << value;
                } else if (name == "valign") {
                    EXPECT_EQ(valigns.count(value), 1U) << where << " valign=" << value;
                }
            }
            if (pictureElements.count(element->ValueStr()) == 0) {
                continue;
            }
            const char* src = element->Attribute("src");
            if (src == nullptr) {
                int w = 0, h = 0;
                EXPECT_TRUE(element->QueryIntAttribute("w", &w) == TIXML_SUCCESS && w > 0 &&
                            element->QueryIntAttribute("h", &h) == TIXML_SUCCESS && h > 0 &&
                            element->Attribute("color") != nullptr)
                    << where << " is neither a file nor a colour fill";
                continue;
            }
            std::string error;
            const QString file =
                defaultSkinFile(skin.folder(), defaultSkinPicturePrefix(element) + src, error);
            ASSERT_FALSE(file.isEmpty()) << where << ": " << error;
            const QImage picture(file);
            ASSERT_FALSE(picture.isNull()) << where << " " << src;
            const TiXmlElement* grid = element->Parent()->ToElement();
            if (grid != nullptr && grid->ValueStr() == "imgm") {
                int cols = 0, rows = 0;
                ASSERT_EQ(grid->QueryIntAttribute("cols", &cols), TIXML_SUCCESS) << where;
                ASSERT_EQ(grid->QueryIntAttribute("rows", &rows), TIXML_SUCCESS) << where;
                ASSERT_TRUE(cols > 0 && rows > 0) << where;
                EXPECT_EQ(picture.width() % cols, 0) << where;
                EXPECT_EQ(picture.height() % rows, 0) << where;
            }
        }
    }
}

TEST(DefaultSkins, FontFacesAreInstalled)
{
    const QStringList families = QFontDatabase().families();
    for (const char* kind : kDefaultSkinKinds) {
        DefaultSkinDocument skin(kind);
        for (const TiXmlElement* element : skin.elements()) {
            const char* face = element->Attribute("face");
            if (face != nullptr) {
                EXPECT_TRUE(families.contains(QString::fromUtf8(face)))
                    << kind << defaultSkinElementPath(element) << " face=" << face;
            }
        }
    }
}

TEST(DefaultSkins, StringsAreKeyTextLinesWithoutDuplicates)
{
    for (const char* kind : kDefaultSkinKinds) {
        SCOPED_TRACE(kind);
        const QString path = defaultSkinFolder(kind) + QStringLiteral("/strings.txt");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QSet<QString> keys;
        int entries = 0;
        for (const QByteArray& raw : file.readAll().split('\n')) {
            if (raw.isEmpty()) {
                continue;
            }
            const QString line = QString::fromUtf8(raw);
            EXPECT_EQ(line.toUtf8(), raw) << "not UTF-8: " << raw.constData();
            const int separator = line.indexOf(QStringLiteral(":="));
            ASSERT_GT(separator, 0) << "no key:=text in " << raw.constData();
            const QString key = line.left(separator);
            EXPECT_FALSE(keys.contains(key)) << "duplicate " << raw.constData();
            keys.insert(key);
            ++entries;
        }
        CStringBundle bundle;
        bundle.loadFromFile(orv::base::fromQString(path));
        EXPECT_EQ(bundle.size(), static_cast<std::size_t>(entries));
    }
}

TEST(DefaultSkins, ClientStringsNameLanguagesButtonsAndMonths)
{
    CStringBundle bundle;
    bundle.loadFromFile(
        orv::base::fromQString(defaultSkinFolder("client") + QStringLiteral("/strings.txt")));
    std::vector<std::string> keys = {"common-string.button.ok", "common-string.button.yes",
                                     "common-string.button.no", "common-format.date.special",
                                     "common-format.time.special"};
    for (int month = 1; month <= 12; ++month) {
        keys.push_back("common-format.month.full." + std::to_string(month));
    }
    for (const CLanguagesList::Item& language : languagesList().Items()) {
        keys.emplace_back(language.first.c_str());
    }
    for (const std::string& key : keys) {
        EXPECT_TRUE(bundle.hasString(CStringUtf8(key), CStringUtf8())) << key;
        EXPECT_FALSE(bundle.getString(CStringUtf8(key), CStringUtf8()).isEmpty()) << key;
    }
}

// The widget date pickers give their calendar pop-up the skin's style sheet; Qt only warns
// about a sheet it cannot parse, and a warning fails the test.
TEST(DefaultSkins, CalendarStyleSheetParses)
{
    DefaultSkinDocument skin("client");
    const CXmlElem sheetNode = skin.find("/calendar-style-sheet");
    ASSERT_FALSE(sheetNode.isNull());
    const char* text = sheetNode.element()->GetText();
    ASSERT_NE(text, nullptr);
    const QString sheet = QString::fromUtf8(text);
    ASSERT_FALSE(sheet.trimmed().isEmpty());

    {
        vq_testsupport::CQtWarningCapture warnings;
        QCalendarWidget broken;
        broken.setStyleSheet(QStringLiteral("QCalendarWidget { color: "));
        broken.ensurePolished();
        ASSERT_FALSE(warnings.take().isEmpty()) << "a broken sheet must be noticed";
    }
    QCalendarWidget calendar;
    calendar.setStyleSheet(sheet);
    calendar.ensurePolished();
    EXPECT_EQ(calendar.styleSheet(), sheet);
}

QStringList defaultSkinRelativeFiles(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files.append(QDir(root).relativeFilePath(it.next()));
    }
    files.sort();
    return files;
}

void expectSameDefaultSkinFiles(const QString& expected, const QString& actual)
{
    const QStringList files = defaultSkinRelativeFiles(expected);
    ASSERT_FALSE(files.isEmpty());
    EXPECT_EQ(defaultSkinRelativeFiles(actual), files) << actual.toStdString();
    for (const QString& name : files) {
        QFile original(expected + QLatin1Char('/') + name);
        QFile other(actual + QLatin1Char('/') + name);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly)) << name.toStdString();
        ASSERT_TRUE(other.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_TRUE(original.readAll() == other.readAll()) << name.toStdString();
    }
}

// The skins are regenerated from the script; a file edited by hand would be lost the next
// time, so the committed files must be exactly what the script writes.
TEST(DefaultSkins, CommittedFilesAreTheScriptsOutput)
{
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    QProcess script;
    script.setProcessChannelMode(QProcess::ForwardedChannels);
    script.start(QStringLiteral("python3"),
                 {QStringLiteral(VQ_DEFAULT_SKINS_SCRIPT), output.path()});
    ASSERT_TRUE(script.waitForFinished(60000));
    ASSERT_EQ(script.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(script.exitCode(), 0);
    expectSameDefaultSkinFiles(output.path(), QStringLiteral(VQ_DEFAULT_SKINS_DIR));
}

// The build copies the default skins into the content folder that the platform layer names
// for a program in this place; a client started from the build folder reads them there.
TEST(DefaultSkins, ContentFolderOfThisProgramHoldsTheSameFiles)
{
    expectSameDefaultSkinFiles(QStringLiteral(VQ_DEFAULT_SKINS_DIR),
                               orv::base::toQString(Poker::platform::getBundleContentFolder()) +
                                   QStringLiteral("skins"));
}

} // namespace
} // namespace Poker::gui
