/*
 * Builds the about window from a fixed 500 by 209 layout: a backdrop picture and six labels, each
 * with its place and colour. AboutWindow receives this layout along with the shared program state
 * and the single menu bar. Each time the window opens, it marks itself open, sets the title, fills
 * the version, rights notice and artwork credit, and then refreshes its look. Quit is answered
 * here by raising the quit flag and running the quit routine; every other item goes to
 * AboutWindow's handler.
 */
#include "wAbout.h"

#include "MenuBar1.h"
#include "editor/mGlobals.h"

#include <QLabel>

namespace tessik {

namespace {
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);

zav::AboutLayout aboutLayout()
{
    zav::AboutLayout l;
    l.size = QSize(500, 209);
    l.backdrop = QStringLiteral("pAbout_th1");
    // Labels with empty text here get their text later; the link label takes its name from
    // AboutWindow::kLinkName.
    l.labels = {
        {QStringLiteral("stAboutText"), QRect(29, 92, 462, 20), kWhite,
         QStringLiteral("Create spelling word and definitions lists for use with Zav Quillory")},
        {QStringLiteral("stTitleText"), QRect(29, 74, 231, 20), kWhite, QString()},
        {QStringLiteral("stCopyright"), QRect(29, 185, 473, 20), kBlack, QString()},
        {QStringLiteral("stVersion"), QRect(266, 74, 236, 20), kWhite, QString()},
        {QStringLiteral("stIllustratedBy"), QRect(29, 168, 474, 20), kBlack, QString()},
        {zav::AboutWindow::kLinkName, QRect(27, 151, 475, 20), kRed, QString()},
    };
    return l;
}
} // namespace

const QString wAbout::kRightsNotice =
    QStringLiteral("Tessik \u00A9 2026 the Zav developers. All rights reserved.");
const QString wAbout::kArtworkCredit =
    QStringLiteral("Pictures drawn for Tessik by the Zav developers.");

wAbout::wAbout() : zav::AboutWindow(mGlobals, *MenuBar1::instance(), aboutLayout()) {}

void wAbout::Event_Open()
{
    mMarkOpen();
    // The title ends in a line break, as it always has; the label shows one line.
    label(QStringLiteral("stTitleText"))->setText(QStringLiteral("Zav Quillory Tessik\r"));
    mSetTexts(QStringLiteral("stVersion"), QStringLiteral("version 1.8"), kRightsNotice,
              kArtworkCredit);
    mAppearanceUpdate();
}

void wAbout::Event_EnableMenuItems(zav::MenuBarBase &menus)
{
    menus.setItemEnabled(items::FileQuit, true);
    menus.setItemEnabled(items::FileClose, true);
}

bool wAbout::menuHandler(zav::MenuItemId item)
{
    if (item == items::FileQuit)
        return _FileQuit_Action();
    return zav::AboutWindow::menuHandler(item);
}

bool wAbout::_FileQuit_Action()
{
    // The flag is set before the quit routine runs, as in the other windows' Quit handlers.
    mGlobals.bQuit = true;
    mGlobals.mQuitRoutine();
    return true;
}

} // namespace tessik
