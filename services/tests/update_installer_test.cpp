#include "base/exceptions.h"
#include "services/content_cleanup.h"
#include "services/update_installer.h"
#include "services/update_list_file.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <string>
#include <vector>

namespace Poker::cc {
namespace {

using orv::base::CStringUtf8;

CStringUtf8 installerTestText(const QString& text)
{
    return CStringUtf8(text.toUtf8().constData());
}

bool installerTestRun(const QString& program, const QStringList& arguments, QString* error)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        *error = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) +
                 QStringLiteral(": ") + QString::fromUtf8(process.readAllStandardError());
        return false;
    }
    return true;
}

// What a killed process would leave: nothing after the failing step runs.
struct SimulatedKill
{};

// A content folder, an application folder and a folder outside both, under one temporary
// folder per test. The archives come from make_test_archives.py; the operator keys and
// signatures are made with the openssl command line, once per run.
class UpdateInstallerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_data = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(s_data->isValid());
        const QString folder = s_data->path() + QLatin1Char('/');
        QString error;
        ASSERT_TRUE(installerTestRun(
            QStringLiteral("python3"),
            {QStringLiteral(VQ_SERVICES_TEST_SCRIPTS "/make_test_archives.py"), s_data->path()},
            &error))
            << error.toStdString();
        const QString openssl = QStringLiteral("openssl");
        const QStringList keys = {
            QStringLiteral("genpkey -algorithm ed25519 -out ed.pem"),
            QStringLiteral("pkey -in ed.pem -pubout -out ed.pub"),
            QStringLiteral("genpkey -algorithm ed25519 -out other.pem"),
            QStringLiteral("pkey -in other.pem -pubout -out other.pub"),
            QStringLiteral("genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out rsa.pem"),
            QStringLiteral("pkey -in rsa.pem -pubout -out rsa.pub"),
            QStringLiteral("pkeyutl -sign -inkey ed.pem -rawin -in update_app.zip -out app.ed.sig"),
            QStringLiteral("pkeyutl -sign -inkey ed.pem -rawin -in update_skins.zip -out "
                           "skins.ed.sig"),
            QStringLiteral("dgst -sha256 -sign rsa.pem -sigopt rsa_padding_mode:pss -sigopt "
                           "rsa_pss_saltlen:32 -out app.rsa.sig update_app.zip"),
        };
        for (const QString& command : keys) {
            QStringList arguments = command.split(QLatin1Char(' '));
            for (QString& argument : arguments) {
                if (argument.contains(QLatin1Char('.')) && !argument.contains(QLatin1Char(':')))
                    argument = folder + argument;
            }
            ASSERT_TRUE(installerTestRun(openssl, arguments, &error)) << error.toStdString();
        }
    }

    static void TearDownTestSuite() { s_data.reset(); }

    void SetUp() override { resetFolders(); }

    void resetFolders()
    {
        m_root = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_root->isValid());
        for (const char* folder : {"cache/content", "app", "outside"})
            ASSERT_TRUE(QDir(m_root->path()).mkpath(QLatin1String(folder)));
        m_sleeps.clear();
        m_installer = std::make_unique<CUpdateInstaller>(folder("cache/content/"), folder("app/"),
                                                         folder("cache/"));
        m_installer->setSleeper([this](int ms) { m_sleeps.push_back(ms); });
    }

    CStringUtf8 folder(const char* relative) const
    {
        return installerTestText(m_root->path() + QLatin1Char('/') + QLatin1String(relative));
    }
    QString rootPath(const QString& relative) const
    {
        return m_root->path() + QLatin1Char('/') + relative;
    }

    void put(const QString& relative, const QByteArray& bytes) const
    {
        const QString path = rootPath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }
    // The bytes of the file, or "<missing>".
    QByteArray get(const QString& relative) const
    {
        QFile file(rootPath(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    bool exists(const QString& relative) const
    {
        return QFileInfo(rootPath(relative)).exists() || QFileInfo(rootPath(relative)).isSymLink();
    }
    void copyData(const QString& name, const QString& relative) const
    {
        QFile::remove(rootPath(relative));
        ASSERT_TRUE(QFile::copy(dataPath(name), rootPath(relative))) << name.toStdString();
    }
    static QString dataPath(const QString& name)
    {
        return s_data->path() + QLatin1Char('/') + name;
    }
    static CStringUtf8 publicKey(const char* name)
    {
        QFile file(dataPath(QLatin1String(name)));
        return file.open(QIODevice::ReadOnly) ? CStringUtf8(file.readAll().constData())
                                              : CStringUtf8();
    }

    // Every file and link under the temporary folder, relative to it, sorted.
    QStringList allFiles() const
    {
        QStringList files;
        QDirIterator it(m_root->path(), QDir::Files | QDir::System | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(m_root->path()).relativeFilePath(it.next());
        files.sort();
        return files;
    }

    static IniSections contentEntries(std::initializer_list<const char*> keys)
    {
        IniSections files;
        for (const char* key : keys)
            files[CStringUtf8("Content")][CStringUtf8(key)] = CStringUtf8("2");
        return files;
    }

    static std::unique_ptr<QTemporaryDir> s_data;
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<CUpdateInstaller> m_installer;
    std::vector<int> m_sleeps;
};

std::unique_ptr<QTemporaryDir> UpdateInstallerTest::s_data;

TEST_F(UpdateInstallerTest, MoveFileRenamesOverTheOldFileAndKeepsItOnFailure)
{
    put(QStringLiteral("cache/content/a.txt"), "old");
    put(QStringLiteral("cache/content/a.txt.tmp"), "new");
    EXPECT_TRUE(
        m_installer->moveFile(folder("cache/content/a.txt.tmp"), folder("cache/content/a.txt")));
    EXPECT_EQ(get(QStringLiteral("cache/content/a.txt")), "new");
    EXPECT_FALSE(exists(QStringLiteral("cache/content/a.txt.tmp")));

    // No source: nothing changes.
    EXPECT_FALSE(
        m_installer->moveFile(folder("cache/content/a.txt.tmp"), folder("cache/content/a.txt")));
    EXPECT_EQ(get(QStringLiteral("cache/content/a.txt")), "new");

    // The rename fails (a folder is in the way): both stay as they were.
    put(QStringLiteral("cache/content/blocked/inside.txt"), "kept");
    put(QStringLiteral("cache/content/blocked.tmp"), "new");
    EXPECT_FALSE(m_installer->moveFile(folder("cache/content/blocked.tmp"),
                                       folder("cache/content/blocked")));
    EXPECT_EQ(get(QStringLiteral("cache/content/blocked/inside.txt")), "kept");
    EXPECT_EQ(get(QStringLiteral("cache/content/blocked.tmp")), "new");

    // A link is not a downloaded file.
    ASSERT_TRUE(QFile::link(rootPath(QStringLiteral("outside")),
                            rootPath(QStringLiteral("cache/content/link.tmp"))));
    EXPECT_FALSE(
        m_installer->moveFile(folder("cache/content/link.tmp"), folder("cache/content/link")));
}

TEST_F(UpdateInstallerTest, AppliedMovesPutTheIndexInPlaceLastAndDeleteTheList)
{
    put(QStringLiteral("cache/content/Loader.ini"), "old index");
    put(QStringLiteral("cache/content/Loader.ini.tmp"), "new index");
    put(QStringLiteral("cache/content/a.txt"), "old a");
    put(QStringLiteral("cache/content/a.txt.tmp"), "new a");
    put(QStringLiteral("cache/content/skins/b.txt.tmp"), "new b");
    put(QStringLiteral("cache/update.filelist"), "[Content]\nearlier.txt=1\n");

    IniSections files = contentEntries({"a.txt", "skins/b.txt"});
    m_installer->applyPendingMoves(files, true);
    EXPECT_TRUE(files.empty());
    EXPECT_EQ(get(QStringLiteral("cache/content/Loader.ini")), "new index");
    EXPECT_EQ(get(QStringLiteral("cache/content/a.txt")), "new a");
    EXPECT_EQ(get(QStringLiteral("cache/content/skins/b.txt")), "new b");
    EXPECT_EQ(allFiles(), QStringList({QStringLiteral("cache/content/Loader.ini"),
                                       QStringLiteral("cache/content/a.txt"),
                                       QStringLiteral("cache/content/skins/b.txt")}));
}

TEST_F(UpdateInstallerTest, AFailedMoveIsListedAndCompletedAtTheNextStart)
{
    put(QStringLiteral("cache/content/Loader.ini"), "old index");
    put(QStringLiteral("cache/content/Loader.ini.tmp"), "new index");
    put(QStringLiteral("cache/content/a.txt.tmp"), "new a");
    put(QStringLiteral("cache/content/blocked/inside.txt"), "in the way");
    put(QStringLiteral("cache/content/blocked.tmp"), "new blocked");

    IniSections files = contentEntries({"a.txt", "blocked"});
    m_installer->applyPendingMoves(files, true);
    const IniSections pending = {
        {CStringUtf8("Content"),
         {{CStringUtf8("blocked"), CStringUtf8("2")}, {CStringUtf8("Loader.ini"), CStringUtf8()}}}};
    EXPECT_EQ(files, pending);
    IniSections listed;
    IniSections versions;
    ASSERT_TRUE(readListFile(folder("cache/update.filelist"), listed, versions));
    EXPECT_EQ(listed[CStringUtf8("Content")], pending.at(CStringUtf8("Content")));
    EXPECT_EQ(get(QStringLiteral("cache/content/a.txt")), "new a");
    // The old index stays while anything of the pass is left.
    EXPECT_EQ(get(QStringLiteral("cache/content/Loader.ini")), "old index");

    // The next start, once the way is clear.
    ASSERT_TRUE(QDir(rootPath(QStringLiteral("cache/content/blocked"))).removeRecursively());
    m_installer->completePendingUpdate();
    EXPECT_EQ(m_sleeps, std::vector<int>({2000}));
    EXPECT_EQ(get(QStringLiteral("cache/content/blocked")), "new blocked");
    EXPECT_EQ(get(QStringLiteral("cache/content/Loader.ini")), "new index");
    EXPECT_FALSE(exists(QStringLiteral("cache/update.filelist")));

    // Without a list, the start waits for nothing.
    m_installer->completePendingUpdate();
    EXPECT_EQ(m_sleeps.size(), 1u);
}

TEST_F(UpdateInstallerTest, AListThatCannotBeWrittenFailsThePassButNotTheStart)
{
    put(QStringLiteral("cache/content/blocked/inside.txt"), "in the way");
    put(QStringLiteral("cache/content/blocked.tmp"), "new blocked");
    // The list is written beside and renamed; a folder stands where it is written.
    ASSERT_TRUE(QDir(m_root->path()).mkpath(QStringLiteral("cache/update.filelist.writing")));
    IniSections files = contentEntries({"blocked"});
    EXPECT_THROW(m_installer->applyPendingMoves(files, false), orv::base::EOSError);

    put(QStringLiteral("cache/update.filelist"), "[Content]\nblocked=2\n");
    EXPECT_NO_THROW(m_installer->completePendingUpdate());
    EXPECT_EQ(get(QStringLiteral("cache/update.filelist")), "[Content]\nblocked=2\n");

    // One too large to be a list is dropped.
    put(QStringLiteral("cache/update.filelist"), QByteArray(kMaxListFileBytes + 1, ';'));
    EXPECT_NO_THROW(m_installer->completePendingUpdate());
    EXPECT_FALSE(exists(QStringLiteral("cache/update.filelist")));
}

TEST_F(UpdateInstallerTest, AContentArchiveUnpacksIntoItsFolder)
{
    put(QStringLiteral("cache/content/skins/a.txt"), "old a\n");
    copyData(QStringLiteral("update_skins.zip"), QStringLiteral("cache/content/skins.zip.tmp"));
    IniSections files = contentEntries({"skins.zip"});
    m_installer->applyPendingMoves(files, false);
    EXPECT_TRUE(files.empty());
    EXPECT_EQ(get(QStringLiteral("cache/content/skins/a.txt")), "new a\n");
    EXPECT_EQ(get(QStringLiteral("cache/content/skins/sub/b.bin")).size(), 100000);
    EXPECT_EQ(allFiles(), QStringList({QStringLiteral("cache/content/skins/a.txt"),
                                       QStringLiteral("cache/content/skins/run.sh"),
                                       QStringLiteral("cache/content/skins/sub/b.bin")}));

    // The suffix goes on every file written; the archive goes once it is unpacked.
    copyData(QStringLiteral("update_skins.zip"), QStringLiteral("cache/content/skins.zip"));
    const std::vector<CStringUtf8> written =
        m_installer->unpackArchive(folder("cache/content/skins.zip"), CStringUtf8(".new"));
    EXPECT_EQ(written.size(), 3u);
    EXPECT_EQ(get(QStringLiteral("cache/content/skins/a.txt.new")), "new a\n");
    EXPECT_FALSE(exists(QStringLiteral("cache/content/skins.zip")));
}

TEST_F(UpdateInstallerTest, HostileArchivesAreRefusedBeforeAnythingIsWritten)
{
    struct Case
    {
        const char* archive;
        const char* stem;
        const char* reason;
    };
    const Case cases[] = {
        {"update_climb.zip", "climb",
         "Entry name leaves the unpack folder: climb/../../escape.txt"},
        {"update_absolute.zip", "absolute", "Entry name leaves the unpack folder: /tmp/absolute"},
        {"update_outside.zip", "outside", "Entry lies outside the archive's folder: elsewhere/a"},
        {"update_stemfile.zip", "stemfile", "Entry lies outside the archive's folder: stemfile"},
        {"update_reserved.zip", "reserved", "Entry name is reserved: reserved/a.txt.unpacking"},
        {"update_link.zip", "link", "Entry is a symbolic link: link/evil"},
        {"update_dupe.zip", "dupe", "Duplicate entry name: dupe/a.txt"},
        {"update_bomb.zip", "bomb", "Entry compression ratio exceeds the bound: bomb/zeros.bin"},
        {"update_liar.zip", "liar", "Entry data exceeds its declared size"},
        {"update_total.zip", "total", "Archive unpacks to more than 200000 bytes"},
        {"not_a_zip.zip", "text", "Not a zip archive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.archive);
        resetFolders();
        CArchiveUnpackLimits limits;
        limits.maxTotalBytes = 200000;
        m_installer->setArchiveLimits(limits);
        put(QStringLiteral("cache/content/Loader.ini"), "old index");
        put(QStringLiteral("cache/content/Loader.ini.tmp"), "new index");
        const QString key = QLatin1String(c.stem) + QStringLiteral(".zip");
        copyData(QLatin1String(c.archive),
                 QStringLiteral("cache/content/") + key + QStringLiteral(".tmp"));
        IniSections files;
        files[CStringUtf8("Content")][installerTestText(key)] = CStringUtf8("2");
        try {
            m_installer->applyPendingMoves(files, true);
            ADD_FAILURE() << "not refused";
        } catch (const orv::base::ELogicError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Error unpacking "), std::string::npos);
        }
        // Nothing unpacked, the archive gone, and the old index kept so that the next pass
        // fetches the archive again.
        EXPECT_EQ(allFiles(), QStringList({QStringLiteral("cache/content/Loader.ini")}));
        EXPECT_EQ(get(QStringLiteral("cache/content/Loader.ini")), "old index");
        EXPECT_TRUE(files.empty());
    }
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/absolute.txt")));
}

TEST_F(UpdateInstallerTest, ListKeysThatLeaveTheirFolderAreRefused)
{
    // Where each hostile key's ".tmp" file would be found.
    put(QStringLiteral("cache/escape.txt.tmp"), "hostile");
    put(QStringLiteral("outside/linked.txt.tmp"), "hostile");
    put(QStringLiteral("cache/content/real/inside.txt.tmp"), "new inside");
    put(QStringLiteral("cache/content/good.txt.tmp"), "new good");
    ASSERT_TRUE(QFile::link(rootPath(QStringLiteral("outside")),
                            rootPath(QStringLiteral("cache/content/away"))));
    // A link that stays inside the content folder is followed.
    ASSERT_TRUE(QFile::link(rootPath(QStringLiteral("cache/content/real")),
                            rootPath(QStringLiteral("cache/content/alias"))));
    put(QStringLiteral("cache/update.filelist"), "[Content]\n"
                                                 "../escape.txt=1\n"
                                                 "a/../../escape.txt=1\n"
                                                 "/etc/escape.txt=1\n"
                                                 "C:\\escape.txt=1\n"
                                                 "./good.txt=1\n"
                                                 "away/linked.txt=1\n"
                                                 "alias/inside.txt=1\n"
                                                 "good.txt=1\n"
                                                 "[App]\n"
                                                 "../../cache/escape.txt=1\n");

    IniSections files;
    IniSections versions;
    ASSERT_TRUE(readListFile(folder("cache/update.filelist"), files, versions));
    try {
        m_installer->applyPendingMoves(files, false);
        ADD_FAILURE() << "not refused";
    } catch (const orv::base::ELogicError& e) {
        const std::string text = e.what();
        for (const char* key :
             {"] ../escape.txt", "] a/../../escape.txt", "] /etc/escape.txt", "] C:/escape.txt",
              "] ./good.txt", "] away/linked.txt", "[App] ../../cache/escape.txt"})
            EXPECT_NE(text.find(key), std::string::npos) << key << " in " << text;
        EXPECT_EQ(text.find("] good.txt"), std::string::npos) << text;
    }
    EXPECT_EQ(get(QStringLiteral("cache/content/good.txt")), "new good");
    EXPECT_EQ(get(QStringLiteral("cache/content/real/inside.txt")), "new inside");
    EXPECT_FALSE(exists(QStringLiteral("cache/escape.txt")));
    EXPECT_FALSE(exists(QStringLiteral("outside/linked.txt")));
    EXPECT_EQ(get(QStringLiteral("cache/escape.txt.tmp")), "hostile");
    EXPECT_EQ(get(QStringLiteral("outside/linked.txt.tmp")), "hostile");
    EXPECT_FALSE(exists(QStringLiteral("cache/update.filelist")));

    // At start-up the refusal is logged and the rest goes on.
    put(QStringLiteral("cache/content/good.txt.tmp"), "newer good");
    put(QStringLiteral("cache/update.filelist"), "[Content]\n../escape.txt=1\ngood.txt=1\n");
    EXPECT_NO_THROW(m_installer->completePendingUpdate());
    EXPECT_EQ(get(QStringLiteral("cache/content/good.txt")), "newer good");
    EXPECT_FALSE(exists(QStringLiteral("cache/escape.txt")));
}

// Stops the sequence of the start-up completion at each point in turn, as a killed process
// would, then lets the next start complete it.
TEST_F(UpdateInstallerTest, AKilledPassLeavesEveryFileOldOrNew)
{
    auto prepare = [this] {
        put(QStringLiteral("cache/content/Loader.ini"), "old index");
        put(QStringLiteral("cache/content/Loader.ini.tmp"), "new index");
        put(QStringLiteral("cache/content/a.txt"), "old a");
        put(QStringLiteral("cache/content/a.txt.tmp"), "new a");
        put(QStringLiteral("cache/content/b.txt.tmp"), "new b");
        put(QStringLiteral("cache/content/skins/a.txt"), "old skin a");
        copyData(QStringLiteral("update_skins.zip"), QStringLiteral("cache/content/skins.zip.tmp"));
        put(QStringLiteral("cache/update.filelist"),
            "[Content]\nLoader.ini=\na.txt=2\nb.txt=2\nskins.zip=2\n");
    };
    auto check = [this](bool complete) {
        const QByteArray index = get(QStringLiteral("cache/content/Loader.ini"));
        const QByteArray a = get(QStringLiteral("cache/content/a.txt"));
        const QByteArray b = get(QStringLiteral("cache/content/b.txt"));
        const QByteArray skinA = get(QStringLiteral("cache/content/skins/a.txt"));
        const QByteArray skinB = get(QStringLiteral("cache/content/skins/sub/b.bin"));
        EXPECT_TRUE(index == "old index" || index == "new index") << index.constData();
        EXPECT_TRUE(a == "old a" || a == "new a") << a.constData();
        EXPECT_TRUE(b == "<missing>" || b == "new b") << b.constData();
        EXPECT_TRUE(skinA == "old skin a" || skinA == "new a\n") << skinA.constData();
        EXPECT_TRUE(skinB == "<missing>" || skinB.size() == 100000);
        const bool allNew =
            a == "new a" && b == "new b" && skinA == "new a\n" && skinB.size() == 100000;
        // The new index only with everything it describes.
        EXPECT_TRUE(index != "new index" || allNew);
        if (complete) {
            EXPECT_TRUE(allNew && index == "new index");
            EXPECT_FALSE(exists(QStringLiteral("cache/update.filelist")));
        }
    };

    int steps = 0;
    prepare();
    m_installer->setFailureHook([&steps](UpdateInstallStep, const CStringUtf8&) { ++steps; });
    m_installer->completePendingUpdate();
    check(true);
    ASSERT_GT(steps, 8);

    for (int stop = 0; stop < steps; ++stop) {
        SCOPED_TRACE(stop);
        resetFolders();
        prepare();
        int calls = 0;
        m_installer->setFailureHook([&calls, stop](UpdateInstallStep, const CStringUtf8&) {
            if (calls++ == stop)
                throw SimulatedKill();
        });
        EXPECT_THROW(m_installer->completePendingUpdate(), SimulatedKill);
        check(false);
        m_installer->setFailureHook(nullptr);
        m_installer->completePendingUpdate();
        check(true);
    }
}

TEST_F(UpdateInstallerTest, TheApplicationIsReplacedOnlyUnderAVerifiedSignature)
{
    struct Case
    {
        const char* key;       // public key file, or "" for none
        const char* signature; // signature file, or "" for none
        const char* refusal;   // "" when the application is replaced
    };
    const Case cases[] = {
        {"ed.pub", "app.ed.sig", ""},
        {"rsa.pub", "app.rsa.sig", ""},
        {"", "app.ed.sig", "Application update refused: No operator key to verify "},
        {"other.pub", "app.ed.sig", "Application update refused: Bad signature of "},
        {"ed.pub", "skins.ed.sig", "Application update refused: Bad signature of "},
        {"rsa.pub", "app.ed.sig", "Application update refused: Bad signature of "},
        {"ed.pub", "", "Application update refused: No signature for "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.signature);
        resetFolders();
        m_installer->setOperatorKey(*c.key ? publicKey(c.key) : CStringUtf8());
        put(QStringLiteral("app/Velmarquist.app/bin/velmarquist"), "old binary\n");
        copyData(QStringLiteral("update_app.zip"), QStringLiteral("app/Velmarquist.app.zip.tmp"));
        if (*c.signature)
            copyData(QLatin1String(c.signature), QStringLiteral("app/Velmarquist.app.zip.sig.tmp"));
        put(QStringLiteral("cache/content/a.txt.tmp"), "new a");
        put(QStringLiteral("cache/content/Loader.ini.tmp"), "new index");
        IniSections files = contentEntries({"a.txt"});
        files[CStringUtf8("App")][CStringUtf8("Velmarquist.app.zip")] = CStringUtf8("2");
        files[CStringUtf8("App")][CStringUtf8("Velmarquist.app.zip.sig")] = CStringUtf8("2");

        if (*c.refusal) {
            try {
                m_installer->applyPendingMoves(files, true);
                ADD_FAILURE() << "not refused";
            } catch (const orv::base::ELogicError& e) {
                EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
            }
            EXPECT_EQ(get(QStringLiteral("app/Velmarquist.app/bin/velmarquist")), "old binary\n");
            EXPECT_FALSE(exists(QStringLiteral("app/Velmarquist.app.zip.tmp")));
            EXPECT_FALSE(exists(QStringLiteral("app/Velmarquist.app.zip")));
        } else {
            m_installer->applyPendingMoves(files, true);
            EXPECT_EQ(get(QStringLiteral("app/Velmarquist.app/bin/velmarquist")), "new binary\n");
            EXPECT_EQ(get(QStringLiteral("app/Velmarquist.app/lib/data.txt")), "new data\n");
            EXPECT_FALSE(exists(QStringLiteral("app/Velmarquist.app.zip")));
        }
        // Content goes on either way.
        EXPECT_EQ(get(QStringLiteral("cache/content/a.txt")), "new a");
        EXPECT_EQ(get(QStringLiteral("cache/content/Loader.ini")), "new index");
        EXPECT_TRUE(files.empty());
    }
}

TEST_F(UpdateInstallerTest, ApplicationFilesOutsideASignedArchiveAreRefused)
{
    m_installer->setOperatorKey(publicKey("ed.pub"));
    put(QStringLiteral("app/bin/velmarquist"), "old binary\n");
    put(QStringLiteral("app/bin/velmarquist.tmp"), "unsigned binary\n");
    IniSections files;
    files[CStringUtf8("App-MacOSX")][CStringUtf8("bin/velmarquist")] = CStringUtf8("2");
    EXPECT_THROW(m_installer->applyPendingMoves(files, false), orv::base::ELogicError);
    EXPECT_EQ(get(QStringLiteral("app/bin/velmarquist")), "old binary\n");
    EXPECT_FALSE(exists(QStringLiteral("app/bin/velmarquist.tmp")));

    // Without an application folder nothing of it is touched.
    CUpdateInstaller contentOnly(folder("cache/content/"), CStringUtf8(), folder("cache/"));
    put(QStringLiteral("app/bin/velmarquist.tmp"), "unsigned binary\n");
    files[CStringUtf8("App-MacOSX")][CStringUtf8("bin/velmarquist")] = CStringUtf8("2");
    EXPECT_THROW(contentOnly.applyPendingMoves(files, false), orv::base::ELogicError);
    EXPECT_EQ(get(QStringLiteral("app/bin/velmarquist.tmp")), "unsigned binary\n");
}

TEST_F(UpdateInstallerTest, AnApplicationArchiveThatCannotBeUnpackedGoesToTheInstaller)
{
    m_installer->setOperatorKey(publicKey("ed.pub"));
    // A file where the archive needs a folder.
    put(QStringLiteral("app/Velmarquist.app/bin"), "in the way");
    copyData(QStringLiteral("update_app.zip"), QStringLiteral("app/Velmarquist.app.zip.tmp"));
    copyData(QStringLiteral("app.ed.sig"), QStringLiteral("app/Velmarquist.app.zip.sig"));
    put(QStringLiteral("cache/content/odd $(touch pwned); name.txt.tmp"), "new odd");
    put(QStringLiteral("cache/update.filelist"), "[App-MacOSX]\nVelmarquist.app.zip=1\n");

    IniSections files;
    files[CStringUtf8("App-MacOSX")][CStringUtf8("Velmarquist.app.zip")] = CStringUtf8("2");
    m_installer->applyPendingMoves(files, false);
    EXPECT_EQ(files.size(), 1u);
    EXPECT_EQ(files[CStringUtf8("App-MacOSX")].size(), 1u);
    // Not rewritten: the installer's step reads it.
    EXPECT_EQ(get(QStringLiteral("cache/update.filelist")),
              "[App-MacOSX]\nVelmarquist.app.zip=1\n");
    EXPECT_TRUE(exists(QStringLiteral("app/Velmarquist.app.zip")));

    files[CStringUtf8("Content")][CStringUtf8("odd $(touch pwned); name.txt")] = CStringUtf8("2");
    QString program;
    QStringList arguments;
    m_installer->setInstallerProgram(QStringLiteral("/opt/installer"), QStringLiteral("/opt/app"));
    m_installer->setLauncher([&](const QString& p, const QStringList& a) {
        program = p;
        arguments = a;
        return true;
    });
    EXPECT_TRUE(m_installer->installApplicationUpdate(files));
    EXPECT_EQ(program, QStringLiteral("/opt/installer"));
    const QStringList expected = {
        QStringLiteral("--install-update"),
        QStringLiteral("--wait-pid"),
        QString::number(QCoreApplication::applicationPid()),
        QStringLiteral("--archive"),
        rootPath(QStringLiteral("app/Velmarquist.app.zip")),
        rootPath(QStringLiteral("app/")),
        QStringLiteral("--file"),
        rootPath(QStringLiteral("cache/content/odd $(touch pwned); name.txt.tmp")),
        rootPath(QStringLiteral("cache/content/odd $(touch pwned); name.txt")),
        QStringLiteral("--relaunch"),
        QStringLiteral("/opt/app"),
        QStringLiteral("-f"),
    };
    EXPECT_EQ(arguments, expected);
    EXPECT_FALSE(exists(QStringLiteral("cache/update.filelist")));

    // An installer that does not start is an error, and the list stays.
    put(QStringLiteral("cache/update.filelist"), "[App-MacOSX]\nVelmarquist.app.zip=1\n");
    m_installer->setLauncher([](const QString&, const QStringList&) { return false; });
    EXPECT_THROW(m_installer->installApplicationUpdate(files), orv::base::ELogicError);
    EXPECT_TRUE(exists(QStringLiteral("cache/update.filelist")));

    // Nothing to hand over.
    EXPECT_FALSE(m_installer->installApplicationUpdate(IniSections()));

    // The archive is checked again: without the key it is refused and deleted.
    files.erase(CStringUtf8("Content"));
    m_installer->setOperatorKey(CStringUtf8());
    EXPECT_THROW(m_installer->installApplicationUpdate(files), orv::base::ELogicError);
    EXPECT_FALSE(exists(QStringLiteral("app/Velmarquist.app.zip")));
}

// A process id that no process has: a detached process that has ended.
qint64 installerTestEndedPid()
{
    qint64 pid = 0;
    if (!QProcess::startDetached(QStringLiteral("true"), {}, QString(), &pid))
        return 0;
    QElapsedTimer waited;
    waited.start();
    while (::kill(static_cast<pid_t>(pid), 0) == 0 && waited.elapsed() < 10000)
        QThread::msleep(5);
    return pid;
}

TEST_F(UpdateInstallerTest, TheInstallerPlacesWhatTheClientHandedOver)
{
    m_installer->setOperatorKey(publicKey("ed.pub"));
    put(QStringLiteral("app/Velmarquist.app/bin/velmarquist"), "old binary\n");
    copyData(QStringLiteral("update_app.zip"), QStringLiteral("app/Velmarquist.app.zip"));
    copyData(QStringLiteral("app.ed.sig"), QStringLiteral("app/Velmarquist.app.zip.sig"));
    put(QStringLiteral("cache/content/odd name.txt.tmp"), "new odd");
    put(QStringLiteral("cache/update.filelist"), "[App]\nVelmarquist.app.zip=2\n");
    IniSections pending = contentEntries({"odd name.txt"});
    pending[CStringUtf8("App")][CStringUtf8("Velmarquist.app.zip")] = CStringUtf8("2");
    QStringList command;
    m_installer->setInstallerProgram(QStringLiteral("/opt/installer"), QStringLiteral("/opt/app"));
    m_installer->setLauncher([&command](const QString&, const QStringList& arguments) {
        command = arguments;
        return true;
    });
    ASSERT_TRUE(m_installer->installApplicationUpdate(pending));
    ASSERT_TRUE(CUpdateInstaller::isInstallCommand(command));
    put(QStringLiteral("cache/update.filelist"), "[App]\nVelmarquist.app.zip=2\n");

    // The installer's own process, with the same folders and key.
    CUpdateInstaller installer(folder("cache/content/"), folder("app/"), folder("cache/"));
    installer.setOperatorKey(publicKey("ed.pub"));
    int pauses = 0;
    installer.setSleeper([&pauses](int) { ++pauses; });
    QString relaunched;
    QStringList relaunchArguments;
    installer.setLauncher([&](const QString& program, const QStringList& arguments) {
        relaunched = program;
        relaunchArguments = arguments;
        return true;
    });

    // While the client runs nothing is touched; in the end the installer gives up.
    command[2] = QString::number(QCoreApplication::applicationPid());
    EXPECT_FALSE(installer.runInstallCommand(command));
    EXPECT_EQ(pauses, kInstallWaitMs / 100);
    EXPECT_EQ(get(QStringLiteral("app/Velmarquist.app/bin/velmarquist")), "old binary\n");
    EXPECT_TRUE(relaunched.isEmpty());

    const qint64 ended = installerTestEndedPid();
    ASSERT_GT(ended, 1);
    command[2] = QString::number(ended);
    EXPECT_TRUE(installer.runInstallCommand(command));
    EXPECT_EQ(get(QStringLiteral("app/Velmarquist.app/bin/velmarquist")), "new binary\n");
    EXPECT_EQ(get(QStringLiteral("cache/content/odd name.txt")), "new odd");
    EXPECT_FALSE(exists(QStringLiteral("app/Velmarquist.app.zip")));
    EXPECT_FALSE(exists(QStringLiteral("cache/update.filelist")));
    EXPECT_EQ(relaunched, QStringLiteral("/opt/app"));
    EXPECT_EQ(relaunchArguments, QStringList({QStringLiteral("-f")}));

    // A command line that names other places, or an unsigned application, places nothing.
    const QString pid = QString::number(ended);
    put(QStringLiteral("outside/x.txt.tmp"), "hostile");
    put(QStringLiteral("app/Velmarquist.app/bin/velmarquist.tmp"), "unsigned binary\n");
    copyData(QStringLiteral("update_app.zip"), QStringLiteral("app/Velmarquist.app.zip"));
    copyData(QStringLiteral("skins.ed.sig"), QStringLiteral("app/Velmarquist.app.zip.sig"));
    const QStringList hostile[] = {
        {QStringLiteral("--file"), rootPath(QStringLiteral("outside/x.txt.tmp")),
         rootPath(QStringLiteral("outside/x.txt"))},
        {QStringLiteral("--file"),
         rootPath(QStringLiteral("cache/content/../../outside/x.txt.tmp")),
         rootPath(QStringLiteral("cache/content/../../outside/x.txt"))},
        {QStringLiteral("--file"),
         rootPath(QStringLiteral("app/Velmarquist.app/bin/velmarquist.tmp")),
         rootPath(QStringLiteral("app/Velmarquist.app/bin/velmarquist"))},
        {QStringLiteral("--archive"), rootPath(QStringLiteral("app/Velmarquist.app.zip")),
         rootPath(QStringLiteral("app/"))},
    };
    for (const QStringList& item : hostile) {
        SCOPED_TRACE(item.join(QLatin1Char(' ')).toStdString());
        EXPECT_FALSE(installer.runInstallCommand(
            QStringList({QStringLiteral("--install-update"), QStringLiteral("--wait-pid"), pid}) +
            item + QStringList({QStringLiteral("--relaunch"), QStringLiteral("/opt/app")})));
    }
    EXPECT_FALSE(exists(QStringLiteral("outside/x.txt")));
    EXPECT_EQ(get(QStringLiteral("app/Velmarquist.app/bin/velmarquist")), "new binary\n");
    EXPECT_FALSE(installer.runInstallCommand({QStringLiteral("--install-update")}));
}

TEST_F(UpdateInstallerTest, TheInstallerIsStartedWithoutAShell)
{
    // The installer stands in as a script that writes its arguments, one per line.
    const QString script = rootPath(QStringLiteral("outside/installer.py"));
    const QString record = rootPath(QStringLiteral("outside/arguments.txt"));
    put(QStringLiteral("outside/installer.py"),
        "#!/usr/bin/env python3\nimport sys\n"
        "open(sys.argv[0] + '.tmp', 'w').write('\\n'.join(sys.argv[1:]))\n"
        "import os\nos.rename(sys.argv[0] + '.tmp', '" +
            record.toUtf8() + "')\n");
    ASSERT_TRUE(QFile::setPermissions(script, QFile::ReadOwner | QFile::ExeOwner));
    put(QStringLiteral("cache/content/odd $(touch pwned); name.txt.tmp"), "new odd");
    IniSections files = contentEntries({"odd $(touch pwned); name.txt"});
    m_installer->setInstallerProgram(script, QStringLiteral("relaunch"));
    ASSERT_TRUE(m_installer->installApplicationUpdate(files));

    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(record) && waited.elapsed() < 20000)
        QThread::msleep(20);
    const QStringList arguments =
        QString::fromUtf8(get(QStringLiteral("outside/arguments.txt"))).split(QLatin1Char('\n'));
    ASSERT_EQ(arguments.size(), 9);
    EXPECT_EQ(arguments[4],
              rootPath(QStringLiteral("cache/content/odd $(touch pwned); name.txt.tmp")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("pwned")));
    EXPECT_FALSE(exists(QStringLiteral("pwned")));
}

TEST_F(UpdateInstallerTest, TheCleanUpKeepsUnpackedAndPendingFiles)
{
    for (const char* name :
         {"Loader.ini", "strings.txt", "skins.zip", "skins/a.txt", "skins/sub/b.bin",
          "late.txt.tmp", "stale.txt", "old/skin.png", "skins/c.txt.unpacking", "skinsmore/x.txt"})
        put(QStringLiteral("cache/content/") + QLatin1String(name), "x");
    put(QStringLiteral("outside/keep.txt"), "x");
    ASSERT_TRUE(QFile::link(rootPath(QStringLiteral("outside")),
                            rootPath(QStringLiteral("cache/content/away"))));
    ASSERT_TRUE(QFile::link(rootPath(QStringLiteral("outside/keep.txt")),
                            rootPath(QStringLiteral("cache/content/keep-link.txt"))));

    IniSections index = contentEntries({"strings.txt", "skins.zip"});
    const IniSections pending = contentEntries({"late.txt"});
    EXPECT_EQ(deleteUnwantedContentFiles(folder("cache/content/"), index, pending), 6u);
    EXPECT_EQ(allFiles(), QStringList({QStringLiteral("cache/content/Loader.ini"),
                                       QStringLiteral("cache/content/late.txt.tmp"),
                                       QStringLiteral("cache/content/skins.zip"),
                                       QStringLiteral("cache/content/skins/a.txt"),
                                       QStringLiteral("cache/content/skins/sub/b.bin"),
                                       QStringLiteral("cache/content/strings.txt"),
                                       QStringLiteral("outside/keep.txt")}));
    EXPECT_TRUE(QFileInfo(rootPath(QStringLiteral("cache/content/old"))).isDir());

    // Without a "Content" section nothing is judged.
    put(QStringLiteral("cache/content/stale.txt"), "x");
    EXPECT_EQ(deleteUnwantedContentFiles(folder("cache/content/"), IniSections(), pending), 0u);
    EXPECT_TRUE(exists(QStringLiteral("cache/content/stale.txt")));
}

} // namespace
} // namespace Poker::cc
