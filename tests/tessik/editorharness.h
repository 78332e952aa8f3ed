#pragma once
// Opens a fresh editor window over a list the test prepares, with scripted
// dialogs and speech, and drives it with real keys and clicks.

#include "scriptedplatform.h"

#include "editor/mGlobals.h"
#include "editor/wMain.h"
#include "editorapp/App.h"

#include "common/showinfront.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace editortest {

using namespace tessik;

// Ends any editor window without running its close decision (its open flag
// goes with it).
inline void dropEditor()
{
    if (wMain *w = wMain::existing())
        delete w;
}

// An empty, unnamed list with the program's start-up settings.
inline void resetList()
{
    mGlobals.mReset();
}

// Puts items straight into the list: "word" or "word|pron|def" each; a
// missing pronunciation is the word, a missing definition the empty marker.
inline void fillList(const QStringList &items)
{
    using namespace zav::listfile;
    int k = 0;
    for (const QString &item : items) {
        const QStringList parts = item.split(QLatin1Char('|'));
        mGlobals.sWord[size_t(k)] = parts.value(0);
        mGlobals.sWordPron[size_t(k)] = parts.size() > 1 ? parts[1] : parts.value(0);
        mGlobals.sWordDef[size_t(k)] = parts.size() > 2 ? parts[2] : kNullData;
        mGlobals.iWordOrder[size_t(k)] = k + 1;
        ++k;
    }
    mGlobals.iTotalWords = k;
    if (mGlobals.bUseAll)
        mGlobals.iAskWords = k;
}

// Opens the editor over the list as it stands, in front with the keyboard
// as the program opens it.
inline wMain *openEditor()
{
    wMain *w = wMain::instance();
    zav::showInFront(w);
    return w;
}

// Puts the cursor on item `item` (1-based; the list's count + 1 is the
// blank item) and shows it as a return to "Create List" does.
inline void placeCursor(wMain *w, int item)
{
    mGlobals.iCurrentWord = item;
    mGlobals.iWordNumber = item - 1;
    w->TabPanel1->setCurrentIndex(0);
    w->TabPanel1_Change();
}

inline void typeInto(QWidget *field, const QString &text)
{
    field->setFocus();
    if (auto *line = qobject_cast<QLineEdit *>(field))
        line->clear();
    else if (auto *edit = qobject_cast<QTextEdit *>(field))
        edit->clear();
    QTest::keyClicks(field, text);
}

// Types one item into the three fields and stores it with a click on OK.
inline void enterItem(wMain *w, const QString &word, const QString &pron = QString(),
                      const QString &def = QString())
{
    typeInto(w->efWord, word);
    typeInto(w->efWordPron, pron);
    typeInto(w->efWordDef, def);
    QTest::mouseClick(w->pbOK, Qt::LeftButton);
}

// A scripted platform and a fresh editor for each test function.
struct Session {
    std::unique_ptr<zav::testing::ScriptedPlatform> platform;
    wMain *w = nullptr;
    // A font size other than the program's for the editors opened next
    // (0: the program's own).
    int fontSize = 0;

    void start(const QStringList &items = {}, bool random = false)
    {
        // The editor as the program has it: with its menu bar.
        App::mBindEditorHooks();
        dropEditor();
        platform = std::make_unique<zav::testing::ScriptedPlatform>();
        resetList();
        if (fontSize)
            mGlobals.iTheFontSize = fontSize;
        mGlobals.bRandom = random;
        fillList(items);
        mGlobals.iCurrentWord = mGlobals.iTotalWords + 1;
        mGlobals.iWordNumber = mGlobals.iTotalWords;
        w = openEditor();
        w->mUpdateMainDisplay();
    }
    void stop()
    {
        dropEditor();
        platform.reset();
    }
};

} // namespace editortest
