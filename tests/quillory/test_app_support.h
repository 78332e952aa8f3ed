#pragma once
// Helpers the application-shell tests share: a clean slate between cases and
// word-list files written by the program's own writer.

#include "quiz/mGlobals.h"

#include "listfile/listformat.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMainWindow>

namespace apptest {

// Deletes every window (not the shared menus) and forgets what they set.
inline void closeAllWindows()
{
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget *w : widgets) {
        if (qobject_cast<QMainWindow *>(w) || qobject_cast<QDialog *>(w))
            delete w;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mGlobals.bSplashIsOpen = false;
    mGlobals.bMainIsOpen = false;
    mGlobals.bQuit = false;
    mGlobals.bReallyQuit = false;
}

// Writes a list of the given words (each its own pronunciation) into dir and
// returns its path. Fixed order unless random; every word asked unless ask.
inline QString writeList(const QString &dir, const QString &name, const QStringList &words,
                         int ask = 0, bool random = false, bool speech = true)
{
    zav::listfile::ListGlobals list;
    list.resetSlots();
    for (int k = 0; k < words.size(); ++k) {
        list.sWord[size_t(k)] = words.at(k);
        list.sWordPron[size_t(k)] = words.at(k);
        list.sWordDef[size_t(k)] = zav::listfile::kNullData;
        list.iWordOrder[size_t(k)] = k + 1;
    }
    list.iTotalWords = int(words.size());
    list.iAskWords = ask;
    list.bRandom = random;
    list.bSpeechOn = speech;
    list.bDefinitionsOn = false;
    list.bShowCorrectSpelling = true;
    list.bForceCorrect = false;
    const QString path = QDir(dir).filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(zav::listfile::buildListText(list, true));
    return path;
}

} // namespace apptest
