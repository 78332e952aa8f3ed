#pragma once
// Helpers the application-shell tests share: a clean slate between cases and
// word-list files written by the program's own writer.

#include "test_quizkit.h"

#include <QDir>

namespace apptest {

// Deletes every window (not the shared menus) and forgets what they set.
inline void closeAllWindows()
{
    quizkit::Program::closeAllWindows();
}

// Writes a list of the given words (each its own pronunciation) into dir and
// returns its path. Fixed order unless random; every word asked unless ask.
inline QString writeList(const QString &dir, const QString &name, const QStringList &words,
                         int ask = 0, bool random = false, bool speech = true)
{
    quizkit::ListFixture fixture;
    fixture.words = quizkit::words(words);
    fixture.askWords = ask;
    fixture.random = random;
    fixture.speech = speech;
    fixture.showCorrect = true;
    const QString path = QDir(dir).filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(quizkit::listText(fixture));
    return path;
}

} // namespace apptest
