#pragma once
// Printing's module, libzav_print.so, on Qt PrintSupport: the printer and its
// dialog. The programs load it on the first print (desktopdialogs.cpp); all
// else they print with goes through QPagedPaintDevice, part of Qt Gui.

class QPagedPaintDevice;
class QWidget;

namespace zav::platform::print {

inline constexpr char kModuleFile[] = "libzav_print.so";
inline constexpr char kChooseFunction[] = "zav_print_choose_printer";

// Shows the printer dialog for a new high-resolution printer: the printer
// when the user chose to print (the caller owns it), nullptr when cancelled.
using ChooseFunction = QPagedPaintDevice *(*)(QWidget *parent);

} // namespace zav::platform::print
