// Previews in external browsers: the temporary page, its directory, the
// applet classes beside it, the browser start-up machine, and Preview in All
// with real programs (small shell scripts that note their arguments).
#include "core/Settings.h"
#include "core/StatusText.h"
#include "core/TextCodec.h"
#include "publish/Preview.h"
#include "publish/Publish.h"
#include "support/FakeWorkspace.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <QtTest>

using namespace qly;
using platform::Answer;

namespace {

// A link that answers like a running browser, noting what it was told.
class AnsweringLink final : public publish::BrowserLink
{
public:
    bool requestWorks = true;
    QString reply = QString(QChar(5));
    QStringList opened;      // topic + " " + item
    QStringList activated;
    bool open(const QString &topic, const QString &item) override
    {
        opened << topic + u' ' + item;
        return true;
    }
    bool request(QString &r) override
    {
        r = requestWorks ? reply : QString();
        return requestWorks;
    }
    void activateTask(const QString &task) override { activated << task; }
    void close() override {}
};

QString makeScript(const QString &dir, const QString &name)
{
    const QString path = dir + u'/' + name;
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.args\"\n");
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return path;
}

QStringList argsOf(const QString &script)
{
    QFile f(script + QStringLiteral(".args"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

QString fileText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? core::decodeFile(f.readAll()).text : QString();
}

void set(const char *section, const char *key, const QString &value)
{
    core::WriteSetting(QString::fromLatin1(section), QString::fromLatin1(key), value);
}

} // namespace

class tst_Preview : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void previewDirectory_data();
    void previewDirectory();
    void temporaryNames();
    void appletClasses_data();
    void appletClasses();
    void browserUrl_data();
    void browserUrl();
    void firstSendingStartsTwice();
    void browserThatDoesNotStart();
    void answeringBrowser();
    void previewInAllStopsAtMissingKey();
    void publishedPreview();
    void failuresTold();
    void navigationQuestion_data();
    void navigationQuestion();
    void hostPanelAddress();

private:
    QStringList m_status;
    QMetaObject::Connection m_watch;
};

void tst_Preview::init()
{
    publish::previewRun() = {};
    publish::setBrowserLink(nullptr);
    m_status.clear();
    m_watch = connect(&core::StatusText::instance(), &core::StatusText::changed, this,
                      [this](const QString &t) { m_status << t; });
}

void tst_Preview::cleanup()
{
    disconnect(m_watch);
    publish::setBrowserLink(nullptr);
}

void tst_Preview::previewDirectory_data()
{
    QTest::addColumn<bool>("docInDir");
    QTest::addColumn<bool>("publishFirst");
    QTest::addColumn<bool>("publishExists");
    QTest::addColumn<bool>("documentsExists");
    QTest::addColumn<QString>("expected");
    QTest::newRow("beside the document") << true << false << true << true << "doc";
    QTest::newRow("untitled: Documents") << false << false << true << true << "documents";
    QTest::newRow("untitled, no Documents: program") << false << false << false << false << "program";
    QTest::newRow("publish first: Publish") << true << true << true << true << "publish";
    QTest::newRow("publish missing: document's") << true << true << false << true << "doc";
    QTest::newRow("publish and document missing") << false << true << false << true << "error";
}

void tst_Preview::previewDirectory()
{
    QFETCH(bool, docInDir);
    QFETCH(bool, publishFirst);
    QFETCH(bool, publishExists);
    QFETCH(bool, documentsExists);
    QFETCH(QString, expected);
    test::TestEnv env;
    test::FakeWorkspace ws;
    const QString docDir = env.path(QStringLiteral("site"));
    QDir().mkpath(docDir);
    const QString pub = env.path(QStringLiteral("pub"));
    const QString docs = env.path(QStringLiteral("docs"));
    if (publishExists)
        QDir().mkpath(pub);
    if (documentsExists)
        QDir().mkpath(docs);
    set("File Locations", "Publish", pub);
    set("File Locations", "Documents", docs);
    set("General", "Publish Previews", core::YesNo(publishFirst));
    ws.addDocument(docInDir ? docDir + QStringLiteral("/a.htm") : QStringLiteral("Untitled-1"), QStringLiteral("x"));
    const QHash<QString, QString> dirs = {{QStringLiteral("doc"), docDir}, {QStringLiteral("documents"), docs},
                                          {QStringLiteral("program"), env.dir()}, {QStringLiteral("publish"), pub},
                                          {QStringLiteral("error"), QStringLiteral("ERROR:Cannot find 'Publish' directory to allow 'Publish Before Preview' option to work correctly.")}};
    QCOMPARE(publish::GetPreviewDirectory(), dirs.value(expected));
}

void tst_Preview::temporaryNames()
{
    test::TestEnv env;
    test::ScriptedPrompts prompts;
    test::FakeWorkspace ws;
    ws.addDocument(env.path(QStringLiteral("page.htm")), QStringLiteral("<P>one</P>"));
    // A changing name: "~qly", four digits, ".htm"; the old page goes first.
    const QString stale = env.write(QStringLiteral("~qly0000.htm"), "old");
    const QString other = env.write(QStringLiteral("~qlyx.gif"), "old");
    const QString keep = env.write(QStringLiteral("~qzkeep.htm"), "mine");
    QVERIFY(QRegularExpression(QStringLiteral("/~qly\\d{4}\\.htm$")).match(publish::PreviewFileName(env.dir())).hasMatch());
    publish::PreviewDocument(QString());
    QVERIFY(!QFile::exists(stale) && !QFile::exists(other) && QFile::exists(keep));
    QCOMPARE(QDir(env.dir()).entryList({QStringLiteral("~qly*")}).size(), 1);

    set("General", "Fixed Temp File Name", QStringLiteral("Yes"));
    const QString fixed = env.path(QStringLiteral("~qlytemp.htm"));
    QCOMPARE(publish::PreviewFileName(env.dir()), fixed);
    publish::PreviewDocument(QString());
    QCOMPARE(fileText(fixed), QStringLiteral("<P>one</P>"));
    ws.document(0)->edit.setText(QStringLiteral("<P>two</P>"));
    publish::PreviewDocument(QString());
    QCOMPARE(fileText(fixed), QStringLiteral("<P>two</P>"));
    QCOMPARE(QDir(env.dir()).entryList({QStringLiteral("~qly*")}), QStringList{QStringLiteral("~qlytemp.htm")});
    QVERIFY(prompts.shown.isEmpty());
}

void tst_Preview::appletClasses_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("helper");
    QTest::addColumn<QStringList>("expected");
    const QStringList support = {QStringLiteral("createcolor.class"), QStringLiteral("myfont.class"),
                                 QStringLiteral("ver.class")};
    QTest::newRow("effect applet and its support")
        << "<P><APPLET CODE=wavy WIDTH=5></APPLET>" << "lfledhelp.class"
        << QStringList{QStringLiteral("createcolor.class"), QStringLiteral("myfont.class"), QStringLiteral("ver.class"),
                       QStringLiteral("wavy.class")};
    QTest::newRow("name in capitals, as the page writes it")
        << "<applet code=\"Bounce.class\">" << "lfledhelp.class"
        << QStringList{QStringLiteral("Bounce.class"), QStringLiteral("createcolor.class"), QStringLiteral("myfont.class"),
                       QStringLiteral("ver.class")};
    QTest::newRow("LED sign with its help class") << "<APPLET code=lfled.class>" << "lfledhelp.class"
                                                  << QStringList{QStringLiteral("lfled.class"), QStringLiteral("lfledhelp.class")};
    QTest::newRow("LED sign, preview tab's helper name") << "<APPLET code=lfled>" << "lfledhelper.class"
                                                         << QStringList{QStringLiteral("lfled.class"), QStringLiteral("lfledhelper.class")};
    QTest::newRow("class the program lacks") << "<APPLET CODE=other.class><APPLET>" << "lfledhelp.class" << QStringList{};
    QTest::newRow("no applet") << "<P>applet code=wavy</P>" << "lfledhelp.class" << QStringList{};
}

void tst_Preview::appletClasses()
{
    QFETCH(QString, page);
    QFETCH(QString, helper);
    QFETCH(QStringList, expected);
    test::TestEnv env;
    for (const char *name : {"wavy.class", "bounce.class", "ver.class", "myfont.class", "createcolor.class",
                             "lfled.class", "lfledhelp.class"})
        env.write(QStringLiteral("classes/") + QLatin1String(name), QByteArray("class ") + name);
    const QString out = env.path(QStringLiteral("out"));
    QDir().mkpath(out);
    publish::CopyNeededApplets(page, out, helper);
    QStringList copied = QDir(out).entryList(QDir::Files);
    copied.sort(Qt::CaseInsensitive);
    QCOMPARE(copied, expected);
    // The copies are the program's files; a class already there is kept.
    if (expected.contains(QStringLiteral("ver.class"))) {
        QCOMPARE(env.read(out + QStringLiteral("/ver.class")), QByteArray("class ver.class"));
        env.write(QStringLiteral("out/ver.class"), "the author's own");
        publish::CopyNeededApplets(page, out, helper);
        QCOMPARE(env.read(out + QStringLiteral("/ver.class")), QByteArray("the author's own"));
    }
}

void tst_Preview::browserUrl_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("url");
    QTest::newRow("web address") << "http://example.com/a b" << "http://example.com/a b";
    QTest::newRow("mail") << "mailto:me@example.com" << "mailto:me@example.com";
    QTest::newRow("path") << "/home/me/web/~qly1234.htm" << "file:///home/me/web/~qly1234.htm";
    QTest::newRow("path with a blank") << "/home/me/my web/a.htm" << "file:///home/me/my%20web/a.htm";
    QTest::newRow("old drive path") << "C:\\web\\~qly1234.htm" << "file:///C:/web/~qly1234.htm";
}

void tst_Preview::browserUrl()
{
    QFETCH(QString, target);
    QFETCH(QString, url);
    QCOMPARE(publish::BrowserUrl(target), url);
}

void tst_Preview::firstSendingStartsTwice()
{
    test::TestEnv env;
    test::ScriptedPrompts prompts;
    const QString browser = makeScript(env.dir(), QStringLiteral("webview"));
    // No running browser answers: the browser is started with the file, and
    // the first sending of the run is repeated.
    QVERIFY(!publish::OpenInBrowser(browser, QStringLiteral("/srv/page.htm")));
    QTRY_COMPARE(argsOf(browser).size(), 2);
    QCOMPARE(argsOf(browser), QStringList(2, QStringLiteral("file:///srv/page.htm")));
    QVERIFY(m_status.contains(QStringLiteral("Running ") + browser));
    QVERIFY(publish::previewRun().secondSendDone);
    QVERIFY(publish::previewRun().task.toLongLong() > 0);
    // Later sendings go once.
    QVERIFY(!publish::OpenInBrowser(browser, QStringLiteral("http://example.com/")));
    QTRY_COMPARE(argsOf(browser).size(), 3);
    QCOMPARE(argsOf(browser).last(), QStringLiteral("http://example.com/"));
    QVERIFY(prompts.shown.isEmpty());
}

void tst_Preview::browserThatDoesNotStart()
{
    test::TestEnv env;
    test::ScriptedPrompts prompts;
    const QString browser = env.write(QStringLiteral("notaprogram"), "not executable");
    publish::previewRun().secondSendDone = true;
    QVERIFY(!publish::OpenInBrowser(browser, QStringLiteral("/srv/page.htm")));
    QCOMPARE(prompts.shown.size(), 1);
    QCOMPARE(prompts.shown[0].text, QStringLiteral("Couldn't start browser : ") + browser);
    QVERIFY(prompts.shown[0].title.startsWith(QStringLiteral("Error : ")));
    QVERIFY(prompts.shown[0].title.size() > 8);
    QCOMPARE(prompts.shown[0].icon, platform::Icon::Information);
    // The task value keeps the service name: nothing was started.
    QCOMPARE(publish::previewRun().task, QStringLiteral("notaprogram"));
}

void tst_Preview::answeringBrowser()
{
    test::TestEnv env;
    test::ScriptedPrompts prompts;
    AnsweringLink link;
    publish::setBrowserLink(&link);
    const QString browser = makeScript(env.dir(), QStringLiteral("ie20.exe"));
    publish::previewRun().secondSendDone = true;
    QVERIFY(publish::OpenInBrowser(browser, QStringLiteral("/web/a.htm")));
    QCOMPARE(link.opened, (QStringList{QStringLiteral("IEXPLORE|WWW_OpenURL \"file:///web/a.htm\",,-1,0,,\"text/html\",,"),
                                       QStringLiteral("IEXPLORE|WWW_Activate 5,0")}));
    QVERIFY(m_status.contains(QStringLiteral("Connecting browser to /web/a.htm")));

    // A failed request: no activation, and the user is told.
    link.opened.clear();
    link.requestWorks = false;
    QVERIFY(!publish::OpenInBrowser(browser, QStringLiteral("/web/a.htm")));
    QCOMPARE(link.opened.size(), 1);
    QCOMPARE(core::StatusText::instance().text(), QStringLiteral("Communication with browser failed.  Please try again."));

    // Netscape is brought forward by its task.
    link.requestWorks = true;
    const QString netscape = makeScript(env.dir(), QStringLiteral("Netscape.exe"));
    QVERIFY(publish::OpenInBrowser(netscape, QStringLiteral("http://example.com/")));
    QCOMPARE(link.activated, QStringList{QStringLiteral("ie20")});
    QVERIFY(argsOf(browser).isEmpty() && argsOf(netscape).isEmpty());
    QVERIFY(prompts.shown.isEmpty());
}

void tst_Preview::previewInAllStopsAtMissingKey()
{
    test::TestEnv env;
    test::ScriptedPrompts prompts;
    test::FakeWorkspace ws;
    const QString site = env.path(QStringLiteral("site"));
    QDir().mkpath(site);
    const QString b1 = makeScript(env.dir(), QStringLiteral("browser-one"));
    const QString b2 = makeScript(env.dir(), QStringLiteral("browser-two"));
    const QString b4 = makeScript(env.dir(), QStringLiteral("browser-four"));
    set("Browsers", "1", b1);
    set("Browsers", "2", b2);
    set("Browsers", "4", b4);
    const QString saved = env.write(QStringLiteral("site/index.htm"), "<HTML>\r\n<P>saved</P>\r\n");
    auto *doc = ws.addDocument(saved, QStringLiteral("<HTML>\r\n<P>saved</P>\r\n"), saved);
    doc->edit.setText(QStringLiteral("<HTML>\r\n<P>edited, not saved</P>\r\n"));
    publish::PreviewDocument(QString(), QStringLiteral("ALL"));
    // The first sending of the run goes twice, to the first browser.
    QTRY_COMPARE(argsOf(b1).size(), 2);
    QTRY_COMPARE(argsOf(b2).size(), 1);
    QTest::qWait(300);
    QVERIFY(argsOf(b4).isEmpty());
    const QUrl url(argsOf(b2).first());
    QVERIFY(url.isLocalFile());
    QCOMPARE(argsOf(b1).first(), url.toString());
    QVERIFY(QRegularExpression(QStringLiteral("^~qly\\d{4}\\.htm$")).match(url.fileName()).hasMatch());
    QCOMPARE(QFileInfo(url.toLocalFile()).absolutePath(), site);
    QCOMPARE(fileText(url.toLocalFile()), doc->edit.Text());
    QVERIFY(m_status.contains(QStringLiteral("Previewing with ") + b2));
    // The document's own file is not touched.
    QCOMPARE(env.read(saved), QByteArray("<HTML>\r\n<P>saved</P>\r\n"));
    QVERIFY(prompts.shown.isEmpty());
}

void tst_Preview::publishedPreview()
{
    test::TestEnv env;
    test::ScriptedPrompts prompts;
    test::FakeWorkspace ws;
    const QString pub = env.path(QStringLiteral("pub"));
    QDir().mkpath(pub);
    const QString b1 = makeScript(env.dir(), QStringLiteral("browser-one"));
    set("Browsers", "1", b1);
    set("File Locations", "Publish", pub);
    set("General", "Publish Previews", QStringLiteral("Yes"));
    set("Publishing", "Convert CRLF", QStringLiteral("Yes"));
    set("Publishing", "Use UNIX Slashes", QStringLiteral("Yes"));
    const QString text = QStringLiteral("<IMG SRC=\"img\\a.gif\">\r\nline two\r\n");
    ws.addDocument(QStringLiteral("Untitled-1"), text);
    publish::previewRun().secondSendDone = true;
    publish::PreviewDocument(QString(), QStringLiteral("ALL"));
    QTRY_COMPARE(argsOf(b1).size(), 1);
    const QString page = QUrl(argsOf(b1).first()).toLocalFile();
    QCOMPARE(QFileInfo(page).absolutePath(), pub);
    QString expected = text;
    publish::PublishText(expected);
    QVERIFY(expected != text);
    QCOMPARE(fileText(page), expected);
    QVERIFY(prompts.shown.isEmpty());
}

void tst_Preview::failuresTold()
{
    test::TestEnv env;
    test::ScriptedPrompts prompts;
    test::FakeWorkspace ws;
    const QString b1 = makeScript(env.dir(), QStringLiteral("browser-one"));
    publish::previewRun().secondSendDone = true;

    // A remote document: only the status text.
    auto *remote = ws.addDocument(QStringLiteral("ftp.example.com/a.htm"), QStringLiteral("x"));
    remote->bRemote = true;
    publish::PreviewDocument(b1);
    QCOMPARE(core::StatusText::instance().text(), QStringLiteral("Quillery cannot preview remote documents"));
    QVERIFY(prompts.shown.isEmpty());
    ws.unloadDocument(remote);

    // A browser that is not there: told, and the list goes on.
    ws.addDocument(env.path(QStringLiteral("a.htm")), QStringLiteral("<P>x</P>"));
    const QString gone = env.path(QStringLiteral("no-such-browser"));
    set("Browsers", "1", gone);
    set("Browsers", "2", b1);
    publish::PreviewDocument(QString(), QStringLiteral("ALL"));
    QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Cannot find ") + gone});
    QCOMPARE(prompts.shown[0].title, QStringLiteral("WWW Browser Not Found"));
    QTRY_COMPARE(argsOf(b1).size(), 1);

    // "Publish Previews" with no publish directory for an untitled page.
    prompts.shown.clear();
    ws.addDocument(QStringLiteral("Untitled-2"), QStringLiteral("<P>y</P>"));
    set("General", "Publish Previews", QStringLiteral("Yes"));
    set("File Locations", "Publish", env.path(QStringLiteral("missing")));
    publish::PreviewDocument(b1);
    QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Cannot find 'Publish' directory to allow 'Publish Before "
                                                         "Preview' option to work correctly.")});
    QCOMPARE(prompts.shown[0].icon, platform::Icon::Exclamation);
    QVERIFY(!prompts.busyNow);

    // The preview tool with no browser chosen points to the menu.
    prompts.shown.clear();
    core::DeleteSetting(QStringLiteral("File Locations"), QStringLiteral("Browser"));
    bool chooserShown = false;
    publish::tlbPreview_Click([&] { chooserShown = true; });
    QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Please choose a browser to preview with, use the triangle to "
                                                         "the left of this button to get the menu.")});
    set("File Locations", "Browser", b1);
    set("General", "Choose Browser Before Preview", QStringLiteral("Yes"));
    publish::tlbPreview_Click([&] { chooserShown = true; });
    QVERIFY(chooserShown);
    QCOMPARE(argsOf(b1).size(), 1);
}

void tst_Preview::navigationQuestion_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("asks");
    QTest::newRow("page") << "file:///web/a.htm" << false;
    QTest::newRow("sound") << "file:///web/ring.WAV" << true;
    QTest::newRow("film with a query") << "http://example.com/clip.mov?x=1" << true;
    QTest::newRow("wav in a directory name") << "http://example.com/wav/" << false;
}

void tst_Preview::navigationQuestion()
{
    QFETCH(QString, url);
    QFETCH(bool, asks);
    test::ScriptedPrompts prompts;
    prompts.answer(Answer::No);
    prompts.answer(Answer::Yes);
    QCOMPARE(publish::AllowPreviewNavigation(url), !asks);
    QCOMPARE(prompts.shown.size(), asks ? 1 : 0);
    if (asks) {
        QCOMPARE(prompts.shown[0].title, QStringLiteral("That's not such a great idea at the moment :("));
        QVERIFY(prompts.shown[0].text.startsWith(QStringLiteral("The current version of the Microsoft Internet Controls")));
        QVERIFY(prompts.shown[0].text.endsWith(QStringLiteral("Are you sure you want to continue ?")));
        QCOMPARE(prompts.shown[0].buttons, platform::Buttons::YesNo);
        QCOMPARE(prompts.shown[0].icon, platform::Icon::Question);
        QVERIFY(publish::AllowPreviewNavigation(url));
    }
}

void tst_Preview::hostPanelAddress()
{
    test::TestEnv env;
    QCOMPARE(publish::HostPanelAddress(), QString());
    set("Lumenserve", "URL", QStringLiteral("panel.example.com"));
    QCOMPARE(publish::HostPanelAddress(), QStringLiteral("http://panel.example.com/webmaster"));
    set("Lumenserve", "URL", QStringLiteral("https://panel.example.com/admin"));
    set("Lumenserve", "UserName", QStringLiteral("ann"));
    set("Lumenserve", "Password", QStringLiteral("p@ss"));
    QCOMPARE(publish::HostPanelAddress(), QStringLiteral("https://ann:p%40ss@panel.example.com/admin"));
}

QTEST_GUILESS_MAIN(tst_Preview)
#include "tst_preview.moc"
