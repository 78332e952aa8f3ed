#pragma once
// The texts that File > Print puts on paper for the editor's "Create List" and
// "List Settings" tabs, as plain functions of what those tabs show. The
// printing itself is wMain_print.cpp.

#include <QString>

namespace tessik::tabprint {

// "Unnamed Word List" for a list without a file, else its name; then four
// line ends.
QString listHeading(const QString &listName);

// The item on screen: heading, word, two line ends, definition, one line end.
QString itemText(const QString &listName, const QString &word, const QString &definition);

// What the "List Settings" tab says, as the printout states it.
struct Settings {
    QString listName;
    bool random = false;
    // The list's own pair: with both off no say/show button is chosen.
    bool speechOn = true;
    bool definitionsOn = true;
    bool showCorrectSpelling = false;
    bool forceCorrect = false;
    bool useAll = true;
    bool useOnly = false;
    qint32 totalWords = 0;
    qint32 askWords = 0;
};

QString settingsText(const Settings &s);

} // namespace tessik::tabprint
