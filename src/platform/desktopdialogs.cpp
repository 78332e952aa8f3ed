#include "desktopservices.h"
#include "modules.h"
#include "printmodule.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPagedPaintDevice>

namespace zav::platform {

void DesktopDialogs::showMessageBox(QWidget *window, const QString &text)
{
    QMessageBox box(window);
    box.setIcon(QMessageBox::NoIcon);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool DesktopDialogs::showYesNo(QWidget *window, const QString &text)
{
    QMessageBox box(window);
    box.setIcon(QMessageBox::NoIcon);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString DesktopDialogs::showOpenFile(QWidget *window, const QString &filter)
{
    return QFileDialog::getOpenFileName(window, QString(), QString(), filter);
}

QString DesktopDialogs::showSaveFile(QWidget *window, const QString &filter, const QString &defaultName)
{
    QFileDialog dialog(window, QString(), QString(), filter);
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
std::unique_ptr<QPagedPaintDevice> DesktopDialogs::showPrinterDialog(QWidget *window)
{
    static const auto choose =
        reinterpret_cast<print::ChooseFunction>(moduleEntry(print::kModuleFile, print::kChooseFunction));
    if (!choose) {
        showMessageBox(window, QStringLiteral("Printing is not available on this computer."));
        return nullptr;
    }
    return std::unique_ptr<QPagedPaintDevice>(choose(window));
}

} // namespace zav::platform
