// The printing module's one entry point, looked up by name when the program
// loads it.

#include "printmodule.h"

#include <QPrintDialog>
#include <QPrinter>

#include <memory>

extern "C" __attribute__((visibility("default"))) QPagedPaintDevice *zav_print_choose_printer(QWidget *parent)
{
    // Checked against the program's own declaration at compile time.
    [[maybe_unused]] constexpr zav::platform::print::ChooseFunction kCheck = &zav_print_choose_printer;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer.release();
}
