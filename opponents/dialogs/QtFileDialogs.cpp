/*
 * Adapts the shared open and save dialogs to the file-dialog port: a cancelled dialog gives no
 * value, a chosen path comes back with native separators.
 */
#include "opponents/dialogs/QtFileDialogs.h"
#include "platform/units/QtText.h"

#include "platform/dialogs/CommonDialog.h"

#include <QDir>

namespace zarle {

namespace {

std::optional<std::string> Chosen(const QString& path) {
    // A cancelled dialog returns an empty path.
    if (path.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(path).toStdString();
}

} // namespace

std::optional<std::string> QtFileDialogs::ShowOpen(const FileDialogRequest& request) {
    return Chosen(zarle::ShowOpen(Q(request.Title), Q(request.Filter), Q(request.InitDir), parent_));
}

std::optional<std::string> QtFileDialogs::ShowSave(const FileDialogRequest& request,
                                                   const std::string& fileName) {
    // The save dialog opens on the suggested name inside the start folder.
    const QString start = QDir(Q(request.InitDir)).filePath(Q(fileName));
    return Chosen(zarle::ShowSave(Q(request.Title), Q(request.Filter), start, parent_));
}

} // namespace zarle
