// The install: `cmake --install` into a temporary prefix puts both programs,
// their menu entries and icons and the list file type where a Linux desktop
// looks for them, the desktop's own checkers accept those files, and the
// desktop then takes a list for our type (and Quillory as its program) while
// another program's .spl file keeps its own type.

#include "testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

const QString kListType = QStringLiteral("application/x-zav-quillory-list");

struct Run {
    int exitCode = -1;
    QString output; // stdout and stderr together
};

// Runs a program to its end (bounded) with extra environment settings.
Run run(const QString &program, const QStringList &args, const QStringList &env = {}, int timeoutMs = 60000)
{
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const QString &kv : env)
        e.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
    p.setProcessEnvironment(e);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted(10000))
        return {-1, QStringLiteral("could not start %1").arg(program)};
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(2000);
        return {-1, QStringLiteral("%1 did not finish").arg(program)};
    }
    Run r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.output = QString::fromLocal8Bit(p.readAll());
    return r;
}

// A tool the test needs; its Debian package is named for a clear failure.
QString tool(const char *name, const char *package)
{
    const QString path = QStandardPaths::findExecutable(QLatin1String(name));
    if (path.isEmpty())
        qWarning("%s not found: install the package %s (tools/deps.sh does)", name, package);
    return path;
}

// The [Desktop Entry] group's keys and values.
QHash<QString, QString> desktopEntry(const QString &path)
{
    QHash<QString, QString> keys;
    bool inEntry = false;
    const QList<QByteArray> lines = zav::testing::contents(path).split('\n');
    for (const QByteArray &raw : lines) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.contains(QLatin1Char('=')) && !line.startsWith(QLatin1Char('#')))
            keys.insert(line.section(QLatin1Char('='), 0, 0).trimmed(), line.section(QLatin1Char('='), 1).trimmed());
    }
    return keys;
}

} // namespace

class TestInstall : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void installsEveryFile_data();
    void installsEveryFile();
    void modesAreFixedWhateverTheUmask_data();
    void modesAreFixedWhateverTheUmask();
    void programsFindTheirModules_data();
    void programsFindTheirModules();
    void menuEntries_data();
    void menuEntries();
    void iconsAreScalablePictures_data();
    void iconsAreScalablePictures();
    void fileTypeIsAcceptedByTheDesktopTools();
    void filesGetTheirTypeByNameAndContents_data();
    void filesGetTheirTypeByNameAndContents();
    void listsOpenInQuillory();

private:
    QString share(const QString &rel) const { return mPrefix.filePath(QStringLiteral("share/") + rel); }
    QTemporaryDir mPrefix;
    QTemporaryDir mHome;
    QTemporaryDir mFiles;
    // The environment under which a desktop sees the installed files first.
    QStringList mDesktopEnv;
};

void TestInstall::initTestCase()
{
    QVERIFY(mPrefix.isValid() && mHome.isValid() && mFiles.isValid());
    const Run install = run(QStringLiteral(ZAV_CMAKE),
                            {QStringLiteral("--install"), QStringLiteral(ZAV_BUILD_DIR),
                             QStringLiteral("--prefix"), mPrefix.path()},
                            {QStringLiteral("DESTDIR=")});
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));

    mDesktopEnv = {QStringLiteral("PATH=%1:%2").arg(mPrefix.filePath(QStringLiteral("bin")), QString::fromLocal8Bit(qgetenv("PATH"))),
                   QStringLiteral("XDG_DATA_DIRS=%1:/usr/local/share:/usr/share").arg(share(QString())),
                   QStringLiteral("XDG_DATA_HOME=%1").arg(mHome.filePath(QStringLiteral("share"))),
                   QStringLiteral("XDG_CONFIG_HOME=%1").arg(mHome.filePath(QStringLiteral("config"))),
                   QStringLiteral("HOME=%1").arg(mHome.path())};
    // The same environment in this process, for the desktop's type lookups
    // (Qt reads it when the type database is first used, below).
    for (const QString &kv : mDesktopEnv)
        qputenv(kv.section(QLatin1Char('='), 0, 0).toLocal8Bit(), kv.section(QLatin1Char('='), 1).toLocal8Bit());
}

void TestInstall::installsEveryFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");
    QTest::newRow("Tessik") << "bin/tessik" << true;
    QTest::newRow("Quillory") << "bin/quillory" << true;
    QTest::newRow("Tessik's menu entry") << "share/applications/tessik.desktop" << false;
    QTest::newRow("Quillory's menu entry") << "share/applications/quillory.desktop" << false;
    QTest::newRow("Tessik's icon") << "share/icons/hicolor/scalable/apps/tessik.svg" << false;
    QTest::newRow("Quillory's icon") << "share/icons/hicolor/scalable/apps/quillory.svg" << false;
    QTest::newRow("list file type") << "share/mime/packages/zav-quillory-list.xml" << false;
    // Built by the install itself, so the type works without a further step.
    QTest::newRow("file type cache") << "share/mime/mime.cache" << false;
}

void TestInstall::installsEveryFile()
{
    QFETCH(QString, path);
    QFETCH(bool, executable);
    const QFileInfo file(mPrefix.filePath(path));
    QVERIFY2(file.isFile(), qPrintable(file.filePath()));
    QVERIFY(file.size() > 0);
    QCOMPARE(file.isExecutable(), executable);
}

void TestInstall::modesAreFixedWhateverTheUmask_data()
{
    QTest::addColumn<int>("mask");
    QTest::newRow("umask 000") << 0;
    QTest::newRow("umask 077") << 077;
}

// Under umask 000 every folder the install makes, and every file it writes
// (the desktop's caches included), would be writable by anyone: another user
// could replace a program or the module each program loads. Under umask 077
// no other user could start the programs. Programs and folders are 0755,
// every other file 0644 (shared libraries too, as Debian ships them),
// whatever the umask.
void TestInstall::modesAreFixedWhateverTheUmask()
{
    QFETCH(int, mask);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Not there yet: the install makes the prefix and its parent too.
    const QString prefix = dir.filePath(QStringLiteral("opt/prefix"));
    const mode_t oldUmask = ::umask(mode_t(mask)); // the install inherits it
    const Run install = run(QStringLiteral(ZAV_CMAKE),
                            {QStringLiteral("--install"), QStringLiteral(ZAV_BUILD_DIR),
                             QStringLiteral("--prefix"), prefix},
                            {QStringLiteral("DESTDIR=")});
    ::umask(oldUmask);
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));

    const auto modeOf = [](const QString &path) {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode) : -1;
    };
    QStringList wrong;
    int files = 0;
    QDirIterator it(prefix, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    QStringList paths{QFileInfo(prefix).path(), prefix};
    while (it.hasNext())
        paths << it.next();
    for (const QString &path : paths) {
        const int mode = modeOf(path);
        const QString rel = QDir(prefix).relativeFilePath(path); // "." and ".." for the prefix and its parent
        int expected = 0;
        if (S_ISDIR(mode)) {
            expected = 0755;
        } else if (S_ISREG(mode)) {
            ++files;
            expected = rel.startsWith(QLatin1String("bin/")) ? 0755 : 0644;
        } else {
            wrong << QStringLiteral("%1: not a file or folder").arg(rel);
            continue;
        }
        if ((mode & 07777) != expected)
            wrong << QStringLiteral("%1: %2, not %3").arg(rel).arg(mode & 07777, 4, 8, QLatin1Char('0'))
                         .arg(expected, 4, 8, QLatin1Char('0'));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    // The programs, the modules, the desktop's files and its caches.
    QVERIFY2(files >= 10, qPrintable(paths.join(QLatin1Char('\n'))));
    QCOMPARE(modeOf(prefix + QStringLiteral("/lib/zav/libzav_media.so")) & 07777, 0644);
    QCOMPARE(modeOf(prefix + QStringLiteral("/bin/quillory")) & 07777, 0755);
    QVERIFY(QFileInfo::exists(prefix + QStringLiteral("/share/mime/mime.cache")));
}

void TestInstall::programsFindTheirModules_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("module");
    for (const char *program : {"tessik", "quillory"}) {
        const QString path = QStringLiteral("bin/") + QLatin1String(program);
        QTest::addRow("%s, speech and sound", program) << path << "libzav_media.so";
        QTest::addRow("%s, printing", program) << path << "libzav_print.so";
    }
}

// Speech and sound, and printing, come from modules loaded by name through
// the program's library path: installed where that path does not lead, the
// program would run silent or could not print. The path must lead there
// from the installed place, whatever the prefix, and never back into the
// build tree.
void TestInstall::programsFindTheirModules()
{
    QFETCH(QString, program);
    QFETCH(QString, module);
    const QString readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
    QVERIFY(!readelf.isEmpty());
    const Run dynamic = run(readelf, {QStringLiteral("-d"), mPrefix.filePath(program)});
    QVERIFY2(dynamic.exitCode == 0, qPrintable(dynamic.output));
    const QRegularExpressionMatch runpath =
        QRegularExpression(QStringLiteral("\\(RUNPATH\\).*\\[(.*)\\]")).match(dynamic.output);
    QVERIFY2(runpath.hasMatch(), qPrintable(dynamic.output));
    const QStringList dirs = runpath.captured(1).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    QVERIFY2(!runpath.captured(1).contains(QStringLiteral(ZAV_BUILD_DIR)), qPrintable(runpath.captured(1)));

    const QString origin = QFileInfo(mPrefix.filePath(program)).absolutePath();
    QString found;
    for (QString dir : dirs) {
        dir.replace(QLatin1String("$ORIGIN"), origin);
        if (QFileInfo(dir + QLatin1Char('/') + module).isFile()) {
            found = dir + QLatin1Char('/') + module;
            break;
        }
    }
    QVERIFY2(!found.isEmpty(), qPrintable(runpath.captured(1)));
    // Everything the module needs is found where it is installed.
    const Run needs = run(QStringLiteral("ldd"), {found});
    QVERIFY2(needs.exitCode == 0 && !needs.output.contains(QLatin1String("not found")), qPrintable(needs.output));
}

void TestInstall::menuEntries_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QString>("mimeTypes");
    // Tessik takes no documents from the desktop, Quillory one list.
    QTest::newRow("Tessik") << "tessik" << "tessik" << "";
    QTest::newRow("Quillory") << "quillory" << "quillory %f" << "application/x-zav-quillory-list;";
}

void TestInstall::menuEntries()
{
    QFETCH(QString, program);
    QFETCH(QString, exec);
    QFETCH(QString, mimeTypes);
    const QString validator = tool("desktop-file-validate", "desktop-file-utils");
    QVERIFY(!validator.isEmpty());
    const QString path = share(QStringLiteral("applications/%1.desktop").arg(program));

    const Run check = run(validator, {path});
    QVERIFY2(check.exitCode == 0, qPrintable(check.output));
    QVERIFY2(check.output.trimmed().isEmpty(), qPrintable(check.output)); // no warnings or hints either

    const QHash<QString, QString> entry = desktopEntry(path);
    QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(entry.value(QStringLiteral("Exec")), exec);
    QCOMPARE(entry.value(QStringLiteral("Categories")), QStringLiteral("Education;"));
    QCOMPARE(entry.value(QStringLiteral("MimeType")), mimeTypes);
    QCOMPARE(entry.value(QStringLiteral("Icon")), program);
    // The program the entry starts is the one installed next to it.
    QVERIFY(QFileInfo(mPrefix.filePath(QStringLiteral("bin/") + exec.section(QLatin1Char(' '), 0, 0))).isExecutable());
}

void TestInstall::iconsAreScalablePictures_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("Tessik") << "tessik";
    QTest::newRow("Quillory") << "quillory";
}

void TestInstall::iconsAreScalablePictures()
{
    QFETCH(QString, program);
    const QString xmllint = tool("xmllint", "libxml2-utils");
    QVERIFY(!xmllint.isEmpty());
    const QString path = share(QStringLiteral("icons/hicolor/scalable/apps/%1.svg").arg(program));
    const Run check = run(xmllint, {QStringLiteral("--noout"), path});
    QVERIFY2(check.exitCode == 0 && check.output.isEmpty(), qPrintable(check.output));
    QSvgRenderer svg(path);
    QVERIFY(svg.isValid());
    QCOMPARE(svg.viewBoxF().width(), svg.viewBoxF().height()); // icons are square
}

void TestInstall::fileTypeIsAcceptedByTheDesktopTools()
{
    const QString xmllint = tool("xmllint", "libxml2-utils");
    const QString updater = tool("update-mime-database", "shared-mime-info");
    QVERIFY(!xmllint.isEmpty() && !updater.isEmpty());
    const Run wellFormed = run(xmllint, {QStringLiteral("--noout"), share(QStringLiteral("mime/packages/zav-quillory-list.xml"))});
    QVERIFY2(wellFormed.exitCode == 0 && wellFormed.output.isEmpty(), qPrintable(wellFormed.output));
    // The database builder names every element or attribute it does not
    // understand; it must have nothing to say about ours.
    const Run build = run(updater, {QStringLiteral("-V"), share(QStringLiteral("mime"))});
    QVERIFY2(build.exitCode == 0, qPrintable(build.output));
    QVERIFY2(!build.output.contains(QLatin1String("rror")) && !build.output.contains(QLatin1String("arning")),
             qPrintable(build.output));
    QVERIFY(zav::testing::contents(share(QStringLiteral("mime/mime.cache"))).contains(kListType.toUtf8()));
}

void TestInstall::filesGetTheirTypeByNameAndContents_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("type");
    // GLib's lookup (GNOME's and most file managers') weighs name and
    // contents together; Qt's takes a .spl file by its name alone, and its
    // lookup is checked only where that is enough.
    QTest::addColumn<bool>("byName");
    auto file = [](const char *path) { return zav::testing::contents(QString::fromUtf8(path)); };
    QTest::newRow("example list") << "animals.spl" << file(ZAV_SOURCE_DIR "/examples/animals.spl") << kListType << true;
    QTest::newRow("list with CR LF") << "crlf.spl" << file(ZAV_FIXTURES "/crlf.spl") << kListType << true;
    QTest::newRow("list with byte-order mark and CR")
        << "bom-cr.spl" << file(ZAV_FIXTURES "/bom-cr.spl") << kListType << true;
    // Debian's own .spl type (an old animation format) keeps its files.
    QTest::newRow("other program's .spl")
        << "movie.spl" << QByteArray("FWS\x06\x40\x01\x00\x00\x78\x00\x05\x5f\x00\x00\x0f\xa0\x00\x00\x18\x01\x00", 22)
        << "application/vnd.adobe.flash.movie" << false;
    // A list under another name is still a list by its first lines.
    QTest::newRow("list without its extension")
        << "animals" << file(ZAV_SOURCE_DIR "/examples/animals.spl") << kListType << false;
}

void TestInstall::filesGetTheirTypeByNameAndContents()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, type);
    QFETCH(bool, byName);
    QVERIFY(!bytes.startsWith("<unreadable>"));
    const QString path = QDir(mFiles.path()).filePath(name);
    zav::testing::writeBytes(path, bytes);

    const QString gio = tool("gio", "libglib2.0-bin");
    QVERIFY(!gio.isEmpty());
    const Run info = run(gio, {QStringLiteral("info"), QStringLiteral("-a"), QStringLiteral("standard::content-type"), path},
                         mDesktopEnv);
    QVERIFY2(info.exitCode == 0, qPrintable(info.output));
    QVERIFY2(info.output.contains(QLatin1String("standard::content-type: ") + type + QLatin1Char('\n')),
             qPrintable(info.output));

    if (byName)
        QCOMPARE(QMimeDatabase().mimeTypeForFile(path).name(), type);
}

void TestInstall::listsOpenInQuillory()
{
    const QString gio = tool("gio", "libglib2.0-bin");
    QVERIFY(!gio.isEmpty());
    const Run apps = run(gio, {QStringLiteral("mime"), kListType}, mDesktopEnv);
    QVERIFY2(apps.exitCode == 0, qPrintable(apps.output));
    QVERIFY2(apps.output.contains(QLatin1String(": quillory.desktop\n")), qPrintable(apps.output)); // the default
    QVERIFY2(!apps.output.contains(QLatin1String("tessik.desktop")), qPrintable(apps.output));
}

QTEST_GUILESS_MAIN(TestInstall)
#include "test_install.moc"
