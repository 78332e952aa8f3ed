#include "desktopservices.h"
#include "modules.h"
#include "printmodule.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPagedPaintDevice>

namespace zav::platform {

void DesktopDialogs::messageBox(const QString &text)
{
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(QMessageBox::NoIcon);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool DesktopDialogs::askYesNo(const QString &text)
{
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(QMessageBox::NoIcon);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString DesktopDialogs::openFile(const QString &filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QString(), filter);
}

QString DesktopDialogs::saveFile(const QString &filter, const QString &defaultName)
{
    QFileDialog dialog(QApplication::activeWindow(), QString(), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog's own question would be about the name as typed, not the
    // one the caller writes.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!defaultName.isEmpty())
        dialog.selectFile(defaultName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// The printer and its dialog come from the printing module, loaded on the
// first print so the programs start without Qt PrintSupport.
std::unique_ptr<QPagedPaintDevice> DesktopDialogs::choosePrinter(QWidget *parent)
{
    static const auto choose =
        reinterpret_cast<print::ChooseFunction>(moduleEntry(print::kModuleFile, print::kChooseFunction));
    if (!choose) {
        messageBox(QStringLiteral("Printing is not available on this computer."));
        return nullptr;
    }
    return std::unique_ptr<QPagedPaintDevice>(choose(parent));
}

} // namespace zav::platform
