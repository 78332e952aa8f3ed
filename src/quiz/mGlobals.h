#pragma once
// Quillory's one module of global state: the list in memory, the quiz in
// progress, the window flags, and the routines that load and ask a list.

#include "common/appstate.h"
#include "listfile/wordlist.h"

#include <QObject>
#include <QRandomGenerator>

class QuizGlobals : public QObject, public zav::listfile::ListGlobals, public zav::AppState {
    Q_OBJECT
public:
    // Quiz progress.
    qint32 iAsked = 0;
    qint32 iScore = 0;
    QString sMissed;
    bool bReallyQuit = false;
    bool bSoundOn = true;
    QRandomGenerator iRandom1;

    // Loading a list (quizload.cpp).
    void openWordList();
    void dclickedWordList();

    // Same scrambling as encodeWord, under the name the score report uses.
    static QString mEncodeWordReverse(const QString &s) { return encodeWord(s); }
};

extern QuizGlobals mGlobals;
