// File > Print in the editor: each tab prints in its own way. Every printout
// goes through the shared block printer, so text that does not fit the page's
// width wraps and text that does not fit one page goes on to the next.

#include "wMain.h"

#include "mGlobals.h"
#include "tabprint.h"

#include "common/blockprinter.h"
#include "listfile/listformat.h"
#include "listfile/wordlist.h"
#include "platform/platform.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>

namespace tessik {

namespace tabprint {

namespace {
using zav::listfile::kLineEndText;

QString line(const QString &sentence)
{
    return sentence + kLineEndText;
}
} // namespace

QString listHeading(const QString &listName)
{
    const QString name = listName.isEmpty() || zav::listfile::isNullData(listName)
        ? QStringLiteral("Unnamed Word List")
        : listName;
    return name + kLineEndText.repeated(4);
}

QString itemText(const QString &listName, const QString &word, const QString &definition)
{
    return listHeading(listName) + word + kLineEndText + kLineEndText + definition + kLineEndText;
}

QString settingsText(const Settings &s)
{
    QString text = listHeading(s.listName) + QStringLiteral("Settings: ") + kLineEndText + kLineEndText;
    text += line(s.random ? QStringLiteral("Words in this list will be randomized.")
                          : QStringLiteral("Words in this list will be tested in order."));
    // These sentences, spellings included, are the program's printed texts.
    if (s.speechOn && s.definitionsOn) {
        text += line(QStringLiteral("Pronouciation of word will be spoken."));
        text += line(QStringLiteral("Definition will be displayed."));
    } else {
        text += line(s.speechOn ? QStringLiteral("Pronounciation of word will be spoken.")
                                : QStringLiteral("Pronounciation will not be spoken."));
        text += line(s.definitionsOn ? QStringLiteral("Definition will be displayed.")
                                     : QStringLiteral("Definition will not be displayed."));
    }
    text += line(s.showCorrectSpelling
                     ? QStringLiteral("Correct spelling of misspelled word will be displayed.")
                     : QStringLiteral("Correct spelling of misspelled word will not be displayed."));
    text += line(s.forceCorrect
                     ? QStringLiteral("Student will be required to enter word correctly to continue.")
                     : QStringLiteral("Student will not be required to enter word correctly to continue."));
    if (s.useAll)
        text += line(QStringLiteral("Spelling tests will include all %1 words in this list.")
                         .arg(s.totalWords));
    if (s.useOnly)
        text += line(QStringLiteral("Spelling tests will include %1 of %2 words in this list.")
                         .arg(s.askWords)
                         .arg(s.totalWords));
    return text;
}

} // namespace tabprint

namespace {

// Plain text in the program's font, black, as the tabs print it.
void printPlain(const QString &text, QWidget *window)
{
    QTextDocument doc;
    doc.setDefaultFont(mGlobals.mTheFont());
    doc.setPlainText(text);
    zav::printBlocks(doc, window);
}

} // namespace

bool wMain::_FilePrint_Action()
{
    switch (TabPanel1->currentIndex()) {
    case 0:
        mPrintTab0();
        break;
    case 1:
        mPrintTab1();
        break;
    case 2:
        mPrintTab2();
        break;
    case 3:
        mPrintTab3();
        break;
    default:
        break;
    }
    return false;
}

void wMain::mPrintTab0()
{
    if (efWord->text().isEmpty()) {
        zav::platform::dialogs().messageBox(QStringLiteral("Select a word to print."));
        return;
    }
    printPlain(tabprint::itemText(mGlobals.sListName, efWord->text(), efWordDef->toPlainText()),
               this);
}

void wMain::mPrintTab1()
{
    tabprint::Settings s;
    s.listName = mGlobals.sListName;
    s.random = cbRandom->isChecked();
    // The say/show pair comes from the list: a list with neither speech nor
    // definitions has no button of its own, and a button left showing from
    // before would print the wrong sentences.
    s.speechOn = mGlobals.bSpeechOn;
    s.definitionsOn = mGlobals.bDefinitionsOn;
    s.showCorrectSpelling = cbCorrect->isChecked();
    s.forceCorrect = cbForce->isChecked();
    s.useAll = rbUseAll->isChecked();
    s.useOnly = rbUseOnly->isChecked();
    s.totalWords = mGlobals.iTotalWords;
    s.askWords = mGlobals.askWordsAsWritten(); // as the tab shows it
    printPlain(tabprint::settingsText(s), this);
}

void wMain::mPrintTab2()
{
    zav::printBlocks(*efViewWords->document(), this);
}

void wMain::mPrintTab3()
{
    zav::printBlocks(*efViewList->document(), this);
}

} // namespace tessik
