#pragma once
// What a results window prints: a banner, the student's name and the score
// line, then the award picture (every answer right) or the words to study.
// The text is a plain function; ResultsWindow::mPrint (resultsprint.cpp)
// lays it out on the pages.

#include <QString>

namespace quillory {

// Two line ends, the name, two line ends, the score line, two line ends, and
// the words-to-study text as the field holds it (empty for a perfect score).
QString resultsPrintText(const QString &name, const QString &scoreLine,
                         const QString &wordsToStudy = QString());

} // namespace quillory
