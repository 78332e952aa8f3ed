#pragma once
// What the quiz tests share: lists written by the program's own writer into
// a temporary folder, a program started as at start-up with scripted
// platform services, and ways to reach and drive the quiz window.

#include "keyboard.h"
#include "scriptedplatform.h"
#include "windows.h"

#include "listfile/listformat.h"
#include "quiz/mGlobals.h"
#include "quiz/wMain.h"
#include "quiz/wReally.h"
#include "quiz/wVars.h"
#include "quizapp/App.h"
#include "quizapp/MenuBar1.h"
#include "quizapp/wResults.h"
#include "quizapp/wResults2.h"
#include "quizapp/wSplash.h"

#include "common/pictures.h"
#include "common/widgets.h"
#include "listfile/filetypes.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace quizkit {

using namespace quillory;

struct Word {
    QString word;
    QString pron; // empty: said as written
    QString def;  // empty: no definition
};

struct ListFixture {
    QList<Word> words;
    int askWords = 0; // 0: every word
    bool random = false;
    bool speech = true;
    bool definitions = false;
    bool showCorrect = false;
    bool forceCorrect = false;
};

inline QList<Word> words(const QStringList &list)
{
    QList<Word> out;
    for (const QString &w : list)
        out.append({w, QString(), QString()});
    return out;
}

// The file text our own writer makes for the list.
inline QByteArray listText(const ListFixture &fixture)
{
    auto list = std::make_unique<zav::listfile::ListGlobals>();
    list->resetSlots();
    for (int k = 0; k < fixture.words.size(); ++k) {
        const Word &w = fixture.words.at(k);
        list->sWord[size_t(k)] = w.word;
        list->sWordPron[size_t(k)] = w.pron.isEmpty() ? w.word : w.pron;
        list->sWordDef[size_t(k)] = w.def.isEmpty() ? zav::listfile::kNullData : w.def;
        list->iWordOrder[size_t(k)] = k + 1;
    }
    list->iTotalWords = int(fixture.words.size());
    list->iAskWords = fixture.askWords;
    list->bRandom = fixture.random;
    list->bSpeechOn = fixture.speech;
    list->bDefinitionsOn = fixture.definitions;
    list->bShowCorrectSpelling = fixture.showCorrect;
    list->bForceCorrect = fixture.forceCorrect;
    return zav::listfile::buildListText(*list, true);
}

// Readable list text, one line each: the first line as it stands, every
// later line scrambled as the file holds it.
inline QByteArray scrambledText(const QStringList &lines)
{
    QString out;
    for (int i = 0; i < lines.size(); ++i) {
        out += i == 0 ? lines.at(i) : zav::listfile::ListGlobals::encodeWord(lines.at(i));
        out += QLatin1Char('\n');
    }
    return out.toUtf8();
}

// The readable lines of a list with the given settings lines and items, each
// item as (order, word).
inline QStringList readableList(const QStringList &settings, const QList<QPair<QString, QString>> &items)
{
    QStringList l{QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
                  QStringLiteral("<wordlist>"), QStringLiteral("<setupnow>")};
    l += settings;
    l += QStringLiteral("</setupnow>");
    for (const auto &item : items) {
        l += {QStringLiteral("<wordordr>"), item.first, QStringLiteral("</wordordr>"),
              QStringLiteral("<worditem>"), QStringLiteral("<the_word>"), item.second,
              QStringLiteral("</the_word>"), QStringLiteral("<wordpron>"), item.second,
              QStringLiteral("</wordpron>"), QStringLiteral("<word_def>"),
              QStringLiteral("<nulldata/>"), QStringLiteral("</word_def>"),
              QStringLiteral("</worditem>")};
    }
    l += QStringLiteral("</wordlist>");
    return l;
}

// A running program as start-up leaves it: the application object, the
// start-up defaults, the start window, with scripted services.
class Program {
public:
    Program()
    {
        closeAllWindows();
        app = std::make_unique<App>();
        app->Event_Open();
        mGlobals.iRandom1 = QRandomGenerator(4711);
        wSplash::instance();
    }
    ~Program() { closeAllWindows(); }

    // Writes a file into the program's temporary folder.
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(path));
        f.write(bytes);
        return path;
    }
    QString file(const QString &name, const ListFixture &fixture) { return file(name, listText(fixture)); }

    // Clicks "Open Quiz" on the start window with path as the dialog's answer.
    void openQuiz(const QString &path)
    {
        platform.dialogs.openAnswers.enqueue(path);
        auto *button = wSplash::instance()->findChild<QPushButton *>(QStringLiteral("pbSelect"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    static void closeAllWindows()
    {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows) {
            if (qobject_cast<QMainWindow *>(w) || qobject_cast<QDialog *>(w) || qobject_cast<wVars *>(w))
                delete w;
        }
        zav::testing::flushDeletes();
        // The windows have put their open flags back as they went.
        mGlobals.mReset();
    }

    zav::testing::ScriptedPlatform platform;
    std::unique_ptr<App> app;
    QTemporaryDir dir;
};

inline wMain *quizWindow() { return wMain::existing(); }

// The menu item a table row names.
inline zav::MenuItemId menuItem(const QString &name)
{
    for (zav::MenuItemId item : {items::FileOpen, items::FileClose, items::FilePrint, items::FileQuit,
                                 items::HelpAbout, items::HelpZavQuilloryHelp}) {
        if (item.view() == name)
            return item;
    }
    qFatal("no menu item is named %s", qPrintable(name));
}

// Types text into the answer field and presses Return, as a student does.
inline void answer(QLineEdit *field, const QString &text)
{
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

inline void clickCanvas(QWidget *canvas)
{
    QTest::mousePress(canvas, Qt::LeftButton);
    QTest::mouseRelease(canvas, Qt::LeftButton);
}

// Chooses a menu item in the front window, as a person would.
inline void choose(zav::MenuItemId item)
{
    zav::testing::choose(*MenuBar1::instance(), item);
}

using zav::testing::bringToFront;
using zav::testing::flushDeletes;
using zav::testing::keyboardFocus;
using zav::testing::pressKey;
using zav::testing::typeText;

} // namespace quizkit
