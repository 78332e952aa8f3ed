// The about and help windows: their texts, the topic labels and the link,
// the Help items that bring them up, and what the File menu does in them.

#include "test_app_harness.h"

#include "common/helpwindow.h"
#include "common/infolabels.h"
#include "common/systemcheck.h"
#include "editorapp/wAbout.h"
#include "editorapp/wHelp.h"
#include "pdfpages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

using namespace tessik;
using namespace tessiktest;

namespace {
// The program running as started, and no help or about window left over
// for the next test.
struct HelpProgram : Program {
    HelpProgram() { start(); }
    ~HelpProgram()
    {
        // Deletes whichever help and about windows a test left open. If existing() gives null
        // because none is open, deleting null does nothing, so this step is harmless then.
        delete wHelp::existing();
        delete wAbout::existing();
    }
};

// The shipped text as it lies in the source tree.
QString shippedText(const QString &name)
{
    // Reads the shipped text straight from the source tree, not through the program, so the tests
    // compare the program against the shipped files rather than against itself. A file that cannot
    // be opened gives a null QString, and the startsWith checks on it then fail.
    QFile f(QStringLiteral(ZAV_FIXTURES "/../../resources/tessik/help/%1.txt").arg(name));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Opens help the way a user would, by choosing the Help item, and then returns whatever window
// exists. Callers QVERIFY the result because nothing here checks that a window actually opened.
wHelp *openHelp()
{
    choose(items::HelpHelpwithTessik);
    return wHelp::existing();
}

// The press always lands at (5,5) inside the widget, but the release can land anywhere. For
// example, (-300, 400) releases left of and below the label, which tests that a click still counts
// after the pointer has moved away.
void click(QWidget *w, QPoint releaseAt = QPoint(5, 5))
{
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(w, Qt::LeftButton, {}, releaseAt);
}

// The pointer shape the window shows with the pointer over child at. The
// move goes through the window, as the windowing system's would, so the
// widgets under the pointer get their enter and leave events.
Qt::CursorShape pointerOver(QWidget *window, QWidget *child, QPoint at = QPoint(5, 5))
{
    // Maps the child-local point to global coordinates and then into the window handle's
    // coordinates. The shape is read from the window handle, because that is where the widget
    // under the pointer ends up setting it.
    QWindow *handle = window->windowHandle();
    QTest::mouseMove(handle, handle->mapFromGlobal(child->mapToGlobal(at)));
    return handle->cursor().shape();
}
} // namespace

// Each slot is one test. A slot with a _data twin runs once per row of that table and fetches the
// row's columns by name with QFETCH. Every test builds its own HelpProgram, so no window carries
// over from one test to the next.
class TestHelpAbout : public QObject {
    Q_OBJECT
private slots:
    void helpOpensOnTheIntroduction();
    void eachTopicLabelShowsItsText_data();
    void eachTopicLabelShowsItsText();
    void topicsWorkFromTheKeyboard();
    void secondHelpKeepsTheTopic();
    void linksOpenTheWebPageUnderAPointingHand();
    void aboutShowsItsTexts();
    void menuItemsPerWindow_data();
    void menuItemsPerWindow();
    void closeForgetsTheWindow_data();
    void closeForgetsTheWindow();
    void quitFromTheWindows_data();
    void quitFromTheWindows();
    void printsWhatThePaneShows_data();
    void printsWhatThePaneShows();
    void cannotBeClosedWhilePrinting();
};

void TestHelpAbout::helpOpensOnTheIntroduction()
{
    HelpProgram program;
    wHelp *help = openHelp();
    QVERIFY(help);
    QVERIFY(mGlobals.bHelpIsOpen);
    QCOMPARE(help->windowTitle(), QStringLiteral("Help"));
    // The pane area has a fixed size of 704 by 500.
    QCOMPARE(help->centralWidget()->size(), QSize(704, 500));
    const QString intro = shippedText(QStringLiteral("ReadMeFirstMac0"));
    QVERIFY(intro.startsWith(QStringLiteral("Welcome to Tessik")));
    QCOMPARE(help->EditField1->toPlainText(), intro);
    QVERIFY(help->EditField1->isReadOnly());
    // Ready for the arrow keys, with no click needed.
    QVERIFY(bringToFront(help));
    // Focus lands in the text pane as soon as the window is in front, which is why the keyboard
    // test can start tabbing from there.
    QCOMPARE(QApplication::focusWidget(), help->EditField1);
    // Asking for a text name that has no shipped file gives an empty string.
    QVERIFY(zav::helpText(QStringLiteral("NoSuchText")).isEmpty());
}

void TestHelpAbout::eachTopicLabelShowsItsText_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    // Each row maps a label's object name to the caption it shows and the shipped text it brings
    // up. For example, StaticText5 reads "Frequently Asked Questions" and loads ReadMeFirstMac4.
    QTest::newRow("general") << "StaticText2" << "General Information" << "ReadMeFirstMac1";
    QTest::newRow("requirements") << "StaticText3" << "System Requirements" << "ReadMeFirstMac2";
    QTest::newRow("new") << "StaticText4" << "What's new in this version?" << "ReadMeFirstMac3";
    QTest::newRow("questions") << "StaticText5" << "Frequently Asked Questions" << "ReadMeFirstMac4";
    QTest::newRow("support") << "StaticText7" << "Support" << "ReadMeFirstMac6";
    QTest::newRow("use") << "StaticText8" << "Use and Distribution" << "ReadMeFirstMac7";
    QTest::newRow("others") << "StaticText9" << "Other Titles" << "ReadMeFirstMac8";
}

void TestHelpAbout::eachTopicLabelShowsItsText()
{
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    HelpProgram program;
    wHelp *help = openHelp();
    // Topic labels are looked up by object name. An unknown name would give null, hence the
    // QVERIFY before the label is used.
    zav::ClickLabel *topic = help->topicLabel(label);
    QVERIFY(topic);
    QCOMPARE(topic->text(), caption);
    QVERIFY(topic->font().underline());
    const QString shipped = shippedText(text);
    // Every topic has a text of its own, headed by its caption.
    QVERIFY(shipped.startsWith(caption + "\n"));
    // A carriage return in a shipped file would make the exact comparison with the pane's plain
    // text fail, so the files must use bare newlines.
    QVERIFY(!shipped.contains(QStringLiteral("\r")));

    click(topic);
    QCOMPARE(help->EditField1->toPlainText(), shipped);
    // The release counts wherever the pointer has gone since the press.
    help->mShowText(QStringLiteral("ReadMeFirstMac0"));
    click(topic, QPoint(-300, 400));
    QCOMPARE(help->EditField1->toPlainText(), shipped);
    // Topic clicks only change the pane; only the link opens a web page.
    QVERIFY(program.platform->system.openedUrls.isEmpty());
}

void TestHelpAbout::topicsWorkFromTheKeyboard()
{
    HelpProgram program;
    wHelp *help = openHelp();
    QVERIFY(bringToFront(help));
    // Pane, link, then the topics in order.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The first Tab leaves the pane for the link label StaticText1; the next one reaches the first
    // topic.
    QCOMPARE(QApplication::focusWidget(), help->StaticText1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), help->topicLabel(QStringLiteral("StaticText2")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // A third Tab has moved focus to StaticText3, so Return shows that topic's text,
    // ReadMeFirstMac2.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(help->EditField1->toPlainText(), shippedText(QStringLiteral("ReadMeFirstMac2")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // Two Backtabs step from StaticText3 back through StaticText2 to the link, and Space activates
    // it. The home page must open exactly once.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(program.platform->system.openedUrls, QList<QUrl>{QUrl(zav::kHomePage)});
}

void TestHelpAbout::secondHelpKeepsTheTopic()
{
    HelpProgram program;
    // Clicking the splash's second button brings up the editor that wMain::existing() returns
    // afterwards.
    QTest::mouseClick(wSplash::existing()->PushButton2, Qt::LeftButton);
    settle();
    QPointer<wHelp> help = openHelp();
    click(help->topicLabel(QStringLiteral("StaticText5")));
    const QString faq = shippedText(QStringLiteral("ReadMeFirstMac4"));
    QVERIFY(bringToFront(wMain::existing()));
    help->showMinimized();
    // Calls the Help action directly instead of going through the menu. The test expects it to
    // return false, and to restore and show the same minimized window rather than create a new
    // one.
    QVERIFY(!program.app->_HelpHelpwithTessik_Action());
    settle();
    // The same pointer means no second window was made, and the pane still holds the FAQ chosen
    // earlier.
    QCOMPARE(wHelp::existing(), help.data());
    QVERIFY(!help->isMinimized());
    QVERIFY(help->isVisible());
    QCOMPARE(help->EditField1->toPlainText(), faq);

    // Once closed, the next one starts again on the introduction.
    QVERIFY(bringToFront(help));
    choose(items::FileClose);
    // The QPointer turns null only when the window is deleted, so File > Close must destroy the
    // window, not just hide it.
    QVERIFY(help.isNull());
    QCOMPARE(openHelp()->EditField1->toPlainText(), shippedText(QStringLiteral("ReadMeFirstMac0")));
}

void TestHelpAbout::linksOpenTheWebPageUnderAPointingHand()
{
    HelpProgram program;
    const QList<QUrl> once{QUrl(zav::kHomePage)};
    // Holds a reference to the platform's record of opened URLs, so clearing it between the help
    // part and the about part lets each part count its own openings.
    auto &opened = program.platform->system.openedUrls;

    wHelp *help = openHelp();
    QVERIFY(bringToFront(help));
    QCOMPARE(help->StaticText1->text(), zav::kHomePage);
    QCOMPARE(pointerOver(help, help->StaticText1), Qt::PointingHandCursor);
    QCOMPARE(pointerOver(help, help->EditField1->viewport()), Qt::IBeamCursor);
    QCOMPARE(pointerOver(help, help->topicLabel(QStringLiteral("StaticText9"))), Qt::PointingHandCursor);
    // A plain point of the central widget, away from the link and the topics, shows the ordinary
    // arrow.
    QCOMPARE(pointerOver(help, help->centralWidget(), QPoint(100, 400)), Qt::ArrowCursor);
    // Releasing far outside the link still opens the page, and the help window stays open
    // afterwards.
    click(help->StaticText1, QPoint(-100, -100));
    QCOMPARE(opened, once);
    QVERIFY(wHelp::exists());

    opened.clear();
    choose(items::HelpAboutTessik);
    wAbout *about = wAbout::existing();
    QVERIFY(about);
    QVERIFY(bringToFront(about));
    QCOMPARE(about->stURL()->text(), zav::kHomePage);
    QCOMPARE(pointerOver(about, about->stURL()), Qt::PointingHandCursor);
    QCOMPARE(pointerOver(about, about->label(QStringLiteral("stCopyright"))), Qt::ArrowCursor);
    click(about->stURL());
    QCOMPARE(opened, once);
    QVERIFY(wAbout::exists());

    // By keyboard: nothing is marked at first, so Return opens nothing; Tab
    // reaches the link.
    opened.clear();
    // Key events are sent to the focus widget, so there must be one before the keys are pressed.
    QVERIFY(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(opened.isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), about->stURL());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(opened, once);
}

void TestHelpAbout::aboutShowsItsTexts()
{
    HelpProgram program;
    QTest::mouseClick(wSplash::existing()->PushButton2, Qt::LeftButton);
    settle();
    wMain *editor = wMain::existing();
    QVERIFY(bringToFront(editor));
    choose(items::HelpAboutTessik);
    QPointer<wAbout> about = wAbout::existing();
    QVERIFY(about);
    QVERIFY(mGlobals.bAboutIsOpen);
    QCOMPARE(about->windowTitle(), QStringLiteral("About"));
    QCOMPARE(about->centralWidget()->size(), QSize(500, 209));
    const auto text = [&](const char *name) { return about->label(QLatin1String(name))->text(); };
    QCOMPARE(text("stAboutText"),
             QStringLiteral("Create spelling word and definitions lists for use with Zav Quillory"));
    // The expected title keeps the trailing carriage return exactly as the label holds it.
    QCOMPARE(text("stTitleText"), QStringLiteral("Zav Quillory Tessik\r"));
    QCOMPARE(text("stVersion"), QStringLiteral("version 1.8"));
    QCOMPARE(text("stCopyright"), wAbout::kRightsNotice);
    QCOMPARE(text("stIllustratedBy"), wAbout::kArtworkCredit);
    QCOMPARE(about->label(QStringLiteral("stVersion"))->font().pixelSize(), 10);
    // Centred over the editor, which was in front.
    const QPoint offset = about->frameGeometry().center() - editor->frameGeometry().center();
    // Allows a Manhattan distance of up to 2 between the two centres to absorb rounding. For
    // example, an offset of (1,1) sums to 2 and passes, while (2,1) fails.
    QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));

    // A second About brings the same window forward without opening it again.
    about->label(QStringLiteral("stVersion"))->setText(QStringLiteral("marked"));
    QVERIFY(bringToFront(editor));
    choose(items::HelpAboutTessik);
    QCOMPARE(wAbout::existing(), about.data());
    QCOMPARE(text("stVersion"), QStringLiteral("marked"));
    QVERIFY(wMain::exists());
}

void TestHelpAbout::menuItemsPerWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("on");
    // Lists the File items that must be enabled in each window. The test adds the two Help items
    // to the list for both windows.
    QTest::newRow("help") << "help" << QStringList{"FilePrint", "FileQuit", "FileClose"};
    QTest::newRow("about") << "about" << QStringList{"FileQuit", "FileClose"};
}

void TestHelpAbout::menuItemsPerWindow()
{
    QFETCH(QString, window);
    QFETCH(QStringList, on);
    HelpProgram program;
    QTest::mouseClick(wSplash::existing()->PushButton2, Qt::LeftButton);
    settle();
    // The editor switches New and Open off; the window in front decides now.
    QVERIFY(bringToFront(wMain::existing()));
    choose(window == QLatin1String("help") ? items::HelpHelpwithTessik : items::HelpAboutTessik);
    QMainWindow *w = window == QLatin1String("help") ? static_cast<QMainWindow *>(wHelp::existing())
                                                     : static_cast<QMainWindow *>(wAbout::existing());
    QVERIFY(bringToFront(w));
    // Recomputes enabling explicitly, so the items reflect the window now in front before their
    // state is read.
    MenuBar1::instance()->updateEnabling();
    for (const QString &item : on + QStringList{"HelpHelpwithTessik", "HelpAboutTessik"})
        QVERIFY2(menuItem(itemNamed(item))->isEnabled(), qPrintable(item));
    // The editor's own items have no handler here: chosen, they do nothing.
    auto *client = dynamic_cast<zav::MenuClient *>(w);
    // Marks the list unsaved, so a Save handler that did act would have something to save and
    // would show it.
    mGlobals.bClean = false;
    for (zav::MenuItemId item : {items::FileSave, items::FileSaveAs, items::FileNew, items::FileOpen})
        QVERIFY2(!client->menuHandler(item), item.name);
    // Neither a save dialog nor an open dialog was shown, since neither recorded any filters.
    QCOMPARE(program.platform->dialogs.saveFilters.size(), 0);
    QCOMPARE(program.platform->dialogs.openFilters.size(), 0);
    QVERIFY(wMain::exists());
}

void TestHelpAbout::closeForgetsTheWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("byMenu");
    // The four rows cross the two window kinds with the two ways of closing: the menu item and the
    // frame's close box.
    QTest::newRow("help, File > Close") << "help" << true;
    QTest::newRow("help, close box") << "help" << false;
    QTest::newRow("about, File > Close") << "about" << true;
    QTest::newRow("about, close box") << "about" << false;
}

void TestHelpAbout::closeForgetsTheWindow()
{
    QFETCH(QString, window);
    QFETCH(bool, byMenu);
    HelpProgram program;
    const bool help = window == QLatin1String("help");
    choose(help ? items::HelpHelpwithTessik : items::HelpAboutTessik);
    QPointer<QMainWindow> w = help ? static_cast<QMainWindow *>(wHelp::existing())
                                   : static_cast<QMainWindow *>(wAbout::existing());
    QVERIFY(w);
    QVERIFY(bringToFront(w));
    if (byMenu)
        choose(items::FileClose);
    else
        w->close();
    settle();
    QVERIFY(w.isNull());
    QVERIFY(!mGlobals.bHelpIsOpen);
    // Both open flags must be clear whichever window was closed.
    QVERIFY(!mGlobals.bAboutIsOpen);
    // Closing it neither quits nor brings up another window.
    QCOMPARE(program.platform->system.quits, 0);
    // The splash is still up and no editor has appeared.
    QVERIFY(wSplash::exists());
    QVERIFY(!wMain::exists());
}

void TestHelpAbout::quitFromTheWindows_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("unsaved");
    QTest::newRow("help, nothing to save") << "help" << false;
    QTest::newRow("help, unsaved list") << "help" << true;
    QTest::newRow("about, nothing to save") << "about" << false;
    QTest::newRow("about, unsaved list") << "about" << true;
}

void TestHelpAbout::quitFromTheWindows()
{
    QFETCH(QString, window);
    QFETCH(bool, unsaved);
    HelpProgram program;
    QTest::mouseClick(wSplash::existing()->PushButton2, Qt::LeftButton);
    settle();
    if (unsaved) {
        QTest::keyClicks(wMain::existing()->efWord, QStringLiteral("puffin"));
        // Typing a word and pressing OK adds it to the list and leaves the list unclean.
        QTest::mouseClick(wMain::existing()->pbOK, Qt::LeftButton);
        QVERIFY(!mGlobals.bClean);
    }
    const bool help = window == QLatin1String("help");
    choose(help ? items::HelpHelpwithTessik : items::HelpAboutTessik);
    QMainWindow *w = help ? static_cast<QMainWindow *>(wHelp::existing())
                          : static_cast<QMainWindow *>(wAbout::existing());
    QVERIFY(bringToFront(w));
    // Ctrl+Q is sent to the help or about window itself, not to the editor.
    QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
    settle();
    // With unsaved work no quit happens yet and the save window comes up instead; with nothing to
    // save the program quits exactly once.
    QCOMPARE(program.platform->system.quits, unsaved ? 0 : 1);
    QCOMPARE(wSave::exists(), unsaved);
    QVERIFY(mGlobals.bQuit);
    // In both cases the window that issued the quit is expected to still exist afterwards.
    QVERIFY(help ? wHelp::exists() : wAbout::exists());
}

void TestHelpAbout::printsWhatThePaneShows_data()
{
    // A null string keeps the shipped introduction, while an empty but non-null string clears the
    // pane. The two are told apart below with isNull().
    QTest::addColumn<QString>("text"); // empty: the introduction as shipped
    QTest::addColumn<bool>("print");   // the printer dialog's answer
    QTest::addColumn<int>("pages");
    QTest::newRow("introduction, one page") << QString() << true << 1;
    QTest::newRow("cancelled") << QString() << false << 0;
    // An empty pane prints no pages, even though the dialog was confirmed.
    QTest::newRow("empty pane") << "" << true << 0;
    QString lines;
    for (int i = 1; i <= 100; ++i)
        lines += QStringLiteral("Line %1 of the long topic\n").arg(i);
    // A hundred lines followed by three blank lines are expected to fill exactly three pages. The
    // trailing blank lines must not add a fourth page.
    QTest::newRow("three blocks") << lines + "\n\n\n" << true << 3;
}

void TestHelpAbout::printsWhatThePaneShows()
{
    QFETCH(QString, text);
    QFETCH(bool, print);
    QFETCH(int, pages);
    HelpProgram program;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("help.pdf"));
    auto &dialogs = program.platform->dialogs;
    dialogs.printToPdf = pdf;
    // The queued answer is what the print dialog replies with: true prints, false cancels. The
    // output goes to the PDF path set just above.
    dialogs.printAnswers.enqueue(print);

    wHelp *help = openHelp();
    if (!text.isNull())
        help->EditField1->setPlainText(text);
    QVERIFY(bringToFront(help));
    choose(items::FilePrint);
    // Exactly one print dialog is shown, even when it is cancelled.
    QCOMPARE(dialogs.printDialogs, 1);
    QCOMPARE(zav::testing::pdfPageCount(pdf), pages);
    QVERIFY(dialogs.messages.isEmpty());
    if (pages == 0)
        return;

    // Every line once, in order, and every page carries some of them.
    QStringList expected = help->EditField1->toPlainText().split(QLatin1Char('\n'));
    expected.removeAll(QString());
    QStringList printed;
    for (int page = 1; page <= pages; ++page) {
        const QStringList words = zav::testing::pdfWords(pdf, page);
        // Every page must carry some text, so the page breaks never produce a blank page.
        QVERIFY2(!words.isEmpty(), qPrintable(QStringLiteral("page %1 is blank").arg(page)));
        printed += words;
    }
    QCOMPARE(printed.join(QLatin1Char(' ')), expected.join(QLatin1Char(' ')).simplified());
    QVERIFY(wHelp::exists());
}

void TestHelpAbout::cannotBeClosedWhilePrinting()
{
    HelpProgram program;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("help.pdf"));
    program.platform->dialogs.printToPdf = pdf;
    program.platform->dialogs.printAnswers.enqueue(true);
    QPointer<wHelp> help = openHelp();
    QString lines;
    for (int i = 1; i <= 200; ++i)
        lines += QStringLiteral("Line %1\n").arg(i);
    help->EditField1->setPlainText(lines);
    QVERIFY(bringToFront(help));
    // Asked to close between two pages, by File > Close and by the frame.
    int tries = 0;
    QTimer closer;
    // A zero-interval timer fires whenever the event loop runs while printing is in progress. Each
    // time, it tries both File > Close and the frame's close. Using help as the connection's
    // context stops the lambda from running once the window is gone.
    connect(&closer, &QTimer::timeout, help, [&] {
        ++tries;
        help->_FileClose_Action();
        help->close();
    });
    closer.start(0);
    // Dispatches Print directly, so printing runs before this call returns. The timer is stopped
    // right after so it cannot close the window later.
    MenuBar1::instance()->dispatch(items::FilePrint);
    closer.stop();
    // At least one timer firing proves a close was actually attempted while printing was under
    // way.
    QVERIFY(tries > 0);
    QVERIFY(!help.isNull());
    QVERIFY(mGlobals.bHelpIsOpen);
    QVERIFY(zav::testing::pdfPageCount(pdf) > 1);
    // All 200 occurrences of "Line" reach the PDF, so the refused close did not cut the printing
    // short.
    QCOMPARE(zav::testing::pdfWords(pdf).count(QStringLiteral("Line")), 200);

    // Once the pages are done it closes as usual.
    choose(items::FileClose);
    QVERIFY(help.isNull());
}

QTEST_MAIN(TestHelpAbout)
#include "test_helpabout.moc"
