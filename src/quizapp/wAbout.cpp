/*
 * Builds the about window from a fixed layout of six labels over a backdrop, which the shared
 * about window receives at construction. Event_Open marks the window open, fills in the version,
 * rights notice and credit, sets the Gathmere line from the start-up flag and then updates the
 * look.
 */
#include "wAbout.h"

#include "MenuBar1.h"
#include "quiz/mGlobals.h"

#include <QLabel>

namespace quillory {

namespace {
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);

zav::AboutLayout aboutLayout()
{
    zav::AboutLayout l;
    l.size = QSize(445, 208);
    l.backdrop = QStringLiteral("pAbout_th1");
    // Each entry names a label, places it in window pixels and gives its colour and text; only
    // stInfo has fixed text here.
    l.labels = {
        {QStringLiteral("stInfo"), QRect(31, 100, 362, 20), kWhite,
         QStringLiteral("For taking spelling quizzes made with Tessik.")},
        {QStringLiteral("stVersion"), QRect(31, 78, 421, 20), kWhite, QString()},
        {QStringLiteral("stCopyright"), QRect(31, 186, 452, 20), kBlack, QString()},
        {QStringLiteral("stIllustratedBy"), QRect(31, 168, 442, 20), kBlack, QString()},
        {zav::AboutWindow::kLinkName, QRect(31, 150, 452, 20), kRed, QString()},
        {QStringLiteral("stGathmereInfo"), QRect(31, 124, 394, 20), kWhite, QString()},
    };
    return l;
}
} // namespace

const QString wAbout::kRightsNotice =
    QStringLiteral("Zav Quillory \u00A9 2026 the Zav developers. All rights reserved.");
const QString wAbout::kArtworkCredit =
    QStringLiteral("Pictures drawn for Zav Quillory by the Zav developers.");
const QString wAbout::kGathmereLine = QStringLiteral("Zav Gathmere compatibility is active.");

wAbout::wAbout() : zav::AboutWindow(mGlobals, *MenuBar1::instance(), aboutLayout()) {}

void wAbout::Event_Open()
{
    mMarkOpen();
    mSetTexts(QStringLiteral("stVersion"), QStringLiteral("Zav Quillory v1.8"), kRightsNotice,
              kArtworkCredit);
    // Reporting is decided once at start-up, so the line is too.
    label(QStringLiteral("stGathmereInfo"))->setText(mGlobals.bGathmereActive ? kGathmereLine : QString());
    mAppearanceUpdate();
}

void wAbout::Event_EnableMenuItems(zav::MenuBarBase &bar)
{
    // While this window is in front, File > Close works and File > Open is off.
    bar.setItemEnabled(items::FileClose, true);
    bar.setItemEnabled(items::FileOpen, false);
}

} // namespace quillory
