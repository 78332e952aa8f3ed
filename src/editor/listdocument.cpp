// Saving and opening Tessik's list file.

#include "mGlobals.h"

#include "listfile/filetypes.h"
#include "listfile/listformat.h"
#include "listfile/listio.h"
#include "platform/platform.h"

#include <QFileInfo>

namespace tessik {

using namespace zav::listfile;
namespace platform = zav::platform;

namespace {

// Asks for the file to save into and settles the name really written
// (".spl" added where missing) before anything is asked about replacing, so
// the question is always about that file. A No brings the dialog back for
// another name. Empty when the user cancels.
QString chooseFileToWrite()
{
    const QString filter = FileTypes1::zavq().filter();
    QString typed;
    for (;;) {
        typed = platform::dialogs().saveFile(filter, typed);
        if (typed.isEmpty())
            return {};
        const QString path = withListExtension(typed);
        if (!QFileInfo::exists(path))
            return path;
        const QString question =
            QStringLiteral("\"%1\" already exists. Do you want to replace it?")
                .arg(QFileInfo(path).fileName());
        if (platform::dialogs().askYesNo(question))
            return path;
    }
}

} // namespace

bool EditorGlobals::writeFile()
{
    if (fOutputFile.isEmpty())
        return writeFileAs();
    return saveTo(fOutputFile, buildListText(*this, true));
}

bool EditorGlobals::writeFileAs()
{
    // The text is built first: its re-sort and words-to-ask count stand even
    // when the dialog is cancelled.
    const QByteArray text = buildListText(*this, false);
    const QString chosen = chooseFileToWrite();
    if (chosen.isEmpty())
        return false; // the list keeps its previous file
    return saveTo(chosen, text);
}

bool EditorGlobals::saveTo(const QString &chosenPath, const QByteArray &text)
{
    const QString path = withListExtension(chosenPath);
    QString error;
    if (!saveListFile(path, text, &error)) {
        platform::dialogs().messageBox(
            QStringLiteral("The list could not be saved as \"%1\". %2")
                .arg(QFileInfo(path).fileName(), error));
        return false;
    }
    fOutputFile = path;
    bClean = true;
    sListName = QFileInfo(path).fileName();
    if (bMainIsOpen && mView)
        mView->showListName(sListName);
    return true;
}

void EditorGlobals::readFile()
{
    const QString chosen = platform::dialogs().openFile(FileTypes1::zavq().filter());
    fOutputFile = chosen;
    if (chosen.isEmpty())
        return;
    sListName = QFileInfo(chosen).fileName();

    auto refuse = [this](const QString &message) {
        // A refused file is not an opened list: no later Save may write over it.
        sListName = kNullData;
        fOutputFile.clear();
        platform::dialogs().messageBox(message);
    };

    QByteArray bytes;
    QString error;
    if (!loadListFile(chosen, &bytes, &error)) {
        refuse(QStringLiteral("The list \"%1\" could not be opened. %2").arg(sListName, error));
        return;
    }
    const ReadStatus status = parseListText(bytes, ReadMode::Editor, *this);
    if (status != ReadStatus::Ok) {
        refuse(readStatusMessage(status));
        return;
    }
    // The file carries no "Use All" of its own: its count stands for it,
    // either way, whatever the list open before had chosen.
    bUseAll = iAskWords >= iTotalWords;
    iCurrentWord = iTotalWords + 1;
    iWordNumber = iTotalWords;
    bClean = true;
    correctOrder();
}

} // namespace tessik
