#pragma once
// The list document type: what the open and save dialogs filter by, and the
// type and creator codes a saved list carries.

#include <QString>

namespace zav::listfile {

struct FileType {
    QString name;
    QString extensions; // ".spl"
    QString macType;
    QString macCreator;

    // The dialogs' name filter, e.g. "Zav Quillory 1.x Files (*.spl)". The
    // first call registers the type with the program's document types.
    QString filter() const;
};

class FileTypes1 {
public:
    static void _Initialize();
    static const FileType &zavq();

private:
    static FileType pzavq;
};

// The document types registered so far (by name), for the program to list.
bool isRegisteredDocumentType(const QString &name);

} // namespace zav::listfile
